/*
 * Checks that a push button drawn with BwApplicationStyle has its label centred. The button is
 * widened and grabbed to an image, then inkSpan finds the outermost dark columns so the margins on
 * each side can be compared, for both layout directions, with and without an icon.
 */
#include "foundation/widgets/bwapplicationstyle.h"

#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The columns of image, inside the button's frame, that hold dark pixels:
// the icon and the text.
QPair<int, int> inkSpan(const QImage &image)
{
    // Both stay -1 when no column has ink.
    int first = -1;
    int last = -1;
    // Four pixels at each side and the top and bottom quarters are skipped to keep the frame out;
    // the inner loop stops at a column's first dark pixel.
    for (int x = 4; x < image.width() - 4; ++x) {
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// Button labels sit in the middle of their button in both writing directions.
class TestBwApplicationStyle : public QObject
{
    Q_OBJECT

private slots:
    void buttonLabelCentred_data();
    void buttonLabelCentred();
};

void TestBwApplicationStyle::buttonLabelCentred_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("text");
    QTest::newRow("right to left with icon") << Qt::RightToLeft << true << QStringLiteral("إلغاء");
    QTest::newRow("right to left, text only") << Qt::RightToLeft << false << QStringLiteral("إلغاء");
    QTest::newRow("left to right with icon") << Qt::LeftToRight << true << QStringLiteral("Cancel");
}

void TestBwApplicationStyle::buttonLabelCentred()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, withIcon);
    QFETCH(QString, text);
    // Declared before the button so it outlives it, since setStyle does not give the widget
    // ownership.
    std::unique_ptr<QStyle> style(new BwApplicationStyle);
    QPixmap square(16, 16);
    square.fill(Qt::black);
    QPushButton button(withIcon ? QIcon(square) : QIcon(), text);
    button.setStyle(style.get());
    // Painters take their direction from the application's.
    QGuiApplication::setLayoutDirection(direction);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Button, Qt::white);
    button.setPalette(palette);
    // The 80 extra pixels leave room for the label to drift to one side.
    button.resize(button.sizeHint() + QSize(80, 0));

    const QImage image = button.grab().toImage();
    // Restored before the checks so a failing row does not leave later rows right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const auto [first, last] = inkSpan(image);
    QVERIFY(first > 0);
    const int left = first;
    const int right = image.width() - 1 - last;
    // With width 200 and ink at 70..129, left is 70 and right is 200 - 1 - 129 = 70; up to 6
    // pixels of difference passes.
    QVERIFY2(qAbs(left - right) <= 6, qPrintable(QStringLiteral("label at %1..%2 of %3").arg(first).arg(last).arg(image.width())));
}

QTEST_MAIN(TestBwApplicationStyle)
#include "tst_bwapplicationstyle.moc"
