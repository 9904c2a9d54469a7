/*
 * Qt Test suite for the skin editor window, driven mostly through EditorDriver. Each test builds
 * fresh windows and acts as a user would, with actions, mouse events, key clicks and file drops.
 * It then checks the model, the selection and the undo stack, usually undoing once to see the
 * earlier state come back. Dialogs are replaced by assigning lambdas to appPrompts() and restored
 * by assigning a default AppPrompts. The backup tests share the editor's backup folder, which
 * backupFolderWith seeds with older files. For the two-process case the suite starts this same
 * executable with --backup-on-request as children, a mode main picks before any test runs.
 */
#include "pngdata.h"
#include "editordriver.h"
#include "filesizelimit.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/zipfile.h"

#include "skineditor/window/floatingdialog.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementimage.h"
#include "skin/skinelementresizable.h"
#include "skin/skinelementtext.h"

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <iostream>
#include <memory>
#include <string>

namespace {

QRect box(SkinElement *e)
{
    return QRect(e->x(), e->y(), e->w(), e->h());
}

// Drops the files on a widget at a point.
void dropFiles(QWidget *w, QPoint p, const QStringList &files)
{
    // The mime data lives on the stack; both events use it only while sendEvent runs.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls << QUrl::fromLocalFile(f);
    data.setUrls(urls);
    QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // Checks that the widget accepts file URLs before the drop itself is sent.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(qRgb(30, 120, 200));
    const QString path = dir.filePath(name);
    // QImage::save picks the format from the file's suffix.
    image.save(path);
    return path;
}

} // namespace

class TestDialogSkin2 : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void createWithTools_data();
    void createWithTools();
    void uniqueIds();
    void selectByClickControlAndBand();
    void moveAndUndo();
    void moveWithShiftStaysOnOneAxis();
    void resizeByHandle_data();
    void resizeByHandle();
    void snapToGrid();
    void snapToGuides();
    void keysMoveAndDelete();
    void alignAndDistribute_data();
    void alignAndDistribute();
    void groupIntoContainer();
    void lockAndHide();
    void copyPasteBetweenWindows();
    void pasteTextMakesTextElement();
    void droppedPicturesShareParent();
    void droppedSounds();
    void treeDragRearranges();
    void treeToggles();
    void defaultLoadingBarIsOneStep();
    void failedLoadOrSaveKeepsSkinAndHistory();
    void openDamagedSkinSaysWhy_data();
    void openDamagedSkinSaysWhy();
    void saveMarksCleanAndTitle();
    void zoomAndPlayerSize();
    void floatingTreeDocksBack();
    void closeEmitsAccepted();
    void closeFromFileMenu();
    void altTabTogglesProperties();
    void singleMoveActsOnSelectedElement();
    void convertKeepsButtonLooks();
    void backupsKeepFiveAcrossRunsAndWindows_data();
    void backupsKeepFiveAcrossRunsAndWindows();
    void backupsOfOneSecondAndUnchangedSkins();
    void backupTakesOnlyAFreeName();
    void backupsGoByTheDateInTheirNames();
    void backupsOfTwoProcessesAtOnceKeepFive();
    void cleanupTestCase();
};

// A new window has the Select tool checked. With nothing selected, Cut and Lock are disabled while
// Paste is enabled. The canvas is 640 x 480 inside a 1200 x 800 window.
void TestDialogSkin2::startState()
{
    EditorDriver d;
    QCOMPARE(d.window->windowTitle(), QString("Skin Editor"));
    QVERIFY(d.action("&Select")->isChecked());
    QCOMPARE(d.canvas()->tool(), SkinEditor2::ToolSelect);
    QVERIFY(!d.action("Cut")->isEnabled());
    QVERIFY(!d.action("Lock in Editor")->isEnabled());
    QVERIFY(d.action("Paste")->isEnabled());
    QCOMPARE(d.canvas()->size(), QSize(640, 480));
    QCOMPARE(d.window->size(), QSize(1200, 800));
}

void TestDialogSkin2::createWithTools_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRect>("expected");
    // Corners are inclusive, so (10, 20) to (109, 59) is exactly 100 x 40.
    QTest::newRow("rectangle") << "&Rectangle" << QRect(QPoint(10, 20), QPoint(109, 59)) << "Rectangle 1" << QRect(10, 20, 100, 40);
    // A 1 x 1 rect makes a drag with no movement. The tool then uses its own size: 100 x 20 for
    // text and 5 x 5 for a hotspot.
    QTest::newRow("text click") << "&Text" << QRect(30, 40, 1, 1) << "Text 1" << QRect(30, 40, 100, 20);
    QTest::newRow("container") << "C&ontainer" << QRect(QPoint(5, 5), QPoint(204, 104)) << "Container 1" << QRect(5, 5, 200, 100);
    QTest::newRow("hotspot") << "&Hotspot" << QRect(300, 200, 1, 1) << "Hotspot 1" << QRect(300, 200, 5, 5);
    // A drag only 3 pixels wide keeps the default width of 100, while the height of 50 (50 to 99)
    // comes from the drag.
    QTest::newRow("narrow keeps width") << "&External" << QRect(QPoint(50, 50), QPoint(52, 99)) << "External 1" << QRect(50, 50, 100, 50);
}

// Each tool makes exactly one undo step. After undo no element remains and none is active. Redo
// puts the very same object back, and the tool returns to Select.
void TestDialogSkin2::createWithTools()
{
    QFETCH(QString, tool);
    QFETCH(QRect, drawn);
    QFETCH(QString, id);
    QFETCH(QRect, expected);
    EditorDriver d;
    SkinElement *e = d.draw(tool, drawn);
    QVERIFY(e);
    QCOMPARE(e->id, id);
    QCOMPARE(box(e), expected);
    QCOMPARE(d.model()->root->children, QVector<SkinElement *>{e});
    QVERIFY(d.action("&Select")->isChecked());
    QCOMPARE(d.stack()->count(), 1);
    d.stack()->undo();
    QVERIFY(d.model()->root->children.isEmpty());
    QVERIFY(!d.model()->activeElement());
    d.stack()->redo();
    QCOMPARE(d.model()->root->children.value(0), e);
}

void TestDialogSkin2::uniqueIds()
{
    EditorDriver d;
    SkinElement *first = d.draw("&Rectangle", QRect(10, 10, 1, 1));
    d.window->deselect();
    // The id is set straight on the element, outside any command, so numbers 1 and 3 are in use.
    d.draw("&Rectangle", QRect(10, 100, 1, 1))->id = "Rectangle 3";
    d.window->deselect();
    // Numbering takes the lowest free number: with 1 and 3 taken the next is 2.
    QCOMPARE(d.draw("&Rectangle", QRect(10, 200, 1, 1))->id, QString("Rectangle 2"));
    d.window->deselect();
    d.model()->selectElement(first);
    d.window->slotDeleteSelectedElements();
    // After Rectangle 1 is deleted, its number is free again and reused.
    QCOMPARE(d.draw("&Rectangle", QRect(10, 300, 1, 1))->id, QString("Rectangle 1"));
}

