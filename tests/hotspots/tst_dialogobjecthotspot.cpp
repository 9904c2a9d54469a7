/*
 * Drives the hotspot editor dialog through its slots, its child widgets found by object name, and
 * simulated mouse, key and drop events, then checks what reaches the painter, the view, the
 * dialog's records, the project's hotspots element and the staged or written mask files. Each test
 * builds an Editor, which owns a temporary folder of generated pictures, the project made from it,
 * a FakePrompts that collects the texts of messages, and the dialog. Area tests paint with the
 * painter and expect masks to be only staged in the project until its save writes them. Point and
 * polygon tests click in the view at picture coordinates offset by ImageWidget::margin after
 * zooming to 100%. The rest cover ids, the list table, zoom steps, grid stepping, the questions
 * asked on closing and the crop.
 */
#include "hotspots/dialogobjecthotspot.h"
#include "hotspots/hotspotimagewidget.h"
#include "hotspots/hotspotmodel.h"
#include "hotspots/hotspotpainter.h"
#include "hotspottestsupport.h"
#include "qtvrmaker.h"
#include "image/io/bwpicturehelpers.h"
#include "imageprocessing/bwobjectimageviewer.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

namespace {

// The editor on a project of pictures in a folder of its own.
struct Editor
{
    // Members are built in declaration order, so dir exists before hotspotProject writes pictures
    // into it, and prompts exists before the dialog, so any message shown while the dialog is
    // being built is collected.
    Editor(int columns, int rows, int states, const QByteArray &hotspots = QByteArray(), QSize size = QSize(120, 90))
        : project(hotspotProject(dir, columns, rows, states, size, hotspots))
        , dialog(new DialogObjectHotspot(project.get(), nullptr))
    {
        // A fixed size keeps the painter's and scroll area's space the same in every run, which
        // the zoom fitting and the mouse positions of the tests depend on.
        dialog->resize(900, 700);
    }
    // The dialog goes before the members are destroyed, so it never outlives the project; when a
    // test has let the dialog delete itself, it sets the pointer to null first so this delete does
    // nothing.
    ~Editor() { delete dialog; }

    // Looks a widget up by object name and warns with that name when it is absent; callers
    // dereference the result directly, so a renamed widget ends the test right after that warning.
    template <class T>
    T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }
    // The area tab's picture chooser; its item data is the slot index shown.
    QComboBox *imageBox() const { return child<QComboBox>("areaImage"); }
    QComboBox *areaIdBox() const { return child<QComboBox>("areaId"); }
    // One "text=data" string per item, for example "Row 0,Column 1=1", so a single comparison
    // checks both the labels and the numbers behind them.
    QStringList entries(QComboBox *box) const
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
        return texts;
    }
    // The mask path that the slot's image expands to; tests use it both for files on disk and for
    // masks staged in the project.
    QString maskName(int slot) const { return project->images[slot]->expandHotspotFilename(); }
    // Press, one move and release on the painter in its own coordinates; at 100% these are picture
    // pixels, so a drag from (10,10) to (30,20) covers (20,15).
    void drag(const QPoint &from, const QPoint &to) const
    {
        QTest::mousePress(dialog->painter(), Qt::LeftButton, {}, from);
        QTest::mouseMove(dialog->painter(), to);
        QTest::mouseRelease(dialog->painter(), Qt::LeftButton, {}, to);
    }
    void enableAreas() const { child<QCheckBox>("enableAreas")->setChecked(true); }
    // Clicks the button named "tool" plus the tool's number, so the tool is chosen through the UI
    // rather than by setting it on the painter.
    void chooseTool(int tool) const { child<QToolButton>(qPrintable(QStringLiteral("tool%1").arg(tool)))->click(); }

    QTemporaryDir dir;
    FakePrompts prompts;
    std::unique_ptr<BwObjectProject> project;
    // Owned by the Editor and deleted in its destructor.
    DialogObjectHotspot *dialog;
};

// Serialises the project's hotspots node; with an indent of -1 QDom adds no whitespace, so tests
// can search for exact runs of elements.
QString hotspotsText(BwObjectProject *project)
{
    QString text;
    QTextStream stream(&text);
    project->config->hotspots->node().save(stream, -1);
    return text;
}

} // namespace

// Each _data slot supplies the rows for the slot of the same name without that suffix.
class tst_DialogObjectHotspot : public QObject
{
    Q_OBJECT

private slots:
    void pictureBoxFollowsReuse_data();
    void pictureBoxFollowsReuse();
    void paintedAreasReachMaskFilesAndProject();
    void maskWrittenOnlyWhenTouched();
    void badMaskFileIsKeptUnlessPainted_data();
    void badMaskFileIsKeptUnlessPainted();
    void missingPictureKeepsItsMask();
    void movieAreasAreWherePaintingStarts();
    void areaNumbersAndFields();
    void keyboardStepsThroughPictures();
    void pointHotspotPlacedAndDragged();
    void polygonDrawnEditedAndReused();
    void viewDrawsMarkersAndPolygons();
    void droppedNodeLinkBecomesPointHotspot();
    void duplicateIdRefused();
    void tableRefusesTakenId_data();
    void tableRefusesTakenId();
    void tableDeletesSelectedRows();
    void pointZoomSteps_data();
    void pointZoomSteps();
    void gridStepsWrap();
    void firstAreaZoomFitsHeight();
    void closingAsksAboutUnconfirmedEdits_data();
    void closingAsksAboutUnconfirmedEdits();
    void cropWithoutSizeIsSetOnOpen();
};

// On a 3 by 2 grid with one state the slot is row * 3 + column; reusing columns leaves one entry
// per row on column 0 (slots 0 and 3), reusing rows too leaves a single entry on slot 0.
void tst_DialogObjectHotspot::pictureBoxFollowsReuse_data()
{
    QTest::addColumn<QStringList>("reuse");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("none") << QStringList()
                          << QStringList{"Row 0,Column 0=0", "Row 0,Column 1=1", "Row 0,Column 2=2",
                                         "Row 1,Column 0=3", "Row 1,Column 1=4", "Row 1,Column 2=5"};
    QTest::newRow("columns") << QStringList{"reuseColumns"} << QStringList{"Row 0=0", "Row 1=3"};
    QTest::newRow("columns and rows") << QStringList{"reuseColumns", "reuseRows"} << QStringList{"all=0"};
}

