#include "camera/widgets/bwexposureindicatorwidget.h"

#include <QTest>

// The exposure scale's marker, checked by its place and by dark pixels
// around it (drawn antialiased, so never byte for byte).
class TestBwExposureIndicatorWidget : public QObject
{
    Q_OBJECT

private slots:
    void marker_data();
    void marker();
};

void TestBwExposureIndicatorWidget::marker_data()
{
    QTest::addColumn<double>("ev");
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<QPoint>("inside");
    // step = 120 / 12 = 10 px per third.
    QTest::newRow("3 EV: right end") << 3.0 << QPoint(136, 21) << QPoint(134, 21);
    QTest::newRow("0.005: upward at the centre") << 0.005 << QPoint(70, 17) << QPoint(70, 20);
    QTest::newRow("-1: on tick 3") << -1.0 << QPoint(40, 21) << QPoint(42, 21);
    QTest::newRow("-3: left end") << -3.0 << QPoint(4, 21) << QPoint(6, 21);
}

void TestBwExposureIndicatorWidget::marker()
{
    QFETCH(double, ev);
    QFETCH(QPoint, tip);
    QFETCH(QPoint, inside);
    BwExposureIndicatorWidget widget;
    widget.setValue(ev);
    QCOMPARE(BwExposureIndicatorWidget::markerTip(ev, widget.width()), tip);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    QVERIFY(qGray(image.pixel(inside)) < 100);
}

QTEST_MAIN(TestBwExposureIndicatorWidget)
#include "tst_bwexposureindicatorwidget.moc"
