/*
 * Drives the ruler widget and its Guide type through a project built by processingProject, with a
 * fixture that maps ruler values to widget pixels so that mouse events land on known values. The
 * Guide tests cover pixel and percent conversion and the six-field slash text kept in settings.
 * The ruler tests cover guide limits taken from the crop, making a guide by double-click, deleting
 * one by dragging it out of range, loading project guides before global ones from QSettings, and
 * moving an edited guide from the project into settings. Ruler tests call loadGuides before they
 * expect existing guides.
 */
#include "imageprocessing/rulerwidget.h"

#include "imageprocessing/guide.h"
#include "imageprocessingtestsupport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// A horizontal ruler over a crop 101 pixels wide at zoom 1, value 0 at pixel 100.
struct Fixture
{
    // The guides text is appended after the crop element, so any guide elements sit beside the
    // crop in the image-processing section.
    explicit Fixture(const QString &guides = QString())
        : project(processingProject(QStringLiteral("<crop><xpos>0</xpos><ypos>0</ypos><width>101</width>"
                                                   "<height>60</height></crop>")
                                    + guides))
        , ruler(project.get(), Qt::Horizontal, nullptr)
    {
        // 300 pixels for the span -100..200 give one pixel per value, so value v lies at x = v +
        // 100; a height of 17 makes row 8 the middle row, which at() uses.
        ruler.resize(300, 17);
        ruler.slotSetLimits(-100, 200, 0);
    }
    // For example at(37) is (137, 8) and at(-50) is (50, 8).
    QPoint at(int value) const { return QPoint(value + 100, 8); }
    std::unique_ptr<BwObjectProject> project;
    RulerWidget ruler;
};

} // namespace

class TestRulerWidget : public QObject
{
    Q_OBJECT

private slots:
    // Global guides live in QSettings, so clearing them keeps one test's stored guides out of the
    // next.
    void init() { QSettings().clear(); }
    void guidePositions_data();
    void guidePositions();
    void guideText();
    void guideTextNeedsSixFields();
    void limitsFollowCropSize();
    void doubleClickMakesGuide_data();
    void doubleClickMakesGuide();
    void dragOutsideDeletesGuide_data();
    void dragOutsideDeletesGuide();
    void loadsProjectThenGlobalGuides();
    void editedGuideMovesToSettings();
};

void TestRulerWidget::guidePositions_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("value");
    // A fraction of a pixel is dropped (12.7 gives 12), and percent positions count across the
    // crop while the result is relative to its centre: 25% of 101 gives -25 and 50% of 100 gives
    // 0.
    QTest::newRow("pixels") << int(ObjectGuidePixels) << 12.7 << 101 << 12;
    QTest::newRow("percent quarter") << int(ObjectGuidePercent) << 25.0 << 101 << -25;
    QTest::newRow("percent centre") << int(ObjectGuidePercent) << 50.0 << 100 << 0;
}

void TestRulerWidget::guidePositions()
{
    QFETCH(int, unit);
    QFETCH(double, position);
    QFETCH(int, size);
    QFETCH(int, value);
    Guide guide;
    guide.unit = ObjectGuideUnit(unit);
    guide.position = position;
    QCOMPARE(guide.getPixelPosition(size), value);
    // Writing the pixel value back through setPosition and reading it again must give the same
    // value in either unit.
    guide.setPosition(value, size);
    QCOMPARE(guide.getPixelPosition(size), value);
}

void TestRulerWidget::guideText()
{
    // The unit field is written as a keyword, so the keyword maps are set up first.
    initObjectConfigMaps();
    Guide guide;
    guide.id = QStringLiteral("{g}");
    guide.orientation = Qt::Vertical;
    guide.position = 12.5;
    guide.mirrored = 1;
    // The fields are id, orientation (0 vertical, 1 horizontal), position with two decimals, unit
    // keyword, mirrored flag and one more flag.
    QCOMPARE(guide.toString(), QStringLiteral("{g}/0/12.50/pixels/1/0"));
    Guide read;
    QVERIFY(read.fromString(QStringLiteral("{g}/1/33.25/percent/0/1")));
    QCOMPARE(read.orientation, Qt::Horizontal);
    QCOMPARE(read.unit, ObjectGuidePercent);
    // A final field of 1 leaves the read guide both locked and global.
    QVERIFY(read.locked && read.global && !read.mirrored);
}

void TestRulerWidget::guideTextNeedsSixFields()
{
    Guide guide;
    QVERIFY(!guide.fromString(QStringLiteral("{g}/0/12")));
    // A rejected text leaves the guide untouched, so its id stays empty.
    QVERIFY(guide.id.isEmpty());
}

void TestRulerWidget::limitsFollowCropSize()
{
    Fixture f;
    int lower = 0, upper = 0;
    f.ruler.getGuideLimits(lower, upper);
    // The limits split the crop width around zero: 101 pixels give -50..51, and a crop of 100
    // gives -50..50.
    QCOMPARE(QPoint(lower, upper), QPoint(-50, 51));
    f.ruler.slotSetCrop(QRect(0, 0, 100, 10));
    f.ruler.getGuideLimits(lower, upper);
    QCOMPARE(QPoint(lower, upper), QPoint(-50, 50));
    // getRulerPos turns the widget pixel 137 back into the ruler value 37.
    QCOMPARE(f.ruler.getRulerPos(f.at(37).x(), 0), 37);
}

void TestRulerWidget::doubleClickMakesGuide_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("made");
    // Only values strictly inside the limits make a guide: a click exactly on -50 or 51 makes
    // none. Holding Control makes the guide mirrored.
    QTest::newRow("inside") << 20 << Qt::KeyboardModifiers() << true;
    QTest::newRow("mirrored") << -30 << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("on the lower limit") << -50 << Qt::KeyboardModifiers() << false;
    QTest::newRow("on the upper limit") << 51 << Qt::KeyboardModifiers() << false;
}