void tst_DialogObjectHotspot::pictureBoxFollowsReuse()
{
    QFETCH(QStringList, reuse);
    QFETCH(QStringList, entries);
    Editor editor(3, 2, 1);
    // With one state the dialog builds no checkbox for reusing states.
    QVERIFY(!editor.dialog->findChild<QCheckBox *>(QStringLiteral("reuseStates")));
    editor.enableAreas();
    for (const QString &name : reuse)
        editor.child<QCheckBox>(qPrintable(name))->setChecked(true);
    QCOMPARE(editor.entries(editor.imageBox()), entries);
    // Whatever the reuse, the first entry stays shown.
    QCOMPARE(editor.dialog->shownPicture(), 0);
}

// Painting with two areas, leaving the picture and pressing OK: the mask file
// holds the numbers where they were painted, the project the two areas.
void tst_DialogObjectHotspot::paintedAreasReachMaskFilesAndProject()
{
    Editor editor(2, 1, 1);
    editor.enableAreas();
    // The first area gets number 1 and becomes the painter's current one.
    editor.dialog->addHotspot();
    // The title holds markup characters and quotes so that the escaping of the saved text can be
    // checked below.
    editor.child<QLineEdit>("areaTitle")->setText(QStringLiteral("Lid <b>&</b> \"top\""));
    editor.dialog->updateHotspotFields();
    editor.chooseTool(PaintToolRect);
    editor.dialog->cbZoomChanged(9);  // 100%
    editor.drag(QPoint(10, 10), QPoint(30, 20));
    editor.dialog->addHotspot();
    // The next number is 2, and adding an area leaves the chosen tool as it was.
    QCOMPARE(editor.dialog->painter()->currentHotspot, quint8(2));
    QCOMPARE(editor.dialog->painter()->tool(), PaintToolRect);
    editor.drag(QPoint(50, 50), QPoint(60, 60));
    // Erasing part of area 2.
    editor.child<QToolButton>("erase")->click();
    // This overlaps the second rectangle, which runs from 50 to 60: (56,56) is erased to 0 while
    // (50,50) keeps 2.
    editor.drag(QPoint(55, 55), QPoint(70, 70));

    // Leaving the picture keeps its mask for the project's save.
    editor.imageBox()->setCurrentIndex(1);
    // Leaving the picture stages its mask in the project; no file is written yet.
    QVERIFY(!QFile::exists(editor.maskName(0)));
    const QImage first = editor.project->stagedHotspotMask(editor.maskName(0));
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(120, 90));
    // Inside the first rectangle, which spans 10 to 30 across and 10 to 20 down.
    QCOMPARE(first.pixelIndex(20, 15), 1);
    QCOMPARE(first.pixelIndex(50, 50), 2);
    QCOMPARE(first.pixelIndex(56, 56), 0);
    QCOMPARE(first.pixelIndex(100, 80), 0);

    // Back on the first picture its mask is shown again.
    editor.imageBox()->setCurrentIndex(0);
    // The painter's working mask holds the area number in the red channel.
    QCOMPARE(qRed(editor.dialog->painter()->hotspot.pixel(20, 15)), 1);
    // The second picture was only looked at, so it has no mask file.
    QVERIFY(!QFile::exists(editor.maskName(1)));

    editor.dialog->accept();
    const QString text = hotspotsText(editor.project.get());
    // In the saved title < and & become entities while > and the quotes stay as typed.
    QVERIFY2(text.contains(QStringLiteral("<hotspot><type>area</type><id>1</id>"
                                          "<title>Lid &lt;b>&amp;&lt;/b> \"top\"</title></hotspot>")),
             qPrintable(text));
    // An area without a title is saved with only its type and id.
    QVERIFY(text.contains(QStringLiteral("<hotspot><type>area</type><id>2</id></hotspot>")));
    QVERIFY(text.contains(QStringLiteral("<enabled>1</enabled>")));
    QVERIFY(text.contains(QStringLiteral("<reuse>none</reuse>")));

    // The project's save writes the mask files.
    QVERIFY(!QFile::exists(editor.maskName(0)));
    // Staged masks alone mark the project modified.
    QVERIFY(editor.project->isModified());
    QCOMPARE(editor.project->save(editor.dir.filePath(QStringLiteral("p.sfgr")), nullptr), 0);
    const QImage written = maskFileIndexes(editor.maskName(0));
    QCOMPARE(written.size(), QSize(120, 90));
    QCOMPARE(written.pixelIndex(20, 15), 1);
    QCOMPARE(written.pixelIndex(50, 50), 2);
    // Only a painted picture gets a mask file on save.
    QVERIFY(!QFile::exists(editor.maskName(1)));
    // The save clears the modified flag.
    QVERIFY(!editor.project->isModified());
}

void tst_DialogObjectHotspot::maskWrittenOnlyWhenTouched()
{
    // Area 1 is declared, but no picture has a mask.
    Editor editor(2, 1, 1, "<hotspots><enabled>1</enabled><hotspot><id>1</id></hotspot></hotspots>");
    editor.imageBox()->setCurrentIndex(1);
    QVERIFY(!QFile::exists(editor.maskName(0)));
    // Deleting the only area of a never painted picture writes nothing.
    editor.dialog->deleteHotspot(1);
    // Deleting the only area empties the area chooser and clears the title field.
    QVERIFY(editor.areaIdBox()->count() == 0);
    QCOMPARE(editor.child<QLineEdit>("areaTitle")->text(), QString());
    editor.dialog->accept();
    // Neither picture was painted, so accepting stages no mask for either.
    QVERIFY(editor.project->stagedHotspotMask(editor.maskName(0)).isNull());
    QVERIFY(editor.project->stagedHotspotMask(editor.maskName(1)).isNull());
}

// A wrong-size mask is tried both looked at and painted; an unreadable one only looked at.
void tst_DialogObjectHotspot::badMaskFileIsKeptUnlessPainted_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<bool>("paint");
    QTest::newRow("wrong size, looked at") << false << false;
    QTest::newRow("wrong size, painted") << false << true;
    QTest::newRow("unreadable, looked at") << true << false;
}

