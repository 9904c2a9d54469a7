/*
 * Tests a three-by-three picker whose ids run row by row from 0 at the top left to 8 at the bottom
 * right, with -1 for no choice. Synthetic mouse events drive presses and drags, a signal spy
 * counts idChanged emissions, and a grabbed image is sampled to see which palette role each cell
 * is painted with.
 */
#include "foundation/widgets/bwanchorwidget.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// QTest would take a press at (0, 0) for the widget's centre.
void send(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Local and window positions are both pos; button is the one that changed, and held is the set
    // down after the event, so a move passes NoButton plus whatever is held.
    QMouseEvent event(type, QPointF(pos), QPointF(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

class TestBwAnchorWidget : public QObject
{
    Q_OBJECT

private slots:
    void pressPicksCell_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("expected");

        QTest::newRow("top left") << QPoint(0, 0) << 0;
        QTest::newRow("bottom centre") << QPoint(10, 20) << 7;
        QTest::newRow("bottom right") << QPoint(22, 22) << 8;
        QTest::newRow("gap belongs to left cell") << QPoint(7, 7) << 0;
        QTest::newRow("centre") << QPoint(12, 12) << 4;
    }

    void pressPicksCell()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, expected);

        BwAnchorWidget widget;
        QSignalSpy spy(&widget, &BwAnchorWidget::idChanged);
        // A right-button press picks a cell too, and must emit idChanged exactly once.
        send(&widget, QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
        QCOMPARE(widget.currentId(), expected);
        QCOMPARE(spy.count(), 1);
    }

    void dragFollowsLeftButton()
    {
        BwAnchorWidget widget;
        // The press at (1, 1) lands in cell 0; moving to (20, 12) with the left button held
        // reaches row 1, column 2, id 5.
        send(&widget, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
        send(&widget, QEvent::MouseMove, QPoint(20, 12), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(widget.currentId(), 5);
        // With no button held the move must leave the choice on 5.
        send(&widget, QEvent::MouseMove, QPoint(1, 20), Qt::NoButton, Qt::NoButton);
        QCOMPARE(widget.currentId(), 5);
    }

    void setCurrentId_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("emitted");

        // Ids above 8 or below 0 clear the choice to -1 and emit only if that changes it;
        // repeating the current id emits nothing.
        QTest::newRow("valid") << -1 << 3 << 3 << 1;
        QTest::newRow("too big") << 4 << 9 << -1 << 1;
        QTest::newRow("negative") << 4 << -5 << -1 << 1;
        QTest::newRow("same id") << 4 << 4 << 4 << 0;
        QTest::newRow("out of range while none") << -1 << 12 << -1 << 0;
    }

    void setCurrentId()
    {
        QFETCH(int, before);
        QFETCH(int, set);
        QFETCH(int, expected);
        QFETCH(int, emitted);

        BwAnchorWidget widget;
        widget.setCurrentId(before);
        // Attached after the first call so only the second call's emission is counted.
        QSignalSpy spy(&widget, &BwAnchorWidget::idChanged);
        widget.setCurrentId(set);
        QCOMPARE(widget.currentId(), expected);
        QCOMPARE(spy.count(), emitted);
        if (emitted)
            QCOMPARE(spy.first().first().toInt(), expected);
    }

    void painting_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("currentRole");
        QTest::addColumn<int>("otherRole");

        QTest::newRow("enabled") << true << int(QPalette::WindowText) << int(QPalette::Dark);
        QTest::newRow("disabled hides choice") << false << int(QPalette::Mid) << int(QPalette::Mid);
    }

    void painting()
    {
        QFETCH(bool, enabled);
        QFETCH(int, currentRole);
        QFETCH(int, otherRole);

        BwAnchorWidget widget;
        QPalette pal = widget.palette();
        // Each role gets one colour in every group, so comparing with the Active group holds
        // however the widget picks its group.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::WindowText, Qt::red);
            pal.setColor(group, QPalette::Dark, Qt::green);
            pal.setColor(group, QPalette::Mid, Qt::blue);
        }
        widget.setPalette(pal);
        widget.setEnabled(enabled);
        widget.setCurrentId(4);
        const QImage image = widget.grab().toImage();
        // Pixel (11, 11) lies in cell 4, the chosen one, and (3, 3) in cell 0; when disabled both
        // must use Mid, hiding the choice.
        const QColor current = image.pixelColor(8 + 3, 8 + 3);
        const QColor other = image.pixelColor(3, 3);
        QCOMPARE(current, pal.color(QPalette::Active, QPalette::ColorRole(currentRole)));
        QCOMPARE(other, pal.color(QPalette::Active, QPalette::ColorRole(otherRole)));
    }
};

QTEST_MAIN(TestBwAnchorWidget)
#include "tst_bwanchorwidget.moc"
