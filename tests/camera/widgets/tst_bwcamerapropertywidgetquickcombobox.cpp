/*
 * Qt Test cases for the quick-access combo box and for the setting widget that pairs a chooser
 * with left and right arrow buttons. In the drag case a press, one move and a release change the
 * current index by the horizontal distance, clamped to the list. The arrow cases bind the widget
 * to a simulated aperture setting. They step through the chooser, write each step to the device,
 * mark the disabled picture at either end and, when inverted, walk the other way.
 */
#include "simulatedcamera.h"

#include "camera/widgets/bwcamerapropertywidgetquickcombobox.h"
#include "camera/widgets/bwquickaccesscombobox.h"

#include <QPushButton>
#include <QTest>

// The arrow chooser and its drag-to-change combo box.
class TestBwCameraPropertyWidgetQuickCombobox : public QObject
{
    Q_OBJECT

private slots:
    void drag_data();
    void drag();
    void arrowsWalkAndMark();
    void inverted();
};

void TestBwCameraPropertyWidgetQuickCombobox::drag_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("index");
    // All rows start at index 1. 14 px right moves two entries and 4 px moves none. 200 px is
    // clamped to the last index, 5, and -50 px to 0.
    QTest::newRow("14 px right: two entries") << 14 << 3;
    QTest::newRow("4 px: none") << 4 << 1;
    QTest::newRow("beyond the list") << 200 << 5;
    QTest::newRow("left, beyond the start") << -50 << 0;
}

void TestBwCameraPropertyWidgetQuickCombobox::drag()
{
    QFETCH(int, dx);
    QFETCH(int, index);
    BwQuickAccessCombobox box;
    box.addItems({"a", "b", "c", "d", "e", "f"});
    box.setCurrentIndex(1);
    box.resize(200, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start(20, 15);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, start);
    // The move reports the left button as held in its buttons, so it counts as a drag. It is sent
    // directly to the box.
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(dx, 0)), box.mapToGlobal(QPointF(start + QPoint(dx, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
    QCOMPARE(box.currentIndex(), index);
}

void TestBwCameraPropertyWidgetQuickCombobox::arrowsWalkAndMark()
{
    SimulatedCamera sim(Ptp::Generic);
    BwCameraProperty *aperture = sim.driver->aperature();
    QVERIFY(SimulatedCamera::settled(aperture));
    BwCameraPropertyWidgetQuickCombobox widget;
    widget.connectCameraProperty(aperture, sim.driver.get());
    // The simulated aperture has five choices and starts at 5.6.
    QCOMPARE(widget.chooser()->count(), 5);
    QCOMPARE(widget.chooser()->currentText(), QStringLiteral("5.6"));
    // The pressed signal is emitted directly, with no mouse click. One step right is written to
    // the device as FNumber 800.
    widget.rightButton()->pressed();
    QTRY_COMPARE(sim.device->propertyValue(Ptp::FNumber).toInt(), 800);
    widget.rightButton()->pressed();
    QCOMPARE(widget.chooser()->currentIndex(), 4);
    // At the last index the right-hand disabled picture is set, and a further right press changes
    // nothing.
    QVERIFY(widget.rightDisabledPicture());
    widget.rightButton()->pressed(); // beyond the end: nothing
    QCOMPARE(widget.chooser()->currentIndex(), 4);
    // Four left presses walk from index 4 down to 0, where the left-hand disabled picture is set.
    for (int i = 0; i < 4; ++i)
        widget.leftButton()->pressed();
    QCOMPARE(widget.chooser()->currentIndex(), 0);
    QVERIFY(widget.leftDisabledPicture());
}

void TestBwCameraPropertyWidgetQuickCombobox::inverted()
{
    BwCameraControl camera;
    BwCameraPropertyWidgetQuickCombobox widget;
    // Inverted, the right button moves toward index 0. At 0 the right side is marked disabled and
    // the left side is not.
    widget.setInverted(true);
    widget.chooser()->addItems({"a", "b", "c"});
    widget.chooser()->setCurrentIndex(1);
    widget.rightPressed();
    QCOMPARE(widget.chooser()->currentIndex(), 0);
    QVERIFY(widget.rightDisabledPicture());
    QVERIFY(!widget.leftDisabledPicture());
}

QTEST_MAIN(TestBwCameraPropertyWidgetQuickCombobox)
#include "tst_bwcamerapropertywidgetquickcombobox.moc"