// A bad mask file is written before the dialog opens: either bytes that are no image, or a
// readable 10 x 10 indexed PNG where the pictures are 40 x 30.
void tst_DialogObjectHotspot::badMaskFileIsKeptUnlessPainted()
{
    QFETCH(bool, unreadable);
    QFETCH(bool, paint);
    QTemporaryDir dir;
    auto project = hotspotProject(dir, 2, 1, 1, QSize(40, 30),
                                  "<hotspots><enabled>1</enabled><hotspot><id>4</id></hotspot></hotspots>");
    const QString maskName = project->images[0]->expandHotspotFilename();
    {
        QFile file(maskName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (unreadable) {
            file.write("garbage");
        } else {
            QImage small(10, 10, QImage::Format_Indexed8);
            // The palette comes from the slot's own picture, so the file is a valid indexed image
            // and only its size is wrong.
            small.setColorTable(QImage(project->images[0]->expandFilename()).convertToFormat(QImage::Format_Indexed8).colorTable());
            small.fill(0);
            small.save(&file, "PNG");
        }
    }
    const QByteArray before = [&] { QFile f(maskName); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    FakePrompts prompts;
    auto *dialog = new DialogObjectHotspot(project.get(), nullptr);
    // Opening the dialog reports the bad mask exactly once and names its file.
    QCOMPARE(prompts.texts.size(), 1);
    QVERIFY(prompts.texts[0].contains(QFileInfo(maskName).fileName()));
    if (paint) {
        dialog->painter()->setTool(PaintToolRect);
        QTest::mousePress(dialog->painter(), Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseRelease(dialog->painter(), Qt::LeftButton, {}, QPoint(4, 4));
    }
    dialog->accept();
    delete dialog;
    QCOMPARE(project->save(dir.filePath(QStringLiteral("p.sfgr")), nullptr), 0);
    QFile f(maskName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    // The file stays byte for byte unless it was painted on; painting replaces it with a mask of
    // the picture's size.
    QCOMPARE(after == before, !paint);
    if (paint)
        QCOMPARE(maskFileIndexes(maskName).size(), QSize(40, 30));
}

// A picture that went missing is reported; its good mask file stays.
void tst_DialogObjectHotspot::missingPictureKeepsItsMask()
{
    Editor editor(2, 1, 1, "<hotspots><enabled>1</enabled><hotspot><id>1</id></hotspot></hotspots>");
    editor.chooseTool(PaintToolRect);
    // At 100%, so the drag below is in picture pixels.
    editor.dialog->cbZoomChanged(9);
    editor.imageBox()->setCurrentIndex(1);
    editor.drag(QPoint(5, 5), QPoint(20, 20));
    // Switching back stages the painted mask of picture 1, which the save then writes.
    editor.imageBox()->setCurrentIndex(0);
    QCOMPARE(editor.project->save(editor.dir.filePath(QStringLiteral("p.sfgr")), nullptr), 0);
    const QByteArray before = [&] { QFile f(editor.maskName(1)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QVERIFY(!before.isEmpty());
    // Picture 1 is removed from disk so that showing it again fails to load.
    QVERIFY(QFile::remove(editor.project->images[1]->expandFilename()));
    // Earlier messages are dropped, so the count below covers only this load.
    editor.prompts.texts.clear();
    // The loading progress window reports the picture in a window of its own.
    QStringList reported;
    // The progress window is modal and would block the change of picture, so a timer polls every
    // 20 ms, records the window's label texts and closes it.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            for (QLabel *label : modal->findChildren<QLabel *>())
                reported << label->text();
            modal->close();
        }
    });
    closer.start(20);
    // Returns only after the timer has closed the modal window.
    editor.imageBox()->setCurrentIndex(1);
    closer.stop();
    QVERIFY2(reported.join(QLatin1Char(' ')).contains(QStringLiteral("p1.png")), qPrintable(reported.join('|')));
    // The one message names the mask file p1_hs.png, which is left alone.
    QCOMPARE(editor.prompts.texts.size(), 1);
    QVERIFY(editor.prompts.texts[0].contains(QStringLiteral("p1_hs.png")));
    editor.dialog->accept();
    QCOMPARE(editor.project->save(editor.dir.filePath(QStringLiteral("p.sfgr")), nullptr), 0);
    QFile f(editor.maskName(1));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // After OK and another save the mask file of the missing picture is unchanged.
    QCOMPARE(f.readAll(), before);
}

// A project made from a QuickTime VR movie without mask files shows the
// movie's hotspot areas, and a stroke adds to them instead of replacing them.
void tst_DialogObjectHotspot::movieAreasAreWherePaintingStarts()
{
    // The movie is made by a Python script, so the test is skipped without an interpreter.
    if (QtvrMaker::python().isEmpty())
        QSKIP("python3 is not installed");
    QTemporaryDir dir;
    QStringList pictures, options{"--grid", "2", "1", "1", "--size", "120", "90"};
    for (int i = 0; i < 2; ++i) {
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(qRgb(90, 120 + 40 * i, 60));
        pictures << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
        QVERIFY(picture.save(pictures.last(), "JPG"));
        // Area 5 on the left half of picture 0; picture 1 has none.
        QImage mask(120, 90, QImage::Format_RGB32);
        mask.fill(qRgb(255, 255, 255));
        // The condition on i gives only picture 0 an area, on the columns below 60.
        for (int y = 0; i == 0 && y < 90; ++y)
            for (int x = 0; x < 60; ++x)
                mask.setPixel(x, y, qRgb(MacPalette[5][0], MacPalette[5][1], MacPalette[5][2]));
        options << QStringLiteral("--mask") << dir.filePath(QStringLiteral("m%1.png").arg(i));
        QVERIFY(convertToMac(mask).save(options.last(), "PNG"));
    }
    // An empty result means the movie was made; otherwise it holds the error text.
    const QString made = QtvrMaker::make(dir.filePath(QStringLiteral("turn.mov")), pictures, options);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QFile file(dir.filePath(QStringLiteral("turn.sfgr")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The project reads the movie as its input and declares area 5, with no mask files beside it.
    file.write("<spinforgeconfig><object><filename>turn.mov</filename><input><type>qtvr</type></input>"
               "<hotspots><enabled>1</enabled><hotspot><id>5</id></hotspot></hotspots></object></spinforgeconfig>");
    file.close();
    initObjectConfigMaps();
    BwObjectProject project;
    QCOMPARE(project.load(file.fileName(), nullptr), 0);
    const QString maskName = project.images[0]->expandHotspotFilename();
    QVERIFY(!QFile::exists(maskName));

    FakePrompts prompts;
    auto *dialog = new DialogObjectHotspot(&project, nullptr);
    dialog->resize(900, 700);
    // The movie's area 5 is shown on the left half and nothing on the right.
    QCOMPARE(qRed(dialog->painter()->hotspot.pixel(10, 10)), 5);
    QCOMPARE(qRed(dialog->painter()->hotspot.pixel(100, 10)), 0);
    dialog->cbZoomChanged(9);
    dialog->painter()->setTool(PaintToolRect);
    // The stroke from (80,10) to (100,30) lies wholly outside area 5.
    QTest::mousePress(dialog->painter(), Qt::LeftButton, {}, QPoint(80, 10));
    QTest::mouseMove(dialog->painter(), QPoint(100, 30));
    QTest::mouseRelease(dialog->painter(), Qt::LeftButton, {}, QPoint(100, 30));
    dialog->accept();
    delete dialog;

    const QImage kept = project.stagedHotspotMask(maskName);
    QCOMPARE(kept.size(), QSize(120, 90));
    // (59,89) is the last pixel of the left half, so all of area 5 survived the stroke.
    QCOMPARE(kept.pixelIndex(10, 10), 5);
    QCOMPARE(kept.pixelIndex(59, 89), 5);
    // The stroke itself is stored with area number 1.
    QCOMPARE(kept.pixelIndex(90, 20), 1);
    QCOMPARE(kept.pixelIndex(110, 80), 0);
    // Reading the movie's areas raises no message.
    QVERIFY(prompts.texts.isEmpty());
}

void tst_DialogObjectHotspot::areaNumbersAndFields()
{
    Editor editor(1, 1, 1,
                  "<hotspots><enabled>1</enabled>"
                  "<hotspot><id>1</id><title>one</title></hotspot>"
                  "<hotspot><id>3</id><title>a&lt;br/&gt;b &lt;b&gt;c&lt;/b&gt;</title><url>u3</url></hotspot>"
                  "<hotspot><id>4</id></hotspot></hotspots>");
    // Titled areas show "number - title" with the markup removed and the line break turned into a
    // space; untitled ones show "Hotspot" and their number; the item data is the number.
    QCOMPARE(editor.entries(editor.areaIdBox()),
             (QStringList{"1 - one=1", "3 - a b c=3", "Hotspot 4=4"}));
    // The first area is active on opening.
    QCOMPARE(editor.child<QLineEdit>("areaTitle")->text(), QStringLiteral("one"));

    // Choosing another area shows its fields and keeps the edit of the last.
    editor.child<QLineEdit>("areaTitle")->setText(QStringLiteral("first"));
    editor.areaIdBox()->setCurrentIndex(1);
    QCOMPARE(editor.dialog->painter()->currentHotspot, quint8(3));
    QCOMPARE(editor.child<QLineEdit>("areaUrl")->text(), QStringLiteral("u3"));
    // records().areas is keyed by area number; the typed title was kept for area 1 when area 3 was
    // chosen.
    QCOMPARE(editor.dialog->records().areas[1].title, QStringLiteral("first"));

    // Deleting area 3 makes the lowest one active.
    editor.dialog->deleteHotspot(3);
    QCOMPARE(editor.dialog->painter()->currentHotspot, quint8(1));
    QCOMPARE(editor.dialog->records().areas.keys(), (QList<int>{1, 4}));

    // Erase on and off again.
    editor.child<QToolButton>("erase")->click();
    // Erasing paints with 0; turning erase off returns to the area that was current.
    QCOMPARE(editor.dialog->painter()->currentHotspot, quint8(0));
    editor.child<QToolButton>("erase")->click();
    QCOMPARE(editor.dialog->painter()->currentHotspot, quint8(1));

    // 255 taken: the lowest free number is used.
    editor.dialog->records().areas.insert(255, HotspotItem());
    // With 1, 4 and 255 taken, the lowest free number is 2.
    editor.dialog->addHotspot();
    QCOMPARE(editor.dialog->painter()->currentHotspot, quint8(2));
}

void tst_DialogObjectHotspot::keyboardStepsThroughPictures()
{
    // A 3 by 2 grid with two states: slot = state * 6 + row * 3 + column.
    Editor editor(3, 2, 2, "<hotspots><enabled>1</enabled></hotspots>", QSize(20, 20));
    auto press = [&](Qt::Key key) {
        QTest::keyClick(editor.dialog->painter(), key);
        return editor.dialog->shownPicture();
    };
    // At slot 0 Up and PageUp stay put; neither wraps back.
    QCOMPARE(press(Qt::Key_Up), 0);
    QCOMPARE(press(Qt::Key_PageUp), 0);
    QCOMPARE(press(Qt::Key_Right), 1);
    QCOMPARE(press(Qt::Key_Right), 2);
    QCOMPARE(press(Qt::Key_Right), 3);  // first column of the next row
    // From slot 3 (state 0, row 1, column 0) PageDown keeps row and column and adds one state: 6 +
    // 3 = 9.
    QCOMPARE(press(Qt::Key_PageDown), 9);
    // From 9 Up goes to row 0 of the same state, slot 6.
    QCOMPARE(press(Qt::Key_Up), 6);
    QCOMPARE(press(Qt::Key_Up), 3);  // last row of the previous state
}

void tst_DialogObjectHotspot::pointHotspotPlacedAndDragged()
{
    Editor editor(2, 1, 1);
    // At 100% a view position is the picture position plus the margin, which every click below
    // relies on.
    editor.dialog->slotTimer();
    editor.dialog->slotZoom100();
    HotspotImageWidget *view = editor.dialog->view();
    QVERIFY(view->currentPolyItem() == nullptr);
    editor.child<QToolButton>("addPoint")->click();
    BwPointHotspot *point = editor.dialog->currentPointHotspot();
    QVERIFY(point);
    // The first point takes Point01.
    QCOMPARE(point->id, QStringLiteral("Point01"));
    // The list shows the id in angle brackets inside the Unicode isolate marks U+2066 and U+2069.
    QCOMPARE(editor.dialog->findChild<QListWidget *>(QStringLiteral("hotspotList"))->currentItem()->text(),
             QStringLiteral("\u2066<Point01>\u2069"));

    // The tab says how a point is placed.
    const QLabel *hint = editor.dialog->findChild<QLabel *>(QStringLiteral("drawingHint"));
    QVERIFY(hint && !hint->isHidden());
    QVERIFY2(hint->text().contains(QLatin1String("double-click on the picture to place it")), qPrintable(hint->text()));
    const QPoint origin(ImageWidget::margin, ImageWidget::margin);
    // Double-clicking places the point at (40,30).
    QTest::mouseDClick(view, Qt::LeftButton, {}, origin + QPoint(40, 30));
    QCOMPARE(point->positions.size(), 1);
    QCOMPARE(QPoint(point->positions[0]->xPos, point->positions[0]->yPos), QPoint(40, 30));

    // Clicking elsewhere keeps the selection; a press on the marker drags it.
    QTest::mouseClick(view, Qt::LeftButton, {}, origin + QPoint(100, 80));
    QCOMPARE(editor.dialog->currentPointHotspot(), point);
    // The press is 5 pixels off the marker and still grabs it.
    QTest::mousePress(view, Qt::LeftButton, {}, origin + QPoint(45, 35));
    // A hand-made move event carries the held left button while the mouse moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(origin + QPoint(70, 60)), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, origin + QPoint(70, 60));
    // The marker ends at the release position itself, not shifted by the 5-pixel offset of the
    // grab.
    QCOMPARE(QPoint(point->positions[0]->xPos, point->positions[0]->yPos), QPoint(70, 60));

    // Fields reach the record and the list.
    editor.child<QLineEdit>("title")->setText(QStringLiteral("Knob"));
    // Copies the fields into the current point record.
    editor.dialog->updatePointUIToData();
    QCOMPARE(point->title, QStringLiteral("Knob"));

    // Delete removes the placement on this picture only.
    auto *other = new BwPointHotspotItem{1, 0, 0, 5, 5};
    point->positions.append(other);
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(point->positions.size(), 1);
    QCOMPARE(point->positions[0]->column, 1);

    editor.dialog->accept();
    const QString text = hotspotsText(editor.project.get());
    // Only the column 1 placement is saved, with the new title.
    QVERIFY2(text.contains(QStringLiteral("<hotspot><type>point</type><id>Point01</id><title>Knob</title>"
                                          "<pointitem><column>1</column><row>0</row><state>0</state>"
                                          "<xpos>5</xpos><ypos>5</ypos></pointitem></hotspot>")),
             qPrintable(text));
}

void tst_DialogObjectHotspot::polygonDrawnEditedAndReused()
{
    Editor editor(3, 1, 1);
    editor.dialog->slotTimer();
    editor.dialog->slotZoom100();
    HotspotImageWidget *view = editor.dialog->view();
    const QPoint origin(ImageWidget::margin, ImageWidget::margin);
    editor.child<QToolButton>("addPoly")->click();
    BwPolyHotspot *poly = editor.dialog->currentPolyHotspot();
    QVERIFY(poly);

    // A double-click starts the polygon and each click adds a vertex.
    QTest::mouseDClick(view, Qt::LeftButton, {}, origin + QPoint(10, 10));
    for (const QPoint &p : {QPoint(60, 10), QPoint(60, 50), QPoint(10, 50)})
        QTest::mouseClick(view, Qt::LeftButton, {}, origin + p);
    // A click one pixel from the first vertex closes the polygon without adding a vertex, leaving
    // four.
    QTest::mouseClick(view, Qt::LeftButton, {}, origin + QPoint(11, 11));  // first vertex closes
    QCOMPARE(poly->items.size(), 1);
    QCOMPARE(poly->items[0]->polygons.size(), 1);
    QCOMPARE(*poly->items[0]->polygons[0],
             QPolygon({QPoint(10, 10), QPoint(60, 10), QPoint(60, 50), QPoint(10, 50)}));

    // A click on an edge inserts a vertex; a right click on a vertex removes it.
    QTest::mouseClick(view, Qt::LeftButton, {}, origin + QPoint(35, 10));
    QCOMPARE(poly->items[0]->polygons[0]->size(), 5);
    QCOMPARE(poly->items[0]->polygons[0]->at(1), QPoint(35, 10));
    QTest::mouseClick(view, Qt::RightButton, {}, origin + QPoint(35, 10));
    QCOMPARE(poly->items[0]->polygons[0]->size(), 4);

    // A polygon of two points is dropped when drawing ends.
    QTest::mouseDClick(view, Qt::LeftButton, {}, origin + QPoint(80, 70));
    QTest::mouseClick(view, Qt::LeftButton, {}, origin + QPoint(100, 70));
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(poly->items[0]->polygons.size(), 1);

    // Reused in all columns, it is picked on the next column too.
    poly->reuseColumn = true;
    editor.dialog->view()->setCurrentPolyHotspot(nullptr);
    // A relative step: column 0 plus 1.
    editor.dialog->slotColumnChanged(1);
    editor.dialog->slotTimer();
    QCOMPARE(view->currentColumn(), 1);
    // (30,30) lies inside the polygon drawn on column 0.
    QTest::mouseClick(view, Qt::LeftButton, {}, origin + QPoint(30, 30));
    QCOMPARE(editor.dialog->currentPolyHotspot(), poly);

    editor.dialog->accept();
    const QString text = hotspotsText(editor.project.get());
    // The polygon stays stored on column 0 and is marked as reused across columns.
    QVERIFY2(text.contains(QStringLiteral("<type>poly</type><id>Poly01</id><reusecolumn>1</reusecolumn>"
                                          "<reuserow>0</reuserow><reusestate>0</reusestate>"
                                          "<polyitem><column>0</column><row>0</row><state>0</state>"
                                          "<polygons>(10,10)(60,10)(60,50)(10,50)</polygons></polyitem>")),
             qPrintable(text));
}

// Markers and polygons of the current picture are drawn where they are:
// the current hotspot red, the others blue.
void tst_DialogObjectHotspot::viewDrawsMarkersAndPolygons()
{
    // A on column 0 at (30,30); B at (90,30) on column 0 and at (60,8) on column 1; polygon C from
    // (10,50) to (110,85).
    Editor editor(2, 1, 1,
                  "<hotspots><hotspot><type>point</type><id>A</id>"
                  "<pointitem><xpos>30</xpos><ypos>30</ypos></pointitem></hotspot>"
                  "<hotspot><type>point</type><id>B</id>"
                  "<pointitem><xpos>90</xpos><ypos>30</ypos></pointitem>"
                  "<pointitem><column>1</column><xpos>60</xpos><ypos>8</ypos></pointitem></hotspot>"
                  "<hotspot><type>poly</type><id>C</id>"
                  "<polyitem><polygons>(10,50)(110,50)(110,85)(10,85)</polygons></polyitem></hotspot></hotspots>",
                  QSize(120, 90));
    editor.dialog->slotTimer();
    editor.dialog->slotZoom100();
    HotspotImageWidget *view = editor.dialog->view();
    // Making A current is what should draw it red and the others blue.
    view->setCurrentPointHotspot(editor.dialog->records().points[0]);
    view->resize(200, 150);
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin(ImageWidget::margin, ImageWidget::margin);
    // Count the pixels of a colour family in the 32 x 32 box of a marker.
    auto count = [&](const QPoint &picture, auto wanted) {
        int n = 0;
        for (int y = -16; y < 16; ++y)
            for (int x = -16; x < 16; ++x) {
                const QPoint p = origin + picture + QPoint(x, y);
                if (shot.rect().contains(p) && wanted(QColor(shot.pixel(p))))
                    ++n;
            }
        return n;
    };
    // Loose colour families, so anti-aliasing and tinting still count.
    auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 100 && c.blue() < 100; };
    auto blue = [](const QColor &c) { return c.blue() > 180 && c.red() < 100; };
    QVERIFY(count(QPoint(30, 30), red) > 20);
    QVERIFY(count(QPoint(30, 30), blue) == 0);
    QVERIFY(count(QPoint(90, 30), blue) > 20);
    QVERIFY(count(QPoint(60, 8), blue) == 0);  // that placement is on column 1
    // Inside the polygon: the picture tinted with the unselected blue.
    const QColor inside(shot.pixel(origin + QPoint(60, 75)));
    const QColor plain(shot.pixel(origin + QPoint(60, 20)));
    // (60,75) lies inside C and (60,20) outside any hotspot, so only the tint separates them.
    QVERIFY2(inside.blue() > plain.blue() + 40, qPrintable(inside.name() + plain.name()));
}

void tst_DialogObjectHotspot::droppedNodeLinkBecomesPointHotspot()
{
    Editor editor(2, 1, 1);
    editor.dialog->slotTimer();
    editor.dialog->slotZoom100();
    HotspotImageWidget *view = editor.dialog->view();
    const QPoint origin(ImageWidget::margin, ImageWidget::margin);
    // The drag enter must be accepted, or the view would never see the drop.
    auto drop = [&](const QPoint &at) {
        QMimeData data;
        // The node id is in braces and the title holds an escaped ampersand.
        data.setData(QStringLiteral("skyloom/node_details"),
                     "<node nodeId=\"{node7}\"><title>Hall &amp; stairs</title></node>");
        QDragEnterEvent enter(origin + at, Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent event(QPointF(origin + at), Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    drop(QPoint(30, 40));
    QCOMPARE(editor.dialog->records().points.size(), 1);
    BwPointHotspot *point = editor.dialog->currentPointHotspot();
    QVERIFY(point);
    // The id drops the braces, the URL keeps them, the skin id is panorama and the title is
    // unescaped.
    QCOMPARE(point->id, QStringLiteral("node7"));
    QCOMPARE(point->url, QStringLiteral("{node7}"));
    QCOMPARE(point->skinId, QStringLiteral("panorama"));
    QCOMPARE(point->title, QStringLiteral("Hall & stairs"));
    QCOMPARE(editor.child<QLineEdit>("title")->text(), QStringLiteral("Hall & stairs"));
    QCOMPARE(point->positions.size(), 1);

    // Dropping the same node again only moves its placement.
    point->title = QStringLiteral("kept");
    drop(QPoint(50, 60));
    QCOMPARE(editor.dialog->records().points.size(), 1);
    QCOMPARE(point->title, QStringLiteral("kept"));
    QCOMPARE(point->positions.size(), 1);
    QCOMPARE(QPoint(point->positions[0]->xPos, point->positions[0]->yPos), QPoint(50, 60));

    // Other data is refused.
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QDragEnterEvent enter(origin, Qt::LinkAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &enter);
    QVERIFY(!enter.isAccepted());
}

void tst_DialogObjectHotspot::duplicateIdRefused()
{
    Editor editor(1, 1, 1,
                  "<hotspots><hotspot><type>point</type><id>Poly01</id></hotspot>"
                  "<hotspot><type>point</type><id>Point02</id></hotspot></hotspots>");
    editor.dialog->addPolyHSClicked();
    QCOMPARE(editor.dialog->currentPolyHotspot()->id, QStringLiteral("Poly01"));
    editor.dialog->addPointHSClicked();
    BwPointHotspot *point = editor.dialog->currentPointHotspot();
    // Only Point02 is taken, so the new point takes Point01.
    QCOMPARE(point->id, QStringLiteral("Point01"));
    auto *id = editor.child<QLineEdit>("id");
    // A taken id and an empty one are each refused the same way: the field goes back, the record
    // keeps its id, and one message is shown, two in all.
    for (const QString &text : {QStringLiteral("Point02"), QString()}) {
        id->setText(text);
        editor.dialog->checkId();
        editor.dialog->updatePointUIToData();
        QCOMPARE(id->text(), QStringLiteral("Point01"));
        QCOMPARE(point->id, QStringLiteral("Point01"));
    }
    QCOMPARE(editor.prompts.texts, QStringList(2, QStringLiteral("The hotspot id must be unique and not empty!")));
}

// Rows 0 and 1 are points A and B, rows 2 and 3 polygons C and D; the last column is the ids
// expected in the saved config.
void tst_DialogObjectHotspot::tableRefusesTakenId_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("refused");
    QTest::newRow("another point's") << 1 << "A" << QStringList{"A", "B", "C", "D"} << true;
    QTest::newRow("another polygon's") << 3 << "C" << QStringList{"A", "B", "C", "D"} << true;
    QTest::newRow("empty") << 0 << "" << QStringList{"A", "B", "C", "D"} << true;
    // A polygon's id on a point is accepted, leaving two hotspots named C.
    QTest::newRow("a polygon's on a point") << 1 << "C" << QStringList{"A", "C", "C", "D"} << false;
    QTest::newRow("free") << 0 << "Lid" << QStringList{"Lid", "B", "C", "D"} << false;
}

// An id typed into the "Hotspot List" table is refused as the ID field
// refuses it: the cell keeps the old id and OK writes no duplicate.
void tst_DialogObjectHotspot::tableRefusesTakenId()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, ids);
    QFETCH(bool, refused);
    Editor editor(1, 1, 1,
                  "<hotspots><enabled>1</enabled>"
                  "<hotspot><type>point</type><id>A</id></hotspot><hotspot><type>point</type><id>B</id></hotspot>"
                  "<hotspot><type>poly</type><id>C</id></hotspot><hotspot><type>poly</type><id>D</id></hotspot>"
                  "</hotspots>");
    // The edit goes through real clicks in the table, so the dialog must be shown and exposed
    // first.
    editor.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.dialog));
    auto *table = editor.child<QTableView>("hotspotTable");
    QTabBar *tabs = editor.dialog->findChild<QTabWidget *>()->tabBar();
    // The tab is found by its text and clicked like a user would.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == QLatin1String("Hotspot List"))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    }
    QTRY_VERIFY(table->isVisible());
    // Column 1 holds the id.
    const QModelIndex cell = table->model()->index(row, 1);
    const QString old = cell.data(Qt::EditRole).toString();
    const QPoint centre = table->visualRect(cell).center();
    // The first click selects the cell and the double-click opens its editor, a line edit inside
    // the viewport.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    // The editor field is deleted once it closes, so it is held by a QPointer.
    QPointer<QLineEdit> field;
    QTRY_VERIFY((field = table->viewport()->findChild<QLineEdit *>()) && field->isVisible());
    field->selectAll();
    // Select all then Delete leaves the id empty.
    if (typed.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);

    // The table takes the edit once the field has closed.
    QTRY_VERIFY(!field || !field->isVisible());
    QCOMPARE(editor.prompts.texts,
             refused ? QStringList{QStringLiteral("The hotspot id must be unique and not empty!")} : QStringList());
    QCOMPARE(cell.data(Qt::EditRole).toString(), refused ? old : typed);
    // OK is clicked through the button box, as a user would.
    QTest::mouseClick(editor.dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QStringList written;
    // Ids in the order the config holds them.
    for (const SfgConfigObjectHotspotItem *hotspot : editor.project->config->hotspots->items)
        written << hotspot->id();
    QCOMPARE(written, ids);
}

void tst_DialogObjectHotspot::tableDeletesSelectedRows()
{
    // Two points, one polygon and areas 3 and 7; the model has a row for each.
    Editor editor(1, 1, 1,
                  "<hotspots><enabled>1</enabled>"
                  "<hotspot><type>point</type><id>A</id></hotspot><hotspot><type>point</type><id>B</id></hotspot>"
                  "<hotspot><type>poly</type><id>C</id></hotspot>"
                  "<hotspot><id>3</id></hotspot><hotspot><id>7</id></hotspot></hotspots>");
    HotspotModel *model = editor.dialog->model();
    QCOMPARE(model->rowCount(), 5);
    auto *table = editor.child<QTableView>("hotspotTable");
    auto *list = editor.dialog->findChild<QListWidget *>(QStringLiteral("hotspotList"));
    // The list holds only the points and the polygon.
    QCOMPARE(list->count(), 3);
    list->setCurrentRow(0);
    QCOMPARE(editor.dialog->currentPointHotspot()->id, QStringLiteral("A"));
    // Rows 0 to 2 are A, B and C and row 4 is area 7, so only area 3 should remain.
    for (int row : {0, 1, 2, 4})
        table->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(editor.child<QToolButton>("deleteSelected")->isEnabled());
    // No to the question deletes nothing; Yes deletes all selected rows.
    editor.prompts.answer = QMessageBox::No;
    editor.dialog->deleteHotspots();
    QCOMPARE(model->rowCount(), 5);
    editor.prompts.answer = QMessageBox::Yes;
    editor.dialog->deleteHotspots();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("Hotspot 3"));
    QCOMPARE(list->count(), 0);
    // The deleted point A was current, so no point is current any more.
    QVERIFY(!editor.dialog->currentPointHotspot());
}

void tst_DialogObjectHotspot::pointZoomSteps_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("fitted");
    // The small picture fits at the largest step and the very wide one at the smallest.
    QTest::newRow("small picture") << QSize(20, 10) << "400%";
    QTest::newRow("wide picture") << QSize(8000, 60) << "10%";
}

// The first load fits the picture; zooming stops at both ends of the box.
void tst_DialogObjectHotspot::pointZoomSteps()
{
    QFETCH(QSize, picture);
    QFETCH(QString, fitted);
    Editor editor(1, 1, 1, QByteArray(), picture);
    editor.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.dialog));
    editor.dialog->slotTimer();
    auto *zoom = editor.child<QComboBox>("pointZoom");
    QCOMPARE(zoom->currentText(), fitted);
    // Twelve steps are more than the box holds, so zooming must stop at 400% and a factor of 4.
    for (int i = 0; i < 12; ++i)
        editor.dialog->slotZoomIn();
    QCOMPARE(zoom->currentText(), QStringLiteral("400%"));
    QCOMPARE(editor.dialog->viewer()->zoom(), 4.0f);
    for (int i = 0; i < 12; ++i)
        editor.dialog->slotZoomOut();
    QCOMPARE(zoom->currentText(), QStringLiteral("10%"));
    editor.dialog->slotZoom100();
    QCOMPARE(editor.dialog->viewer()->zoom(), 1.0f);
}