void TestDialogSkin2::selectByClickControlAndBand()
{
    EditorDriver d;
    SkinElement *a = d.draw("&Rectangle", QRect(QPoint(10, 10), QPoint(59, 29)));
    SkinElement *b = d.draw("&Rectangle", QRect(QPoint(100, 10), QPoint(149, 29)));
    SkinElement *c = d.draw("&Rectangle", QRect(QPoint(200, 100), QPoint(249, 119)));
    EditorDriver::click(d.canvas(), QPoint(20, 20));
    QCOMPARE(d.model()->selection(), QList<SkinElement *>{a});
    QCOMPARE(d.model()->activeElement(), a);
    // Control-click adds to the selection in click order. Control-clicking a selected element
    // removes it, and the remaining element becomes active.
    EditorDriver::click(d.canvas(), QPoint(120, 20), Qt::ControlModifier);
    QCOMPARE(d.model()->selection(), (QList<SkinElement *>{a, b}));
    QVERIFY(d.action("Cut")->isEnabled());
    EditorDriver::click(d.canvas(), QPoint(20, 20), Qt::ControlModifier);
    QCOMPARE(d.model()->selection(), QList<SkinElement *>{b});
    QCOMPARE(d.model()->activeElement(), b);

    // A drag from empty canvas at (90, 5) to (300, 110) draws a band. b (100..149, 10..29) and c
    // (200..249, 100..119) fall inside it, and the band replaces the selection.
    EditorDriver::drag(d.canvas(), QPoint(90, 5), QPoint(300, 110));
    QCOMPARE(d.model()->selection(), (QList<SkinElement *>{b, c}));
    // A click on empty canvas clears the selection and the active element.
    EditorDriver::click(d.canvas(), QPoint(400, 400));
    QVERIFY(d.model()->selection().isEmpty());
    QVERIFY(!d.model()->activeElement());
}

void TestDialogSkin2::moveAndUndo()
{
    EditorDriver d;
    SkinElement *a = d.draw("&Rectangle", QRect(QPoint(10, 10), QPoint(59, 29)));
    SkinElement *b = d.draw("&Rectangle", QRect(QPoint(100, 10), QPoint(149, 29)));
    EditorDriver::click(d.canvas(), QPoint(20, 20));
    EditorDriver::click(d.canvas(), QPoint(120, 20), Qt::ControlModifier);
    // Dragging one selected element moves every selected one by the same offset, (25, 40): a goes
    // from x 10 to 35 and b from y 10 to 50. Both moves form one "Move Elements" step.
    EditorDriver::drag(d.canvas(), QPoint(20, 20), QPoint(45, 60));
    QCOMPARE(a->x(), 35);
    QCOMPARE(b->y(), 50);
    QCOMPARE(d.stack()->undoText(), QString("Move Elements"));
    d.stack()->undo();
    QCOMPARE(QPoint(a->x(), a->y()), QPoint(10, 10));
    QCOMPARE(QPoint(b->x(), b->y()), QPoint(100, 10));
}

void TestDialogSkin2::moveWithShiftStaysOnOneAxis()
{
    EditorDriver d;
    SkinElement *a = d.draw("&Rectangle", QRect(QPoint(10, 10), QPoint(59, 29)));
    // With Shift, the offset (30, 5) is applied only along x, so x goes from 10 to 40 and y stays
    // at 10. The step names the single element.
    EditorDriver::drag(d.canvas(), QPoint(20, 20), QPoint(50, 25), Qt::ShiftModifier);
    QCOMPARE(QPoint(a->x(), a->y()), QPoint(40, 10));
    QCOMPARE(d.stack()->undoText(), QString("Move Element \"Rectangle 1\""));
}

void TestDialogSkin2::resizeByHandle_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");
    // A 100 x 50 rectangle at (100, 100).
    QTest::newRow("bottom right shrinks to minimum") << QPoint(202, 152) << QPoint(-200, -200) << 0 << QRect(100, 100, 10, 10);
    // Moving the top-left handle right by 200 would cross the right edge at 200. The left edge
    // stops 10 short of it, giving x 190 and width 10, and the height stays 50.
    QTest::newRow("top left keeps right edge") << QPoint(98, 98) << QPoint(200, 0) << 0 << QRect(190, 100, 10, 50);
    // (100, 125) lies on the left edge line away from any handle, so only that edge moves: x 80,
    // width 120.
    QTest::newRow("left edge line") << QPoint(100, 125) << QPoint(-20, 0) << 0 << QRect(80, 100, 120, 50);
    // With Shift the 2:1 proportion holds. Of the two factors, 1.4 across and 1.2 down, the
    // smaller one applies to both sides, giving 120 x 60.
    QTest::newRow("shift keeps proportion") << QPoint(202, 152) << QPoint(40, 10) << int(Qt::ShiftModifier) << QRect(100, 100, 120, 60);
}

void TestDialogSkin2::resizeByHandle()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, by);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);
    EditorDriver d;
    // This QRect drags from (100, 100) to (199, 149), which gives the 100 x 50 starting rectangle.
    SkinElement *r = d.draw("&Rectangle", QRect(100, 100, 100, 50));
    QCOMPARE(box(r), QRect(100, 100, 100, 50));
    // The modifiers are stored as int in the data column and cast back here.
    EditorDriver::drag(d.canvas(), grab, grab + by, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box(r), expected);
    d.stack()->undo();
    QCOMPARE(box(r), QRect(100, 100, 100, 50));
}

