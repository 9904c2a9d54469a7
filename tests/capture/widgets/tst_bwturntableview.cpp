/*
 * Qt Test case for the turntable dial of a capture window that has no camera or table. The window
 * is built by makeCaptureWindow over a 24-column, 2-row project. initTestCase builds the one
 * window that every test shares, and cleanupTestCase deletes it. The tests check the dial's
 * positions and percent, that the percent follows a run once a camera connects, and that its text
 * follows the widget's locale.
 */
#include "camera/bwcameralist.h"
#include "capture/bwturntablecontrol.h"
#include "capturewindowfixture.h"
#include "capture/widgets/bwturntableview.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "project/bwobjectproject.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The dial on a capture window without devices.
class TestBwTurnTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownPositionCarriesProjectRanges();
    void percentInLocale_data();
    void percentInLocale();
    void percentFollowsRun();

private:
    QTemporaryDir m_dir;
    BwObjectProject m_project;
    DlgObjectControl *m_window = nullptr;
};

void TestBwTurnTableView::initTestCase()
{
    // With this false the window starts no preview server, as serverStaysOffWhenSwitchedOff in the
    // window's own test checks.
    QSettings().setValue(QStringLiteral("webserver/enabled"), false);
    QSettings().setValue(QStringLiteral("general/turntable/dir"), m_dir.path());
    m_project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr);
    // 24 columns and 2 rows, the ranges ownPositionCarriesProjectRanges expects; the third
    // argument is the state count.
    m_project.init(24, 2, 1, 1);
    m_window = makeCaptureWindow(&m_project);
}

void TestBwTurnTableView::cleanupTestCase()
{
    delete m_window;
}

void TestBwTurnTableView::ownPositionCarriesProjectRanges()
{
    BwTurnTableView *view = m_window->turntableView();
    view->updateRowsColumns();
    QCOMPARE(view->imagePos().columns, 24);
    QCOMPARE(view->imagePos().rows, 2);
    // With no run, image and table positions are one object, so the dial reads 0 %.
    QCOMPARE(&view->imagePos(), &view->tablePos());
    QCOMPARE(view->percent(), 0.0);
}

void TestBwTurnTableView::percentFollowsRun()
{
    // A connected camera gives the window a run without turntable.
    BwCameraControl camera;
    // cameraList is global, so the camera is removed at the end or later tests would see it.
    cameraList.append(&camera);
    m_window->updateCameraList();
    m_window->connectCamera();
    BwTurntableSequence *run = m_window->sequence();
    QVERIFY(run);
    BwTurnTableView *view = m_window->turntableView();
    QCOMPARE(&view->imagePos(), &run->capturePos);
    // Column 3 of row 1 is picture 1·24+3 = 27 of 48. The expected value 27/0.96 = 28.125 equals
    // 100·(27/48 + 0/48)/2, the mean of picture and table progress.
    run->capturePos.setPos(3, 1, 0);
    // Picture index 27 of 48, table at 0 of 48.
    QCOMPARE(view->percent(), 27 / 0.96);
    m_window->disconnectCamera();
    cameraList.remove(&camera);
}

void TestBwTurnTableView::percentInLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // One decimal and a space before the percent sign; only the decimal mark changes between rows.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.0 %";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "0,0 %";
}

// The dial writes its percent as the interface's language writes numbers.
void TestBwTurnTableView::percentInLocale()
{
    QFETCH(QLocale, locale);
    BwTurnTableView *view = m_window->turntableView();
    view->updateRowsColumns();
    // The locale is put back afterwards, since the window is shared by every row and test.
    const QLocale before = view->locale();
    view->setLocale(locale);
    QTEST(view->percentText(), "text");
    view->setLocale(before);
}

QTEST_MAIN(TestBwTurnTableView)
#include "tst_bwturntableview.moc"