// A tall picture opens at the largest step that fits the painter's height.
void tst_DialogObjectHotspot::firstAreaZoomFitsHeight()
{
    Editor editor(1, 1, 1, "<hotspots><enabled>1</enabled></hotspots>", QSize(60, 3000));
    auto *zoom = editor.child<QComboBox>("areaZoom");
    // The item data is the scale factor.
    const float factor = zoom->currentData().toFloat();
    const int available = editor.dialog->findChild<QScrollArea *>()->height();
    QVERIFY(factor * 3000 <= available);
    // Either the chosen step is the last one, or the next larger step would be taller than the
    // space.
    QVERIFY(zoom->currentIndex() == zoom->count() - 1 || zoom->itemData(zoom->currentIndex() + 1).toFloat() * 3000 > available);
    // The painter is sized to the scaled picture, rounded up.
    QCOMPARE(editor.dialog->painter()->height(), int(std::ceil(3000 * factor)));
}

void tst_DialogObjectHotspot::gridStepsWrap()
{
    // Three columns and two rows.
    Editor editor(3, 2, 1, QByteArray(), QSize(16, 16));
    QVERIFY(!editor.dialog->findChild<QSpinBox *>(QStringLiteral("state")));  // one state
    auto *column = editor.child<QSpinBox>("column");
    // Stepping left from column 0 wraps to 2, and stepping right from 2 wraps to 0.
    editor.dialog->slotColumnChanged(-1);
    QCOMPARE(column->value(), 2);
    editor.dialog->slotColumnChanged(1);
    QCOMPARE(column->value(), 0);
    editor.dialog->slotRowChanged(1);
    // Runs the pending update so the view shows the new row.
    editor.dialog->slotTimer();
    QCOMPARE(editor.dialog->view()->currentRow(), 1);
    editor.dialog->slotStateChanged(1);  // no state box: nothing happens
    editor.dialog->slotTimer();
    QCOMPARE(editor.dialog->view()->currentState(), 0);
    QCOMPARE(editor.dialog->view()->currentColumn(), 0);
    QCOMPARE(editor.dialog->view()->currentRow(), 1);
    QCOMPARE(column->value(), 0);
}