void TestDialogSkin2::snapToGrid()
{
    EditorDriver d;
    // Sets a grid step of 10 as a skin setting; the action then turns snapping on.
    d.window->slotModifySkinSettings(10, SkinPropertyIds::CanvasGrid);
    d.action("Snap to Grid")->trigger();
    // Worked values at step 10: 15 gives 10, 16 gives 20 and -16 gives -10.
    QCOMPARE(d.canvas()->roundToGrid(15), 10);
    QCOMPARE(d.canvas()->roundToGrid(16), 20);
    QCOMPARE(d.canvas()->roundToGrid(-16), -10);
    SkinElement *r = d.draw("&Rectangle", QRect(QPoint(0, 0), QPoint(50, 30)));
    // The drag from (0, 0) to (50, 30) still makes 51 x 31, so newly drawn sizes are not rounded
    // to the grid.
    QCOMPARE(box(r), QRect(0, 0, 51, 31));
    // Control held while dragging turns snapping off.
    EditorDriver::send(d.canvas(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton, {});
    EditorDriver::send(d.canvas(), QEvent::MouseMove, QPoint(23, 10), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    EditorDriver::send(d.canvas(), QEvent::MouseButtonRelease, QPoint(23, 10), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    QCOMPARE(r->x(), 13);
    // A plain move of 16 from x 13 would land on 29; with snapping the element ends on the grid at
    // 30.
    EditorDriver::drag(d.canvas(), QPoint(20, 10), QPoint(36, 10));
    QCOMPARE(r->x(), 30);
}

void TestDialogSkin2::snapToGuides()
{
    EditorDriver d;
    d.action("Snap to Guides")->trigger();
    SkinElement *fixed = d.draw("&Rectangle", QRect(QPoint(40, 300), QPoint(139, 319)));
    SkinElement *moved = d.draw("&Rectangle", QRect(QPoint(400, 100), QPoint(449, 119)));
    // Left edge dragged to 6 pixels right of the other's right edge (140).
    EditorDriver::drag(d.canvas(), QPoint(410, 110), QPoint(156, 110));
    QCOMPARE(moved->x(), 140);
    QVERIFY(d.canvas()->guides().isEmpty());
    Q_UNUSED(fixed);
}

void TestDialogSkin2::keysMoveAndDelete()
{
    EditorDriver d;
    SkinElement *r = d.draw("&Rectangle", QRect(50, 50, 1, 1));
    d.canvas()->setFocus();
    // Shift with an arrow moves 10 pixels and a plain arrow moves 1, taking (50, 50) to (60, 49).
    QTest::keyClick(d.canvas(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(d.canvas(), Qt::Key_Up);
    QCOMPARE(QPoint(r->x(), r->y()), QPoint(60, 49));
    // Delete removes the element and clears the selection. Undo brings back the same object.
    QTest::keyClick(d.canvas(), Qt::Key_Delete);
    QVERIFY(d.model()->root->children.isEmpty());
    QVERIFY(d.model()->selection().isEmpty());
    d.stack()->undo();
    QCOMPARE(d.model()->root->children.value(0), r);
}

void TestDialogSkin2::alignAndDistribute_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("expected");
    // The first element is active; widths 30.
    QTest::newRow("align left") << "Align Elements" << "Left Edges" << QList<int>{100, 10, 40} << QList<int>{100, 100, 100};
    // All widths are 30, so the right edges align at 130. The test subtracts 30 from each to get
    // lefts, giving 100 each.
    QTest::newRow("align right") << "Align Elements" << "Right Edges" << QList<int>{100, 10, 40} << QList<int>{100, 100, 100};
    // Distributing keeps the outermost lefts, 0 and 40, and spaces the rest evenly between them,
    // so the middle element goes to 20.
    QTest::newRow("distribute") << "Distribute Elements" << "Left Edges" << QList<int>{0, 10, 40} << QList<int>{0, 20, 40};
    // With two lefts equal at 40, the third element created is the one moved to 20, between 0 and
    // the other 40.
    QTest::newRow("distribute equal values") << "Distribute Elements" << "Left Edges" << QList<int>{0, 40, 40} << QList<int>{0, 40, 20};
    // Large coordinates give the same spacing: 12000, 12020, 12040.
    QTest::newRow("distribute far right") << "Distribute Elements" << "Left Edges" << QList<int>{12000, 12010, 12040} << QList<int>{12000, 12020, 12040};
}

void TestDialogSkin2::alignAndDistribute()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, expected);
    EditorDriver d;
    QList<SkinElement *> elements;
    for (int i = 0; i < lefts.size(); ++i) {
        // The elements are built and added to the root directly, outside the undo stack, so the
        // only undo step is the alignment.
        auto *e = new SkinElementRectangle(d.model());
        e->id = QString("e%1").arg(i);
        e->width = 30;
        e->relX = lefts.at(i);
        e->relY = 20 + 40 * i;
        d.model()->root->addElement(e);
        d.model()->selectElement(e);
        elements << e;
    }
    d.model()->setActiveElement(elements.first());
    // Called by hand so the window updates for a selection that was set on the model directly.
    d.window->slotSelectionChanged();
    QAction *action = nullptr;
    // Align and Distribute both have a "Left Edges" entry. The action is told apart by its window
    // parent and by the title of a menu it belongs to.
    for (QAction *a : d.window->findChildren<QAction *>()) {
        if (a->text() == entry && a->parent() == d.window && a->associatedObjects().size() > 0) {
            for (QObject *o : a->associatedObjects()) {
                if (auto *m = qobject_cast<QMenu *>(o); m && m->title() == menu)
                    action = a;
            }
        }
    }
    QVERIFY(action);
    action->trigger();
    QList<int> result;
    for (SkinElement *e : elements)
        result << (entry == "Right Edges" ? e->x() + e->w() - 30 : e->x());
    QCOMPARE(result, expected);
    // The undo step is named after the menu title.
    QCOMPARE(d.stack()->undoText(), menu);
    d.stack()->undo();
    for (int i = 0; i < lefts.size(); ++i)
        QCOMPARE(elements.at(i)->x(), lefts.at(i));
}

void TestDialogSkin2::groupIntoContainer()
{
    EditorDriver d;
    auto *outer = static_cast<SkinElementContainer *>(d.draw("C&ontainer", QRect(QPoint(0, 0), QPoint(299, 199))));
    SkinElement *a = d.draw("&Rectangle", QRect(QPoint(10, 10), QPoint(59, 29)));
    SkinElement *b = d.draw("&Rectangle", QRect(QPoint(100, 40), QPoint(129, 69)));
    // Both into the outer container, then wrapped.
    d.model()->selectElement(a);
    // a is added to a selection that already holds b, the element drawn last, so both move into
    // outer.
    d.window->slotRearrangeSelectedElements(outer, -1);
    QCOMPARE(a->parent, outer);
    QCOMPARE(b->parent, outer);
    d.model()->deselect();
    d.model()->selectElement(a);
    d.model()->selectElement(b);
    d.model()->setActiveElement(a);
    const int before = d.stack()->count();
    d.chooseTool("C&ontainer");
    // A click keeps the selection, which the container wraps.
    EditorDriver::click(d.canvas(), QPoint(400, 300));
    QCOMPARE(d.stack()->count(), before + 1);
    SkinElement *group = a->parent;
    QVERIFY(dynamic_cast<SkinElementContainer *>(group));
    QVERIFY(group != outer);
    QCOMPARE(group->parent, outer);
    // The new container is the bounding box of a (10, 10, 50 x 20) and b (100, 40, 30 x 30):
    // 10..129 across and 10..69 down, so 120 x 60. b's x() and y() stay (100, 40).
    QCOMPARE(box(group), QRect(10, 10, 120, 60));
    QCOMPARE(b->parent, group);
    QCOMPARE(QPoint(b->x(), b->y()), QPoint(100, 40));
    d.stack()->undo();
    QCOMPARE(a->parent, outer);
    QCOMPARE(b->parent, outer);
}

void TestDialogSkin2::lockAndHide()
{
    EditorDriver d;
    SkinElement *a = d.draw("&Rectangle", QRect(QPoint(10, 10), QPoint(59, 29)));
    // Locking is an undoable step and marks the skin modified.
    d.trigger("Lock in Editor");
    QVERIFY(a->guilock);
    QCOMPARE(d.stack()->count(), 1);
    QVERIFY(d.stack()->isClean() == false);
    d.window->deselect();
    // A click on a locked element does not select it.
    EditorDriver::click(d.canvas(), QPoint(20, 20));
    QVERIFY(d.model()->selection().isEmpty());
    d.model()->selectElement(a);
    d.model()->setActiveElement(a);
    // Unlock is enabled once the locked element is selected through the model.
    d.window->slotSelectionChanged();
    QCOMPARE(d.action("Unlock in Editor")->isEnabled(), true);
    d.trigger("Unlock in Editor");
    QVERIFY(!a->guilock);
    // guivisible is set straight on the element, outside any command. A hidden element is not
    // picked by a click either.
    a->guivisible = false;
    d.window->deselect();
    EditorDriver::click(d.canvas(), QPoint(20, 20));
    QVERIFY(d.model()->selection().isEmpty());
}

void TestDialogSkin2::copyPasteBetweenWindows()
{
    EditorDriver source;
    EditorDriver target;
    auto *image = new SkinElementImage(source.model());
    image->id = "logo";
    image->image = QImage(8, 6, QImage::Format_ARGB32);
    image->image.fill(qRgb(200, 50, 50));
    // The element gets an anchor and negative relative offsets, so the check below compares x()
    // and y() rather than relX and relY.
    image->anchor = 8;
    image->relX = -30;
    image->relY = -20;
    source.model()->root->addElement(image);
    source.model()->selectElement(image);
    source.model()->setActiveElement(image);
    source.window->copy();

    auto *frame = static_cast<SkinElementContainer *>(target.draw("C&ontainer", QRect(QPoint(100, 100), QPoint(399, 299))));
    // The paste goes into the container the target has active, the one just drawn. Afterwards that
    // container stays active, and both it and the pasted element are selected.
    target.window->paste();
    QCOMPARE(frame->children.size(), 1);
    auto *pasted = dynamic_cast<SkinElementImage *>(frame->children.first());
    QVERIFY(pasted);
    QCOMPARE(pasted->id, QString("logo"));
    // The pasted element keeps its place in x() and y() even though it now sits inside the
    // container at (100, 100).
    QCOMPARE(QPoint(pasted->x(), pasted->y()), QPoint(image->x(), image->y()));
    QCOMPARE(pasted->image.pixel(0, 0), image->image.pixel(0, 0));
    QCOMPARE(target.model()->activeElement(), frame);
    QCOMPARE(target.model()->selection(), (QList<SkinElement *>{frame, pasted}));
    target.stack()->undo();
    QVERIFY(frame->children.isEmpty());

    // Cut acts on the source's selection, still the image, and the undo text names the element.
    source.window->cut();
    QVERIFY(source.model()->root->children.isEmpty());
    QCOMPARE(source.stack()->undoText(), QString("Cut Element \"logo\""));
}

void TestDialogSkin2::pasteTextMakesTextElement()
{
    EditorDriver d;
    QApplication::clipboard()->setText("Hello");
    // Plain text on the clipboard becomes a new text element at the root, added in one undo step.
    d.window->paste();
    auto *text = dynamic_cast<SkinElementText *>(d.model()->root->children.value(0));
    QVERIFY(text);
    QCOMPARE(text->text, QString("Hello"));
    QCOMPARE(d.stack()->count(), 1);
    d.stack()->undo();
    QVERIFY(d.model()->root->children.isEmpty());
}

void TestDialogSkin2::droppedPicturesShareParent()
{
    EditorDriver d;
    QTemporaryDir dir;
    const QStringList files{writePicture(dir, "a.png", QSize(20, 10)), dir.filePath("missing.png"),
                            writePicture(dir, "c.PNG", QSize(6, 6))};
    // With the window's first combo box at index 1, the canvas point (100, 60) becomes skin
    // position (50, 30). The next picture goes 10 pixels further along each axis.
    d.window->findChild<QComboBox *>()->setCurrentIndex(1);
    dropFiles(d.canvas(), QPoint(100, 60), files);
    const QVector<SkinElement *> top = d.model()->root->children;
    // The missing file is skipped, leaving two elements. The second one is 6 pixels wide, its own
    // picture's width.
    QCOMPARE(top.size(), 2);
    QCOMPARE(QPoint(top.at(0)->x(), top.at(0)->y()), QPoint(50, 30));
    QCOMPARE(QPoint(top.at(1)->x(), top.at(1)->y()), QPoint(60, 40));
    QCOMPARE(top.at(1)->w(), 6);
    // Both dropped pictures end up selected.
    QCOMPARE(d.model()->selection().size(), 2);
}

void TestDialogSkin2::droppedSounds()
{
    EditorDriver d;
    QTemporaryDir dir;
    QStringList files;
    for (const char *name : {"click.mp3", "loop.mp3"}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each file holds its own name as bytes, so the stored mp3data can be compared with it.
        f.write(name);
        files << f.fileName();
    }
    dropFiles(d.canvas(), QPoint(10, 10), files);
    QCOMPARE(d.model()->sounds.size(), 2);
    // A sound's id is its file name without the suffix, and the sounds keep the drop order.
    QCOMPARE(d.model()->sounds.at(1)->id, QString("loop"));
    QCOMPARE(d.model()->sounds.at(0)->mp3data, QByteArray("click.mp3"));
    // Both sounds are added in one "Add Sounds" step.
    QCOMPARE(d.stack()->undoText(), QString("Add Sounds"));
    d.stack()->undo();
    QVERIFY(d.model()->sounds.isEmpty());
}

void TestDialogSkin2::treeDragRearranges()
{
    EditorDriver d;
    QList<SkinElement *> elements;
    for (const char *id : {"A", "B", "C", "D"}) {
        auto *e = new SkinElementRectangle(d.model());
        e->id = id;
        d.model()->root->addElement(e);
        elements << e;
    }
    // The model was changed directly, so changed is emitted by hand to make the tree rebuild.
    emit d.model()->changed();
    // Rows, topmost first: D, C, B, A.
    const int r = d.tree()->rowHeight();
    // The last child is shown at the top: row 0 holds D and row 3 holds A.
    QCOMPARE(d.tree()->findElement(0, r / 2), elements.at(3));
    // Select A and B in the tree, then drag them into the middle of D's row.
    EditorDriver::click(d.tree(), QPoint(100, 3 * r + r / 2));
    EditorDriver::click(d.tree(), QPoint(100, 2 * r + r / 2), Qt::ControlModifier);
    QCOMPARE(d.selectedIds(), (QStringList{"A", "B"}));
    // A drop on the middle of D's row puts both elements into D as its children, not beside it.
    EditorDriver::drag(d.tree(), QPoint(100, 2 * r + r / 2), QPoint(100, r / 2));
    QCOMPARE(elements.at(0)->parent, elements.at(3));
    QCOMPARE(elements.at(1)->parent, elements.at(3));
    QCOMPARE(d.stack()->undoText(), QString("Rearrange Elements"));
    d.stack()->undo();
    // Undo restores the root's children to A, B, C, D in that order.
    QCOMPARE(d.model()->root->children, QVector<SkinElement *>(elements.begin(), elements.end()));
}

void TestDialogSkin2::treeToggles()
{
    EditorDriver d;
    auto *group = new SkinElementContainer(d.model());
    d.model()->root->addElement(group);
    for (int i = 0; i < 3; ++i)
        group->addElement(new SkinElementRectangle(d.model()));
    emit d.model()->changed();
    const int r = d.tree()->rowHeight();
    // The tree widget is as tall as its rows: the container plus its three children make four.
    QCOMPARE(d.tree()->height(), 4 * r);
    // x 30 hits the expand arrow and x 10 hits the toggle.
    EditorDriver::click(d.tree(), QPoint(30, r / 2));   // arrow: collapse
    QCOMPARE(d.tree()->height(), r);
    EditorDriver::click(d.tree(), QPoint(10, r / 2));   // toggle: hide
    QVERIFY(!group->guivisible);
    // An Alt-click on the toggle locks the element instead of hiding it.
    EditorDriver::click(d.tree(), QPoint(10, r / 2), Qt::AltModifier);
    QVERIFY(group->guilock);
    EditorDriver::click(d.tree(), QPoint(10, r / 2));   // a lock click unlocks
    QVERIFY(!group->guilock);
    // None of these toggles is put on the undo stack.
    QCOMPARE(d.stack()->count(), 0);
}

void TestDialogSkin2::defaultLoadingBarIsOneStep()
{
    EditorDriver d;
    // The bar, its text and its inner bar are all added in one undo step.
    d.trigger("Add Default Loading Bar");
    QCOMPARE(d.stack()->count(), 1);
    SkinElement *bar = d.find("default loading bar");
    QVERIFY(bar);
    QCOMPARE(box(bar), QRect(10, 10, 180, 30));
    QCOMPARE(bar->actions.size(), 1);
    // The bar's single action targets itself through "$self".
    QCOMPARE(bar->actions.first()->actionTarget, QString("$self"));
    auto *text = dynamic_cast<SkinElementText *>(d.find("loading text"));
    QVERIFY(text);
    QCOMPARE(text->parent, bar);
    QCOMPARE(text->text, QString("<b>Loading...$p%</b>"));
    QCOMPARE(d.find("loading bar")->modifiers.size(), 1);
    d.stack()->undo();
    QVERIFY(d.model()->root->children.isEmpty());
}

void TestDialogSkin2::failedLoadOrSaveKeepsSkinAndHistory()
{
    EditorDriver d;
    QTemporaryDir dir;
    const QString good = dir.filePath("good.bwsk");
    d.draw("&Rectangle", QRect(10, 10, 1, 1));
    // Saved straight through the model, then loaded through the window. The load leaves the undo
    // history empty.
    QCOMPARE(d.model()->save(good), 0);
    QVERIFY(d.window->loadFile(good));
    QCOMPARE(d.window->fileName(), good);
    QCOMPARE(d.stack()->count(), 0);
    // Adds one more step, so the failed load below has history it must keep.
    d.draw("&Text", QRect(10, 50, 1, 1));

    QFile broken(dir.filePath("broken.bwsk"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    // Every message box answers Ok at once, so the failing load does not block.
    appPrompts().message = [](QWidget *, QMessageBox::Icon, const QString &, const QString &,
                              QMessageBox::StandardButtons, QMessageBox::StandardButton) { return QMessageBox::Ok; };
    // The failed load keeps the file name, both elements and the one undo step.
    QVERIFY(!d.window->loadFile(broken.fileName()));
    QCOMPARE(d.window->fileName(), good);
    QCOMPARE(d.model()->root->children.size(), 2);
    QCOMPARE(d.stack()->count(), 1);

    // A save that fails on a full disk says the system's reason, keeps the
    // file as it was and offers another name.
    QFile saved(good);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    QStringList messages;
    int offered = 0;
    appPrompts().message = [&](QWidget *, QMessageBox::Icon, const QString &, const QString &text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        messages << text;
        return QMessageBox::Ok;
    };
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++offered;
        return QString();
    };
    bool ok;
    {
        // The FileSizeLimit exists only for this save; the braces end it before the file is read
        // back.
        const FileSizeLimit diskFull(64);
        ok = d.window->saveFile();
    }
    // Reset before the checks, so no failing check leaves installed the lambdas that capture
    // locals by reference.
    appPrompts() = AppPrompts();
    QVERIFY(!ok);
    QCOMPARE(messages.size(), 1);
    // The message names the file and the system's text for EFBIG.
    QVERIFY2(messages.first().contains(good) && messages.first().contains(qt_error_string(EFBIG)),
             qPrintable(messages.first()));
    // Another name is asked for once; the empty answer leaves the save failed.
    QCOMPARE(offered, 1);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file on disk is byte for byte what it was before the save.
    QCOMPARE(saved.readAll(), before);
}

void TestDialogSkin2::openDamagedSkinSaysWhy_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("told");
    // An empty picture keeps the file as the bytes "garbage", which is not a ZIP archive. This
    // gives a critical message, and nothing opens.
    QTest::newRow("not a skin file") << QByteArray() << false << int(QMessageBox::Critical) << "not a ZIP archive";
    // A ZIP whose play.png is not an image opens anyway, with a warning that names the picture.
    QTest::newRow("picture that cannot be read")
        << QByteArray("not a picture") << true << int(QMessageBox::Warning) << "\"play.png\"";
    // For a picture whose data is damaged, the warning names the picture and its element and
    // quotes the PNG decoder's error.
    QTest::newRow("picture damaged inside its data")
        << PngData::damagedRows() << true << int(QMessageBox::Warning)
        << "\"play.png\" of the element \"Play\" cannot be read (PNG error: IDAT: ";
}

void TestDialogSkin2::openDamagedSkinSaysWhy()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, opened);
    QFETCH(int, icon);
    QFETCH(QString, told);

    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.bwsk");
    QByteArray bytes = "garbage";
    if (!picture.isEmpty()) {
        ZipFile zip;
        zip.addFile(picture, QStringLiteral("play.png"));
        zip.addFile("<skin><elements><element><type>image</type><id>Play</id><image>play.png</image>"
                    "</element></elements></skin>",
                    QStringLiteral("skin.xml"));
        bytes = zip.toByteArray();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    EditorDriver d;
    // The window first holds one clean element, so a refused open shows as the rectangle still
    // there and no file name.
    d.draw("&Rectangle", QRect(10, 10, 1, 1));
    d.stack()->setClean();
    QList<QStringList> shown;
    // The open dialog answers with path at once.
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &, const QString &) { return path; };
    appPrompts().message = [&](QWidget *, QMessageBox::Icon boxIcon, const QString &title, const QString &text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        shown << QStringList{QString::number(int(boxIcon)), title, text};
        return QMessageBox::Ok;
    };
    d.trigger("&Open...");
    appPrompts() = AppPrompts();

    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0][0].toInt(), icon);
    QCOMPARE(shown[0][1], QStringLiteral("Skin"));
    QVERIFY2(shown[0][2].startsWith(QStringLiteral("Error: ")) && shown[0][2].contains(told), qPrintable(shown[0][2]));
    // What opens is said, too.
    QCOMPARE(shown[0][2].endsWith(QStringLiteral("\n\nThe skin is opened without the parts that cannot be read.")), opened);
    QCOMPARE(d.window->fileName(), opened ? path : QString());
    // On success the damaged skin's element Play replaces the rectangle.
    QCOMPARE(d.model()->root->children.value(0)->id, opened ? QStringLiteral("Play") : QStringLiteral("Rectangle 1"));
}