void TestRulerWidget::doubleClickMakesGuide()
{
    QFETCH(int, value);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, made);
    Fixture f;
    QSignalSpy added(&f.ruler, &RulerWidget::signalNewGuide);
    QTest::mouseDClick(&f.ruler, Qt::LeftButton, modifiers, f.at(value));
    QCOMPARE(added.count(), made ? 1 : 0);
    QCOMPARE(f.project->config->imageProcessing->guides.size(), made ? 1 : 0);
    if (!made)
        return;
    const Guide *guide = f.ruler.guides().first();
    // A horizontal ruler makes vertical guides, stored in the project with horizontal 0 and the
    // clicked value as position.
    QCOMPARE(guide->orientation, Qt::Vertical);
    QCOMPARE(guide->position, double(value));
    QCOMPARE(bool(guide->mirrored), modifiers.testFlag(Qt::ControlModifier));
    QCOMPARE(f.project->config->imageProcessing->guides.first()->readValueInteger("horizontal", 1), 0);
}

void TestRulerWidget::dragOutsideDeletesGuide_data()
{
    QTest::addColumn<int>("releaseAt");
    QTest::addColumn<bool>("kept");
    // The guide starts at 10 and follows the drag 2 behind the pointer: releasing on the upper
    // limit 51 keeps it at 49, while releasing at 60 removes it.
    QTest::newRow("inside") << 40 << true;
    QTest::newRow("on the limit") << 51 << true;
    QTest::newRow("outside") << 60 << false;
}

void TestRulerWidget::dragOutsideDeletesGuide()
{
    QFETCH(int, releaseAt);
    QFETCH(bool, kept);
    Fixture f(QStringLiteral("<guide><id>{a}</id><horizontal>0</horizontal><position>10</position></guide>"));
    f.ruler.loadGuides();
    QSignalSpy moved(&f.ruler, &RulerWidget::signalMoveGuide);
    QSignalSpy deleted(&f.ruler, &RulerWidget::signalDeleteGuide);
    // Pressed 2 pixels beside the guide's mark: the guide keeps that distance.
    QTest::mousePress(&f.ruler, Qt::LeftButton, Qt::NoModifier, f.at(12));
    QTest::mouseMove(&f.ruler, f.at(releaseAt));
    QTest::mouseRelease(&f.ruler, Qt::LeftButton, Qt::NoModifier, f.at(releaseAt));
    // The drag reports at least one move; the exact count is not fixed by the test.
    QVERIFY(moved.count() >= 1);
    QCOMPARE(deleted.count(), kept ? 0 : 1);
    SfgConfigObjectGuide *node = f.project->config->imageProcessing->getGuideById(QStringLiteral("{a}"));
    // A deleted guide is gone from the project's config as well as from the ruler.
    QCOMPARE(node != nullptr, kept);
    if (kept)
        QCOMPARE(node->position(), double(releaseAt - 2));
}

void TestRulerWidget::loadsProjectThenGlobalGuides()
{
    // Guides in settings are kept per orientation, as guide texts separated by "||".
    QSettings().setValue(QStringLiteral("imageprocessing/guidesvert"),
                         QStringLiteral("{g1}/0/5.00/pixels/0/0||{g2}/0/7.00/percent/1/1"));
    QSettings().setValue(QStringLiteral("imageprocessing/guideshor"), QStringLiteral("{h}/1/5.00/pixels/0/0"));
    Fixture f(QStringLiteral("<guide><id>{p}</id><horizontal>0</horizontal><position>3</position></guide>"
                             "<guide><id>{q}</id><horizontal>1</horizontal></guide>"));
    QSignalSpy added(&f.ruler, &RulerWidget::signalNewGuide);
    f.ruler.loadGuides();
    QStringList ids;
    for (const Guide *guide : f.ruler.guides())
        ids << guide->id + (guide->global ? QStringLiteral("*") : QString());
    // The horizontal ruler takes only vertical guides, so {q} and {h} are skipped; the project's
    // {p} comes first and both settings guides follow, each marked global whatever its last field
    // says.
    QCOMPARE(ids, (QStringList{"{p}", "{g1}*", "{g2}*"}));
    QCOMPARE(added.count(), 3);
}

void TestRulerWidget::editedGuideMovesToSettings()
{
    Fixture f(QStringLiteral("<guide><id>{p}</id><horizontal>0</horizontal><position>3</position></guide>"));
    f.ruler.loadGuides();
    // The ruler keeps this object, as the last check finds it as the ruler's first guide, so the
    // test does not delete it.
    auto *edited = new Guide;
    edited->id = QStringLiteral("{p}");
    edited->orientation = Qt::Vertical;
    edited->position = 9;
    edited->global = true;
    QSignalSpy deleted(&f.ruler, &RulerWidget::signalDeleteGuide);
    // Called by name through the meta-object system, as a connected signal would call it.
    QVERIFY(QMetaObject::invokeMethod(&f.ruler, "slotGuideEdited", Q_ARG(Guide *, edited)));
    // Making the project guide {p} global deletes it from the project and writes its text to the
    // vertical list in settings.
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!f.project->config->imageProcessing->getGuideById(QStringLiteral("{p}")));
    QCOMPARE(QSettings().value(QStringLiteral("imageprocessing/guidesvert")).toString(),
             QStringLiteral("{p}/0/9.00/pixels/0/0"));
    QCOMPARE(f.ruler.guides().first(), edited);
}

QTEST_MAIN(TestRulerWidget)
#include "tst_rulerwidget.moc"