// Each way of leaving the editor but OK, with and without edits: an edit
// that OK would write is asked about (Save writes it as OK does, Discard
// leaves the project as it was, Cancel keeps the editor open); Enter never
// closes the editor.
void tst_DialogObjectHotspot::closingAsksAboutUnconfirmedEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("written");

    // Stored as ints, since the answer column is an int.
    const int save = QMessageBox::Save, discard = QMessageBox::Discard, cancel = QMessageBox::Cancel;
    QTest::newRow("nothing edited, Escape") << "none" << "Escape" << cancel << false << false << false;
    QTest::newRow("nothing edited, window close") << "none" << "close" << cancel << false << false << false;
    QTest::newRow("point added, Cancel button, Discard") << "point" << "Cancel" << discard << true << false << false;
    QTest::newRow("point added, Escape, Save") << "point" << "Escape" << save << true << false << true;
    QTest::newRow("point added, Escape, Cancel") << "point" << "Escape" << cancel << true << true << false;
    QTest::newRow("area title typed, window close, Save") << "title" << "close" << save << true << false << true;
    QTest::newRow("area title typed, window close, Cancel") << "title" << "close" << cancel << true << true << false;
    QTest::newRow("mask painted, Escape, Save") << "mask" << "Escape" << save << true << false << true;
    QTest::newRow("mask painted, Escape, Discard") << "mask" << "Escape" << discard << true << false << false;
    QTest::newRow("point added, Enter") << "point" << "Enter" << cancel << false << true << false;
}