void TestDialogSkin2::saveMarksCleanAndTitle()
{
    EditorDriver d;
    QTemporaryDir dir;
    const QString path = dir.filePath("title.bwsk");
    d.draw("&Rectangle", QRect(10, 10, 1, 1));
    QVERIFY(d.window->isModified());
    QCOMPARE(d.model()->save(path), 0);
    QVERIFY(d.window->loadFile(path));
    // The title holds the file name with the [*] placeholder, which Qt shows as the modified mark.
    d.window->setSkinEditorTitle();
    QCOMPARE(d.window->windowTitle(), QString("title.bwsk[*] - Skin Editor"));
    QVERIFY(!d.window->isWindowModified());
    d.draw("&Rectangle", QRect(10, 100, 1, 1));
    QVERIFY(d.window->isWindowModified());
    // Undoing back to the loaded state makes the stack clean again, so the window is unmodified.
    d.stack()->undo();
    QVERIFY(!d.window->isWindowModified());
    // saveFile writes to the loaded path without asking and marks the stack clean.
    QVERIFY(d.window->saveFile());
    QVERIFY(d.stack()->isClean());
}

void TestDialogSkin2::zoomAndPlayerSize()
{
    EditorDriver d;
    // After Zoom Out the zoom is 1.0, and one Zoom In takes it to 2.0.
    d.trigger("Zoom Out");
    QCOMPARE(d.canvas()->zoom(), 1.0);
    d.trigger("Zoom In");
    QCOMPARE(d.canvas()->zoom(), 2.0);
    // The canvas is the given size times the zoom, 800 x 600 at 2 giving 1600 x 1200. The model's
    // window width stays 640.
    d.window->setEditorWindowSize(800, 600);
    QCOMPARE(d.canvas()->size(), QSize(1600, 1200));
    QCOMPARE(d.model()->windowWidth(), 640);
    // Two more Zoom In steps take the zoom from 2.0 to 4.0.
    d.trigger("Zoom In");
    d.trigger("Zoom In");
    QCOMPARE(d.canvas()->zoom(), 4.0);
    // On the model's changed signal the canvas resizes from the model's 640 x 480 at zoom 4, which
    // is 2560 x 1920.
    emit d.model()->changed();
    QCOMPARE(d.canvas()->size(), QSize(2560, 1920));
}

