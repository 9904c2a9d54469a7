/*
 * Tests BwColorButton through its public interface: the swatch icon it paints for a colour, which
 * setters stay silent, and the colour dialog a click opens. The swatch rows render the icon at 19
 * by 19 pixels and sample one pixel each. Together they pin down the checkerboard, the white
 * frame, and the split between an opaque upper half and a lower half that keeps its alpha. The
 * dialog rows answer the modal dialog from a zero-delay timer, which fires only once click() has
 * entered the dialog's own event loop.
 */
#include "foundation/widgets/bwcolorbutton.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

class TestBwColorButton : public QObject
{
    Q_OBJECT

private slots:
    void swatch_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("noValue");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");

        const QColor clear(0, 0, 0, 0);
        const QColor red(255, 0, 0);
        const QColor halfRed(255, 0, 0, 128);
        // With noValue set the colour does not show: even red leaves pixel (9, 9) fully
        // transparent.
        QTest::newRow("no value is empty") << red << true << QPoint(9, 9) << clear;
        // A fully transparent colour shows only the checkerboard; these four rows sample one point
        // in each quadrant and expect white and light grey to alternate.
        QTest::newRow("checker top left") << QColor(10, 20, 30, 0) << false << QPoint(4, 4) << QColor(Qt::white);
        QTest::newRow("checker top right") << QColor(10, 20, 30, 0) << false << QPoint(12, 4) << QColor(Qt::lightGray);
        QTest::newRow("checker bottom left") << QColor(10, 20, 30, 0) << false << QPoint(4, 12) << QColor(Qt::lightGray);
        QTest::newRow("checker bottom right") << QColor(10, 20, 30, 0) << false << QPoint(12, 12) << QColor(Qt::white);
        // With alpha 0 no frame is expected, so column 18 stays fully transparent; the "alpha 1
        // still framed" row shows that any non-zero alpha brings the white frame back.
        QTest::newRow("checker last column") << QColor(10, 20, 30, 0) << false << QPoint(18, 5) << clear;
        QTest::newRow("frame") << red << false << QPoint(1, 1) << QColor(Qt::white);
        // A half-transparent colour is drawn opaque in the upper half, so (4, 4) gives red at
        // alpha 255, while the lower half keeps alpha 128.
        QTest::newRow("upper half opaque") << halfRed << false << QPoint(4, 4) << red;
        QTest::newRow("lower half keeps alpha") << halfRed << false << QPoint(15, 15) << halfRed;
        QTest::newRow("alpha 1 still framed") << QColor(0, 0, 255, 1) << false << QPoint(0, 18) << QColor(Qt::white);
    }

    void swatch()
    {
        QFETCH(QColor, colour);
        QFETCH(bool, noValue);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);

        BwColorButton button;
        button.setColor(colour, noValue);
        // The pixmap is requested at exactly 19 by 19 so the sampled coordinates are the swatch's
        // own pixels.
        const QImage image = button.icon().pixmap(19, 19).toImage();
        QCOMPARE(image.size(), QSize(19, 19));
        const QColor actual = image.pixelColor(pixel);
        // Alpha must match exactly; colour channels are checked only when the pixel is visible,
        // and may differ by up to 2 each to allow for small rounding differences.
        QCOMPARE(actual.alpha(), expected.alpha());
        if (expected.alpha() > 0) {
            QVERIFY2(qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
                         && qAbs(actual.blue() - expected.blue()) <= 2,
                     qPrintable(actual.name()));
        }
    }

    void programmaticChangesEmitNothing()
    {
        BwColorButton button;
        // setColor and both setTransparent calls must change the colour without emitting
        // signalColorChanged.
        QSignalSpy spy(&button, &BwColorButton::signalColorChanged);
        button.setColor(QColor(10, 20, 30, 128), false);
        button.setTransparent(false);
        // setTransparent(false) forces alpha to 255 but keeps the RGB: (10, 20, 30, 128) becomes
        // (10, 20, 30, 255).
        QCOMPARE(button.color(), QColor(10, 20, 30, 255));
        button.setTransparent(true);
        QCOMPARE(button.color().alpha(), 0);
        QCOMPARE(spy.count(), 0);
    }

    void colourDialog_data()
    {
        QTest::addColumn<bool>("useAlpha");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QColor>("picked");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("emitted");

        const QColor start(1, 2, 3);
        QTest::newRow("accepted with alpha") << true << true << QColor(255, 0, 0, 128) << QColor(255, 0, 0, 128) << 1;
        // Accepting the dialog emits the signal even when the colour did not change.
        QTest::newRow("accepted unchanged still emits") << true << true << start << start << 1;
        QTest::newRow("cancelled") << true << false << QColor(255, 0, 0) << start << 0;
        QTest::newRow("accepted without alpha") << false << true << QColor(0, 255, 0) << QColor(0, 255, 0) << 1;
    }

    void colourDialog()
    {
        QFETCH(bool, useAlpha);
        QFETCH(bool, accept);
        QFETCH(QColor, picked);
        QFETCH(QColor, expected);
        QFETCH(int, emitted);

        BwColorButton button;
        button.setColor(QColor(1, 2, 3), false);
        button.setUseAlpha(useAlpha);
        QSignalSpy spy(&button, &BwColorButton::signalColorChanged);
        // Starts opposite to useAlpha so the comparison fails if the timer never inspects a
        // dialog.
        bool alphaShown = !useAlpha;
        QColor initial;
        // Queued with zero delay, this runs inside the modal loop started by click(). It reads the
        // dialog's options and starting colour, sets the picked colour, then accepts or rejects.
        QTimer::singleShot(0, &button, [&] {
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            alphaShown = dialog->testOption(QColorDialog::ShowAlphaChannel);
            initial = dialog->currentColor();
            dialog->setCurrentColor(picked);
            accept ? dialog->accept() : dialog->reject();
        });
        button.click();
        QCOMPARE(alphaShown, useAlpha);
        QCOMPARE(initial, QColor(1, 2, 3));
        QCOMPARE(button.color(), expected);
        QCOMPARE(spy.count(), emitted);
        if (emitted)
            QCOMPARE(spy.first().first().value<QColor>(), expected);
        // No colour dialog may remain as a child of the button once it has closed.
        QVERIFY(!button.findChild<QColorDialog *>());
    }
};

QTEST_MAIN(TestBwColorButton)
#include "tst_bwcolorbutton.moc"
