/*
 * Opens the main window, the image processing dialog and the skin editor at their first-start
 * sizes. It checks that each is at least as large as its layout's minimum size hint and that a
 * chosen child widget gets the width it needs. Other tests check that a size stored in settings is
 * used, grown to the window's minimum, and that a stored position off the screen is pulled into
 * the primary screen's available area, both when the window opens and in the position saved on
 * close. AppFixture prepares the application before each test, and the config maps are set up
 * once.
 */
#include "appfixture.h"

#include "app/objectmainwindow.h"
#include "app/objectoutputgroupbox.h"
#include "imageprocessing/cropparams.h"
#include "imageprocessing/dialogimageprocessing.h"
#include "project/bwobjectproject.h"
#include "skin/skinconfigmaps.h"
#include "skineditor/window/dialogskin2.h"
#include "skineditor/window/skintree.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Formats a size for failure messages, for example "420x280".
QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The window is (once its pending layout requests ran) at least as large as
// its layout needs, and so is widget.
void verifyRoom(QWidget *window, QWidget *widget, int neededWidth)
{
    // QTRY_VERIFY2 keeps processing events and retries, because posted layout requests can change
    // the size after the window is exposed.
    QTRY_VERIFY2(window->width() >= window->minimumSizeHint().width()
                 && window->height() >= window->minimumSizeHint().height(),
             qPrintable(sizeText(window->size()) + QStringLiteral(" < ") + sizeText(window->minimumSizeHint())));
    // The caller supplies neededWidth, either the widget's own minimum size hint or a computed
    // text width.
    QTRY_VERIFY2(widget->width() >= neededWidth,
             qPrintable(QStringLiteral("%1 is %2 wide, needs %3")
                            .arg(QString::fromLatin1(widget->metaObject()->className()))
                            .arg(widget->width())
                            .arg(neededWidth)));
}

} // namespace

// Windows at their first-start size show every control; remembered sizes win;
// windows stay on screen.
class TestWindowSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the whole case: the fixture's setup first, then the config maps.
        AppFixture::initTestCase();
        initConfigMaps();
    }
    void init()
    {
        AppFixture::init();
        // Every test writes into the one shared temporary folder, so each checks that the folder
        // was created.
        QVERIFY(m_dir.isValid());
    }
    void mainWindowShowsThreeOutputs();
    void imageProcessingShowsCropFields();
    void skinEditorTreeShowsNames();
    void rememberedSizeWins();
    void mainWindowKeptOnScreen_data();
    void mainWindowKeptOnScreen();

private:
    // One folder for all tests. Projects inside it get distinct names.
    QTemporaryDir m_dir;
};

void TestWindowSizes::mainWindowShowsThreeOutputs()
{
    // Three outputs with long file names make each output box ask for a wide layout.
    QString outputs;
    for (int i = 0; i < 3; ++i)
        outputs += QStringLiteral("<htmlcss><filename>output/a_rather_long_output_name_%1_out</filename>"
                                  "<html><filename>output/page_%1.html</filename></html></htmlcss>")
                       .arg(i);
    const QString path = AppFixture::writeProject(m_dir.filePath(QStringLiteral("three")), QStringLiteral("cup"), 2, 8,
                                                  8, QStringLiteral("<output>%1</output>").arg(outputs));
    ObjectMainWindow window;
    // A return value of 0 means the project opened. Each htmlcss entry becomes one output box.
    QCOMPARE(window.openProjectFile(path, false), 0);
    QCOMPARE(window.outputBoxList().size(), 3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (ObjectOutputGroupBox *box : window.outputBoxList()) {
        // Each box must be at least as wide as its own minimum size hint.
        verifyRoom(&window, box, box->minimumSizeHint().width());
        // The remove button lies inside the part of the box the scroll area shows.
        QWidget *viewport = window.outputScrollArea->viewport();
        // Both rectangles are in global coordinates. Only left and right are compared, so boxes
        // scrolled out of view vertically still pass.
        const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        const QRect button(box->removeButton->mapToGlobal(QPoint(0, 0)), box->removeButton->size());
        QVERIFY2(shown.left() <= button.left() && button.right() <= shown.right(),
                 qPrintable(QStringLiteral("button %1..%2 outside %3..%4")
                                .arg(button.left())
                                .arg(button.right())
                                .arg(shown.left())
                                .arg(shown.right())));
    }
}

void TestWindowSizes::imageProcessingShowsCropFields()
{
    ObjectMainWindow main;
    DialogImageProcessing dialog(main.project, &main);
    // The Qt::Window flag makes the dialog a top-level window with its own size, even though the
    // main window is its parent.
    dialog.setWindowFlags(Qt::Window);
    // Checking the crop tool is what makes the crop fields visible.
    dialog.toolAction(DialogImageProcessing::ToolCrop)->setChecked(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CropParams *crop = dialog.cropParams();
    QVERIFY(crop->isVisible());
    verifyRoom(&dialog, crop, crop->minimumSizeHint().width());
}

void TestWindowSizes::skinEditorTreeShowsNames()
{
    DialogSkin2 editor(nullptr, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // An element one level down with two kind icons: its name and position unshortened.
    const int needed = 20 + 22 + 2 * 20 + editor.tree()->fontMetrics().horizontalAdvance(QStringLiteral("button_next (-104,-58)")) + 11;
    verifyRoom(&editor, editor.tree(), needed);
}

void TestWindowSizes::rememberedSizeWins()
{
    // The window takes the stored 420x280 size, but expandedTo grows each side to the window's
    // minimum if the stored value is smaller.
    QSettings().setValue(QStringLiteral("mainwindow/size"), QSize(420, 280));
    ObjectMainWindow window;
    QCOMPARE(window.size(), QSize(420, 280).expandedTo(window.minimumSize()));
}

void TestWindowSizes::mainWindowKeptOnScreen_data()
{
    QTest::addColumn<QPoint>("stored");
    // One stored position puts the title bar just above the screen, the other lies far past the
    // right and bottom edges.
    QTest::newRow("title bar above the screen") << QPoint(-1, -20);
    QTest::newRow("far right and below") << QPoint(100000, 100000);
}

void TestWindowSizes::mainWindowKeptOnScreen()
{
    QFETCH(QPoint, stored);
    QSettings().setValue(QStringLiteral("mainwindow/pos"), stored);
    // The available geometry leaves out areas the system reserves, so the whole window must fit
    // inside what is left.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        ObjectMainWindow window;
        // The whole window rectangle, not just its top-left corner, must lie inside the area.
        QVERIFY2(area.contains(QRect(window.pos(), window.size())),
                 qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
        // Sending the close event directly lets the window save its position. An accepted event
        // means the window agreed to close.
        QCloseEvent close;
        QCoreApplication::sendEvent(&window, &close);
        QVERIFY(close.isAccepted());
    }
    // The saved position is also inside the area, so a bad stored position does not return at the
    // next start.
    QVERIFY(area.contains(QSettings().value(QStringLiteral("mainwindow/pos")).toPoint()));
}

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