void TestDialogSkin2::floatingTreeDocksBack()
{
    {
        EditorDriver d;
        // Detaching replaces the action with "Reattach Tree View" and shows a FloatingDialog.
        d.trigger("Detach Tree View");
        QVERIFY(d.action("Reattach Tree View"));
        auto *floating = d.window->findChild<FloatingDialog *>();
        QVERIFY(floating && floating->isVisible());
        // Marked clean before accept, as the driver's destructor also does.
        d.window->undoStack()->setClean();
        d.window->accept();
    }
    // A second window starts with the tree detached, so the floating state outlives the first
    // window.
    EditorDriver next;
    QVERIFY(next.action("Reattach Tree View"));
    auto *floating = next.window->findChild<FloatingDialog *>();
    QVERIFY(floating);
    // Ctrl+Alt+T on the floating dialog reattaches the tree, hides the dialog and stores false
    // under skineditor/treefloating.
    QTest::keyClick(floating, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(next.action("Detach Tree View"));
    QVERIFY(!floating->isVisible());
    QVERIFY(!QSettings().value("skineditor/treefloating").toBool());
}

void TestDialogSkin2::closeEmitsAccepted()
{
    EditorDriver d;
    QSignalSpy accepted(d.window, &QDialog::accepted);
    QPointer<SkinModel2> model = nullptr;
    // accept emits accepted once. The window is deleted later, so QTRY_VERIFY waits until the
    // QPointer goes null.
    d.window->accept();
    QCOMPARE(accepted.count(), 1);
    QTRY_VERIFY(d.window.isNull());
}

// File › Close, also by its standard key, closes the editor as its button does.
void TestDialogSkin2::closeFromFileMenu()
{
    EditorDriver d;
    // The File menu is the menu of the first action on the first menu bar.
    QMenu *file = d.window->findChildren<QMenuBar *>().value(0)->actions().value(0)->menu();
    QVERIFY(file);
    QAction *close = d.action(QStringLiteral("&Close"));
    QVERIFY(file->actions().contains(close));
    // The shortcut is the platform's standard Close key binding.
    QCOMPARE(close->shortcuts(), QKeySequence::keyBindings(QKeySequence::Close));
    QSignalSpy accepted(d.window, &QDialog::accepted);
    // The window must be active for its shortcut to fire.
    d.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.window));
    QTest::keySequence(d.window, close->shortcut());
    QCOMPARE(accepted.count(), 1);
    QTRY_VERIFY(d.window.isNull());
}

