/*
 * Drives the levels panel through its widgets and checks what it sends on signalLevelsChanged.
 * Each test builds a Fixture from a levels XML fragment: the project, the panel on it, the panel's
 * line edits and a spy. The spy's first emission holds three level changes followed by temperature
 * and tint. Other tests cover the histogram's scale, the mapping of its gamma handle and where the
 * fields sit in both layout directions.
 */
#include "imageprocessing/levelsparams.h"

#include "imageprocessing/histogramwidget.h"
#include "imageprocessingtestsupport.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSlider>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

// Members are built in declaration order, so project exists before panel takes project.get(), and
// the panel's children exist before fields is filled from them.
struct Fixture
{
    explicit Fixture(const QString &levels)
        : project(processingProject(QStringLiteral("<levels><enable>1</enable>%1</levels>").arg(levels)))
        , panel(project.get(), nullptr)
        , fields(panel.findChildren<QLineEdit *>())
        , spy(&panel, &LevelsParams::signalLevelsChanged)
    {
        panel.resize(300, 400);
        panel.show();
    }
    // setText does not emit editingFinished, so the signal is emitted by hand, as when a user
    // leaves the field.
    void type(int field, const QString &text)
    {
        fields[field]->setText(text);
        emit fields[field]->editingFinished();
    }
    std::unique_ptr<BwObjectProject> project;
    LevelsParams panel;
    QList<QLineEdit *> fields;
    QSignalSpy spy;
};

} // namespace

class TestLevelsParams : public QObject
{
    Q_OBJECT

private slots:
    void fieldsKeepTenLevelsApart_data();
    void fieldsKeepTenLevelsApart();
    void temperatureSpinReportsUnits();
    void resetAlwaysReports();
    void eyedropperSamplesNeutral();
    void histogramScaleIsSecondLargest();
    void gammaClickWithoutMoveChangesNothing();
    void gammaHandleRoundTrip();
    void fieldsFollowTheHistogram_data();
    void fieldsFollowTheHistogram();
};

void TestLevelsParams::fieldsKeepTenLevelsApart_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("emitted");
    QTest::addColumn<QString>("shown");
    const QVariantList none;
    // Stored black is 50 and white 200. Black 195 would be only 5 below white, so nothing is
    // emitted and the field goes back to 50. Black 190 is exactly 10 below white and is taken,
    // reporting 190 - 50 = 140.
    QTest::newRow("black too close") << 0 << "195" << none << "50";
    QTest::newRow("black") << 0 << "190" << QVariantList{140, 0.0f, 0, 0, 0} << "190";
    // White 55 is only 5 above black and is refused the same way; typing the stored 200 again is
    // no change, so no signal either.
    QTest::newRow("white too close") << 2 << "55" << none << "200";
    QTest::newRow("same value") << 2 << "200" << none << "200";
    QTest::newRow("gamma") << 1 << "1.50" << QVariantList{0, 0.5f, 0, 0, 0} << "1.50";
}

void TestLevelsParams::fieldsKeepTenLevelsApart()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QVariantList, emitted);
    QFETCH(QString, shown);
    Fixture f(QStringLiteral("<blackpoint>50</blackpoint><whitepoint>200</whitepoint><gamma>1</gamma>"));
    f.type(field, text);
    // An empty list stands for no signal; only the first emission is compared.
    QCOMPARE(f.spy.isEmpty() ? QVariantList() : f.spy.first(), emitted);
    QCOMPARE(f.fields[field]->text(), shown);
}

void TestLevelsParams::temperatureSpinReportsUnits()
{
    Fixture f{QString()};
    // The first spin box is taken as temperature; with no neutral colour stored it starts at 0,
    // and 25 arrives in the fourth slot.
    QSpinBox *temperature = f.panel.findChildren<QSpinBox *>().first();
    QCOMPARE(temperature->value(), 0);
    temperature->setValue(25);
    QCOMPARE(f.spy.count(), 1);
    QCOMPARE(f.spy.first(), (QVariantList{0, 0.0f, 0, 25, 0}));
}

void TestLevelsParams::resetAlwaysReports()
{
    Fixture f{QString()};
    // Even on an all-default panel the reset emits, with every value zero.
    QVERIFY(QMetaObject::invokeMethod(&f.panel, "slotResetLevels"));
    QCOMPARE(f.spy.first(), (QVariantList{0, 0.0f, 0, 0, 0}));
}