void tst_DialogObjectHotspot::closingAsksAboutUnconfirmedEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, way);
    QFETCH(int, answer);

    // Area 2 exists with a title, so both the title and the mask edits have an area to work on.
    const QByteArray hotspots = "<hotspots><enabled>1</enabled><hotspot><id>2</id><title>t</title></hotspot></hotspots>";
    Editor editor(2, 1, 1, hotspots);
    // Closing deletes the dialog on its own; the QPointer below sees when that happened.
    editor.dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<DialogObjectHotspot> dialog = editor.dialog;
    const QString before = hotspotsText(editor.project.get());
    QStringList questions;
    // Records each question's title and answers with the row's button.
    appPrompts().question = [&](QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        questions << title;
        return QMessageBox::StandardButton(answer);
    };
    editor.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.dialog));
    // The key clicks go to the active window, so the dialog is activated until it is.
    QTRY_VERIFY([&] {
        editor.dialog->activateWindow();
        return editor.dialog->isActiveWindow();
    }());

    // Makes area 2 current so the typed title and the painted mask belong to it.
    if (edit != QLatin1String("point"))
        editor.dialog->setActiveHotspot(2);
    if (edit == QLatin1String("point")) {
        editor.dialog->addPointHSClicked();
    } else if (edit == QLatin1String("title")) {
        QLineEdit *title = editor.child<QLineEdit>("areaTitle");
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("Lid"));
    } else if (edit == QLatin1String("mask")) {
        editor.chooseTool(PaintToolRect);
        editor.dialog->cbZoomChanged(9);  // 100%
        editor.drag(QPoint(10, 10), QPoint(30, 20));
    }

    // Keys go where a user's would, to the focused widget, or else the dialog.
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : editor.dialog;
    if (way == QLatin1String("Escape"))
        QTest::keyClick(keys, Qt::Key_Escape);
    else if (way == QLatin1String("Enter"))
        QTest::keyClick(keys, Qt::Key_Return);
    else if (way == QLatin1String("close"))
        editor.dialog->close();
    else
        editor.dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();

    // QTEST compares with the row's "asked" column.
    QTEST(!questions.isEmpty(), "asked");
    QVERIFY(questions.size() <= 1);
    if (!questions.isEmpty())
        QCOMPARE(questions.first(), QStringLiteral("Hotspots"));
    QTEST(editor.dialog->isVisible(), "open");
    QFETCH(bool, written);
    // A painted mask shows up only as a staged mask; the other edits show in the hotspots text.
    if (edit == QLatin1String("mask"))
        QCOMPARE(!editor.project->stagedHotspotMask(editor.maskName(0)).isNull(), written);
    else
        QCOMPARE(hotspotsText(editor.project.get()) != before, written);
    // The closed editor goes once the events have run.
    const bool open = editor.dialog->isVisible();
    // A closed dialog is deleted later by the event loop; once the QPointer is null the Editor's
    // pointer is cleared so its destructor deletes nothing twice.
    if (!open) {
        QTRY_VERIFY(!dialog);
        editor.dialog = nullptr;
    }
}

// The crop is the whole picture while the editor shows it; the editor edits
// no crop, so closing it leaves the project's crop as it was.
void tst_DialogObjectHotspot::cropWithoutSizeIsSetOnOpen()
{
    Editor editor(1, 1, 1, QByteArray(), QSize(64, 48));
    const QString before = editor.project->saveConfigToString();
    // Runs the pending update; afterwards the crop must be the whole 64 x 48 picture.
    editor.dialog->slotTimer();
    const SfgConfigObjectCrop *crop = editor.project->config->imageProcessing->crop;
    QCOMPARE(QSize(crop->width(), crop->height()), QSize(64, 48));
    editor.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.dialog));
    // Nothing was edited, so Escape closes without asking.
    QTest::keyClick(editor.dialog, Qt::Key_Escape);
    QTRY_VERIFY(!editor.dialog->isVisible());
    // The whole config text is compared, so any other change left behind by the editor also fails
    // here.
    QCOMPARE(editor.project->saveConfigToString(), before);
}

// QTEST_MAIN creates the QApplication that widgets need; the moc include is required because the
// test class is declared in this source file.
QTEST_MAIN(tst_DialogObjectHotspot)
#include "tst_dialogobjecthotspot.moc"