void TestDialogSkin2::singleMoveActsOnSelectedElement()
{
    EditorDriver d;
    SkinElement *a = d.draw("&Rectangle", QRect(10, 10, 1, 1));
    d.window->deselect();
    SkinElement *b = d.draw("&Rectangle", QRect(10, 100, 1, 1));
    // a is selected while b is active. The move and the delete act on the selection, a, and b
    // stays where it is.
    d.model()->deselect();
    d.model()->selectElement(a);
    d.model()->setActiveElement(b);
    d.window->slotMoveSelectedElements(5, 0);
    QCOMPARE(a->x(), 15);
    QCOMPARE(b->x(), 10);
    d.window->slotDeleteSelectedElements();
    QCOMPARE(d.model()->root->children, QVector<SkinElement *>{b});
}

void TestDialogSkin2::convertKeepsButtonLooks()
{
    EditorDriver d;
    QImage look(4, 4, QImage::Format_ARGB32);
    look.fill(Qt::red);
    d.window->slotAddDragDropImage(nullptr, look, 10, 10);
    SkinElement *image = d.model()->activeElement();
    // Converting a picture makes a new button element in its place.
    d.window->slotConvertSelectedToButton();
    auto *button = dynamic_cast<SkinElementButton *>(d.model()->root->children.value(0));
    QVERIFY(button);
    QVERIFY(button != image);
    // Sets an over image on the button directly, outside any command.
    button->imageover = look;
    const int steps = d.stack()->count();
    // Converting an element that is already a button keeps the same object and its over image, yet
    // still adds an undo step.
    d.window->slotConvertSelectedToButton();
    QCOMPARE(d.model()->root->children.value(0), button);
    QVERIFY(!button->imageover.isNull());
    QCOMPARE(d.stack()->count(), steps + 1);
}