void TestLevelsParams::eyedropperSamplesNeutral()
{
    Fixture f(QStringLiteral("<neutralcolorred>0.8</neutralcolorred><neutralcolorblue>1.2</neutralcolorblue>"));
    f.panel.setSampledColor(QColor(128, 128, 128), QColor());
    QCOMPARE(f.spy.count(), 0);
    f.panel.setEyedropperMode(true);
    f.panel.setSampledColor(QColor(128, 128, 128), QColor());
    QCOMPARE(f.spy.count(), 1);
    int temp = 0, tint = 0;
    // Green is left out of the XML and passed here as 1.0. Sampling grey reports the negation of
    // the stored neutral colour's units, which takes the white balance back to neutral.
    LevelsParams::tempTintUnits(0.8f, 1.0f, 1.2f, temp, tint);
    QCOMPARE(f.spy.first()[3].toInt(), -temp);
    QCOMPARE(f.spy.first()[4].toInt(), -tint);
}

void TestLevelsParams::histogramScaleIsSecondLargest()
{
    Fixture f{QString()};
    // 300, 500/3 and 100/3 pixels at three grey levels: bins 900, 500 and 100.
    BwImage picture(933, 1, BwImageFormat8, BwColor(0.2f, 0.2f, 0.2f, 1));
    for (int x = 300; x < 300 + 167; ++x)
        picture.setPixel(x, 0, 0.6f, 0.6f, 0.6f, 1);
    for (int x = 300 + 167; x < 300 + 167 + 33; ++x)
        picture.setPixel(x, 0, 1, 1, 1, 1);
    f.panel.setImage(&picture);
    // Each grey pixel counts three times in these numbers: the 167 pixels at 0.6 give 501 and the
    // 33 white ones give 99 in bin 255. The larger bin of the 733 pixels at 0.2 does not set the
    // scale.
    QCOMPARE(f.panel.histogram()->scale(), 501);
    QCOMPARE(f.panel.histogram()->bin(255), 99);
}

void TestLevelsParams::gammaClickWithoutMoveChangesNothing()
{
    Fixture f(QStringLiteral("<gamma>9</gamma>"));
    HistogramWidget *histogram = f.panel.histogram();
    QSignalSpy changed(histogram, &HistogramWidget::signalLevelsChanged);
    // Gamma 9 puts its handle on the black point.
    const int x = int(HistogramWidget::gammaAsValue(9, 0, 255) * ((histogram->width() - 20) / 256.0) + 10);
    QTest::mouseClick(histogram, Qt::LeftButton, Qt::NoModifier, QPoint(x, 130));
    QCOMPARE(changed.count(), 0);
}

void TestLevelsParams::gammaHandleRoundTrip()
{
    QCOMPARE(HistogramWidget::gammaAsValue(1.0f, 0, 255), 127);
    // Gamma 1 maps to 127, but 127 maps back to about 1.0056, so the round trip is not exact and
    // is checked only within 0.001.
    QVERIFY(qAbs(HistogramWidget::gammaFromValue(127, 0, 255) - 1.0056f) < 0.001f);
}

void TestLevelsParams::fieldsFollowTheHistogram_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Black on the left, white on the right: in the histogram, in the fields
// under it and along the white balance's colour scales, in both directions.
void TestLevelsParams::fieldsFollowTheHistogram()
{
    QFETCH(Qt::LayoutDirection, direction);
    // The scope guard restores left to right however the test ends, so later rows and tests start
    // from it.
    QGuiApplication::setLayoutDirection(direction);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    Fixture f(QStringLiteral("<blackpoint>20</blackpoint><whitepoint>230</whitepoint>"));
    // Pending layout requests are run now so that field and histogram positions are settled before
    // they are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(f.panel.layoutDirection(), direction);
    const auto centre = [](QWidget *widget) { return widget->mapToGlobal(widget->rect().center()).x(); };
    // The histogram draws black at its left edge in every direction.
    HistogramWidget *histogram = f.panel.histogram();
    const int middle = centre(histogram);
    QCOMPARE(f.fields[0]->text(), QStringLiteral("20"));
    QVERIFY2(centre(f.fields[0]) < middle && centre(f.fields[2]) > middle,
             qPrintable(QStringLiteral("black field at %1, white field at %2, histogram middle at %3")
                            .arg(centre(f.fields[0])).arg(centre(f.fields[2])).arg(middle)));
    QVERIFY(centre(f.fields[0]) < centre(f.fields[1]) && centre(f.fields[1]) < centre(f.fields[2]));
    for (QSlider *slider : f.panel.findChildren<QSlider *>())
        QCOMPARE(slider->layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TestLevelsParams)
#include "tst_levelsparams.moc"