namespace {

// The name of the backup made at a time, as the editor names it.
QString backupName(const QDateTime &time)
{
    // Every field is zero-padded and ordered from year to second, so these names sort by time.
    return QStringLiteral("skin") + time.toString(QStringLiteral("-yyyy-MM-dd(hh-mm-ss)")) + QStringLiteral(".bwsk");
}

// The time of the i-th earlier backup: i + 1 days before the test started.
QDateTime earlierDay(int i)
{
    // start is fixed at the first call, so each i always gives the same time and the names match
    // across tests.
    static const QDateTime start = QDateTime::currentDateTime();
    return start.addDays(-(i + 1));
}

// The backup folder emptied of skin backups; earlier runs' backups are
// written there with falling modification times, the newest first: named
// without a date ("skin-earlier-<i>"), or dated as the editor names them, a
// day apart.
enum class EarlierNames { Undated, Dated };
QDir backupFolderWith(int earlierBackups, EarlierNames names = EarlierNames::Undated)
{
    const QDir folder = DialogSkin2::backupFolder();
    // Only names matching skin*.bwsk are removed; other files in the folder stay.
    for (const QFileInfo &f : folder.entryInfoList({"skin*.bwsk"}, QDir::Files))
        QFile::remove(f.absoluteFilePath());
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < earlierBackups; ++i) {
        const bool dated = names == EarlierNames::Dated;
        QFile file(folder.filePath(dated ? backupName(earlierDay(i)) : QString("skin-earlier-%1.bwsk").arg(i)));
        // "<skin/>" is 7 bytes. A failed write only warns.
        if (!file.open(QIODevice::WriteOnly) || file.write("<skin/>") != 7 || !file.flush())
            qWarning("cannot write %s", qPrintable(file.fileName()));
        // Undated files are one minute apart, the newest (i = 0) one minute ago. Dated files are
        // stamped with the day in their name.
        file.setFileTime(dated ? earlierDay(i) : now.addSecs(-60 * (i + 1)), QFileDevice::FileModificationTime);
    }
    return folder;
}

QStringList backupNames(const QDir &folder)
{
    // Sorted by name, so dated backups come oldest first.
    return folder.entryList({"skin*.bwsk"}, QDir::Files, QDir::Name);
}

} // namespace

// Earlier runs and other windows share the folder's bound of five: a new
// backup removes the oldest first, whoever wrote them.
void TestDialogSkin2::backupsKeepFiveAcrossRunsAndWindows_data()
{
    QTest::addColumn<int>("earlier");
    QTest::addColumn<QStringList>("kept");
    // The bound is five: the new backup plus at most four earlier ones.
    QTest::newRow("empty folder") << 0 << QStringList();
    // Three earlier files all stay beside the new backup.
    QTest::newRow("three earlier") << 3 << QStringList{"skin-earlier-0.bwsk", "skin-earlier-1.bwsk", "skin-earlier-2.bwsk"};
    // Of twenty earlier files, the four with the latest times (0 to 3) stay and the rest are
    // removed.
    QTest::newRow("two runs of two windows")
        << 20 << QStringList{"skin-earlier-0.bwsk", "skin-earlier-1.bwsk", "skin-earlier-2.bwsk", "skin-earlier-3.bwsk"};
}

void TestDialogSkin2::backupsKeepFiveAcrossRunsAndWindows()
{
    QFETCH(int, earlier);
    QFETCH(QStringList, kept);
    const QDir folder = backupFolderWith(earlier);
    QVERIFY(folder.absolutePath().endsWith("/Verhoek/Autobackup"));
    EditorDriver d;
    d.draw("&Rectangle", QRect(10, 10, 1, 1));
    d.window->autobackup();
    const QStringList names = backupNames(folder);
    QCOMPARE(names.size(), kept.size() + 1);
    QCOMPARE(QStringList(names).filter("earlier"), kept);
    // The new backup is recognised by the dated name pattern.
    const QStringList mine = QStringList(names).filter(QRegularExpression("^skin-\\d{4}-\\d\\d-\\d\\d\\(\\d\\d-\\d\\d-\\d\\d\\)\\.bwsk$"));
    QCOMPARE(mine.size(), 1);
}

// Two windows backing up in one second keep both backups; a window whose
// skin has not changed since its last backup writes none; five windows with
// six changes each still leave five files.
void TestDialogSkin2::backupsOfOneSecondAndUnchangedSkins()
{
    const QDir folder = backupFolderWith(0);
    EditorDriver one;
    EditorDriver two;
    one.draw("&Rectangle", QRect(10, 10, 1, 1));
    two.draw("&Rectangle", QRect(20, 20, 1, 1));
    one.window->autobackup();
    // A second backup from the same window with nothing changed writes no file.
    one.window->autobackup();
    // two, backing up in the same second as one, still gets its own file.
    two.window->autobackup();
    QCOMPARE(backupNames(folder).size(), 2);

    // Twelve more changes and backups leave the folder at the bound of five.
    for (int i = 0; i < 6; ++i) {
        two.draw("&Rectangle", QRect(10, 40 + 30 * i, 1, 1));
        two.window->autobackup();
        one.draw("&Rectangle", QRect(40, 40 + 30 * i, 1, 1));
        one.window->autobackup();
    }
    QCOMPARE(backupNames(folder).size(), 5);
}

// A backup name that is in use (here by a link another process left, which
// the folder's listing does not show) is neither replaced nor followed: the
// backup takes the next name. The links cover the minute ahead.
void TestDialogSkin2::backupTakesOnlyAFreeName()
{
    const QDir folder = backupFolderWith(0);
    QTemporaryDir elsewhere;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList links;
    // Links cover every second from one before now to sixty after, skipping repeated names. In
    // whatever second the backup runs, its plain dated name is already taken.
    for (int second = -1; second <= 60; ++second) {
        const QString name =
            QStringLiteral("skin") + now.addSecs(second).toString(QStringLiteral("-yyyy-MM-dd(hh-mm-ss)")) + ".bwsk";
        if (links.contains(name))
            continue;
        // Each link points at a file that does not exist in another directory.
        QVERIFY(QFile::link(elsewhere.filePath(name), folder.filePath(name)));
        links << name;
    }
    EditorDriver d;
    d.draw("&Rectangle", QRect(10, 10, 1, 1));
    d.window->autobackup();

    // elsewhere is still empty, so no link was written through.
    QVERIFY2(QDir(elsewhere.path()).isEmpty(), qPrintable(QDir(elsewhere.path()).entryList().join(' ')));
    for (const QString &name : std::as_const(links)) {
        // Each name is still a link, so none was replaced; the links are then removed.
        QVERIFY(QFileInfo(folder.filePath(name)).isSymLink());
        QFile::remove(folder.filePath(name));
    }
    const QStringList written = backupNames(folder);
    QCOMPARE(written.size(), 1);
    // The backup took its name with -2 added before the suffix.
    QVERIFY2(written.first().endsWith(")-2.bwsk"), qPrintable(written.first()));
    ZipFile backup;
    // The backup loads as a ZIP and holds a non-empty skin.xml.
    QCOMPARE(backup.load(folder.filePath(written.first())), 0);
    QVERIFY(!backup.getFileData(QStringLiteral("skin.xml")).isEmpty());
}

// A backup's age is the date in its name: one whose file was touched since
// (copied back, say) still goes first. Names without a date go by their time.
void TestDialogSkin2::backupsGoByTheDateInTheirNames()
{
    // Six dated backups, with day 0 the newest.
    const QDir folder = backupFolderWith(6, EarlierNames::Dated);
    QFile touched(folder.filePath(backupName(earlierDay(5))));
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // The oldest by name, day 5, gets a modification time five seconds ago.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    touched.close();
    QFile undated(folder.filePath("skin-copy.bwsk"));
    QVERIFY(undated.open(QIODevice::WriteOnly));
    // An undated file stamped one minute after day 2's time.
    QVERIFY(undated.setFileTime(earlierDay(2).addSecs(60), QFileDevice::FileModificationTime));
    undated.close();

    EditorDriver d;
    d.draw("&Rectangle", QRect(10, 10, 1, 1));
    d.window->autobackup();
    QStringList names = backupNames(folder);
    // Six dated files, the copy and the new backup make eight, and five remain. Days 5, 4 and 3
    // go, day 5 despite its recent time. The undated copy, newer than day 2 by its time, stays.
    QCOMPARE(names.size(), 5);
    QVERIFY(names.removeOne("skin-copy.bwsk"));
    const QStringList kept{backupName(earlierDay(2)), backupName(earlierDay(1)), backupName(earlierDay(0))};
    // The three earlier dated names that stay sort as days 2, 1, 0, before the new backup.
    QCOMPARE(names.mid(0, 3), kept);
}

namespace {

// Run as "tst_dialogskin2 --backup-on-request": an editor window backs up
// its skin at every line "backup" on standard input and answers "done", a
// new window (so a skin not yet backed up) standing ready before it answers.
constexpr char BackupOnRequest[] = "--backup-on-request";

int backUpOnRequest()
{
    initConfigMaps();
    // The first window exists before "ready" is printed.
    auto window = std::make_unique<DialogSkin2>(nullptr, nullptr);
    std::cout << "ready" << std::endl;
    std::string line;
    // Any other line, or the end of input, ends the loop with exit code 0.
    while (std::getline(std::cin, line) && line == "backup") {
        window->autobackup();
        // A fresh window after each backup, so the next request backs up a skin not yet backed up.
        window = std::make_unique<DialogSkin2>(nullptr, nullptr);
        // std::endl flushes, so the parent reads the answer at once.
        std::cout << "done" << std::endl;
    }
    return 0;
}

// The next line a child process answers, empty when it has ended.
QByteArray answer(QProcess &child)
{
    // waitForReadyRead(-1) waits without a time limit. It returns false once the child has ended,
    // which gives the empty answer.
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(-1))
            return QByteArray();
    }
    // trimmed drops the line end.
    return child.readLine().trimmed();
}

} // namespace

// Two editor processes backing up at the same moment prune the shared
// folder while the other deletes from it: from seven earlier backups exactly
// five stay each time, the two new ones and the three newest earlier ones.
void TestDialogSkin2::backupsOfTwoProcessesAtOnceKeepFive()
{
    QProcess children[2];
    for (QProcess &child : children) {
        // The children's error output goes to this process's stderr, and standard output carries
        // their answers.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each child is this same executable in backup mode.
        child.start(QCoreApplication::applicationFilePath(), {BackupOnRequest});
    }
    for (QProcess &child : children)
        QCOMPARE(answer(child), QByteArray("ready"));
    // The earlier names expected to stay: days 2, 1 and 0, sorted oldest first.
    const QStringList earlier{backupName(earlierDay(2)), backupName(earlierDay(1)), backupName(earlierDay(0))};
    for (int round = 0; round < 100; ++round) {
        // Each round restocks the folder with seven dated backups.
        const QDir folder = backupFolderWith(7, EarlierNames::Dated);
        // Both requests are written before either answer is read, so the two backups run at the
        // same time.
        for (QProcess &child : children)
            child.write("backup\n");
        for (QProcess &child : children)
            QVERIFY(child.waitForBytesWritten(-1));
        for (QProcess &child : children)
            QCOMPARE(answer(child), QByteArray("done"));
        const QStringList names = backupNames(folder);
        // Five names: the two new ones, which sort last, after days 2, 1 and 0.
        QVERIFY2(names.size() == 5 && names.mid(0, 3) == earlier,
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(names.join(QLatin1Char(' ')))));
    }
    for (QProcess &child : children) {
        // Closing standard input ends the child's read loop, so it exits with 0.
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(-1));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
}

// No backups are left behind in the test's home.
void TestDialogSkin2::cleanupTestCase()
{
    // Emptying the folder is the cleanup itself. The check confirms that no skin*.bwsk file stays,
    // even one that could not be removed.
    QVERIFY(backupNames(backupFolderWith(0)).isEmpty());
}

void TestDialogSkin2::altTabTogglesProperties()
{
    EditorDriver d;
    auto *properties = d.window->propertyPanel()->parentWidget();
    // Walks up from the property panel to its nearest QGroupBox. That box's parent is the part
    // Alt+Tab hides and shows.
    while (properties && !properties->inherits("QGroupBox"))
        properties = properties->parentWidget();
    QVERIFY(properties);
    QWidget *container = properties->parentWidget();
    QVERIFY(container->isVisible());
    QTest::keyClick(d.window, Qt::Key_Tab, Qt::AltModifier);
    QVERIFY(!container->isVisible());
    QTest::keyClick(d.window, Qt::Key_Tab, Qt::AltModifier);
    QVERIFY(container->isVisible());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps pixel sizes the same across screens.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Runs as a backup child when the only argument is the flag, before any test starts.
    if (argc == 2 && qstrcmp(argv[1], BackupOnRequest) == 0)
        return backUpOnRequest();
    TestDialogSkin2 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogskin2.moc"
