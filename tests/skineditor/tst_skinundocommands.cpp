/*
 * Checks the skin editor's undo commands by running them on a QUndoStack over the skin that
 * skinfixture::fill builds. savedForm turns the whole model into bytes, so one comparison shows
 * whether an undo or redo restored the skin exactly. builders maps a name to a function that makes
 * one command, and undoRedoRestoresSkin runs every entry. The other tests each pin down one
 * behaviour: how deleting, pasting and converting treat the selection and active element, list
 * reordering, size limits, which element kinds a property edit reaches, and when consecutive
 * commands merge into one undo step.
 */
#include "skinfixture.h"

#include "skineditor/elementundocommands.h"
#include "skineditor/itemundocommands.h"
#include "skineditor/modifyelementsundocommand.h"
#include "skineditor/modifyskinsettingscommand.h"
#include "skineditor/soundundocommands.h"

#include <QUndoStack>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace skinfixture;
using P = SkinPropertyIds;

namespace {

// The saved form of the skin: XML with media inline, plus the sounds' data.
QByteArray savedForm(SkinModel2 &model)
{
    // Appending each sound's data after the XML makes the comparison cover sound data too.
    QByteArray form = model.xmlString(nullptr);
    for (const SkinSound *s : model.sounds)
        form += "\n" + s->mp3data;
    return form;
}

// An SWF movie header with the given stage size.
QByteArray swfMovie(int width, int height, bool compressed)
{
    // Frame rectangle: 5 bits of field width (16), then xmin, xmax, ymin,
    // ymax in twips.
    QString bits = QString::number(16, 2).rightJustified(5, '0');
    // For a 550 by 400 stage this writes 11000 and 8000 twips, each as 16 bits, so the rectangle
    // takes 5 + 4 * 16 = 69 bits.
    for (int twips : {0, width * 20, 0, height * 20})
        bits += QString::number(twips, 2).rightJustified(16, '0');
    // Zero bits pad the rectangle to a whole byte: 69 bits become 72 bits, or 9 bytes.
    while (bits.size() % 8)
        bits += '0';
    QByteArray rect;
    for (int i = 0; i < bits.size(); i += 8)
        rect.append(char(bits.mid(i, 8).toInt(nullptr, 2)));
    // The four zero bytes after the rectangle stand for the frame rate and the frame count.
    const QByteArray body = rect + QByteArray(4, '\0');
    // The signature is FWS for plain or CWS for zlib-compressed, followed by version byte 9 and a
    // 4-byte file length left at zero.
    QByteArray movie = QByteArray(compressed ? "CWS" : "FWS") + char(9) + QByteArray(4, '\0');
    // qCompress puts a 4-byte expected length in front of its output; dropping it leaves the bare
    // zlib stream that follows the 8 uncompressed header bytes in a CWS file.
    movie += compressed ? qCompress(body).mid(4) : body;
    return movie;
}

using Builder = std::function<QUndoCommand *(SkinModel2 &)>;

// Builds a detached element of kind T in the model's skin, without placing it in the tree, and
// lets set fill in the value that a property edit takes from it.
template<typename T = SkinElementRectangle, typename F>
T *source(SkinModel2 &model, F set)
{
    auto *e = new T(&model);
    set(e);
    return e;
}

QUndoCommand *modifySelection(SkinModel2 &model, const QStringList &ids, SkinElement *src,
                              P::PropertiesElements property)
{
    // Clearing first makes the selection exactly ids. ModifyElementsUndoCommand gets no element
    // list, so the elements it edits come from this selection.
    model.deselect();
    for (const QString &id : ids)
        model.selectElement(find(model, id));
    return new ModifyElementsUndoCommand(&model, src, property);
}

const QMap<QString, Builder> &builders()
{
    // Keyed by row name; each builder runs on a freshly filled model and must change savedForm. By
    // the rule that rearrangeOrder pins down, rearrange moves label from index 1 to before index
    // 4, giving group, pic, btn, label, movie, ext. Rearrange action moves a0 to the end, giving
    // a1, a2, a0. Several modify entries select mixed kinds, such as pic and group for width,
    // where only group changes.
    static const QMap<QString, Builder> map = {
        {"delete element", [](SkinModel2 &m) { return new DeleteElementUndoCommand(&m, find(m, "pic")); }},
        {"delete nested", [](SkinModel2 &m) { return new DeleteElementUndoCommand(&m, find(m, "inner")); }},
        {"paste top level", [](SkinModel2 &m) { return new PasteElementUndoCommand(&m, new SkinElementText(&m)); }},
        {"paste into container", [](SkinModel2 &m) { return new PasteElementUndoCommand(&m, new SkinElementText(&m), find(m, "group")); }},
        {"move anchored right", [](SkinModel2 &m) { return new MoveElementUndoCommand(&m, find(m, "label"), 10, -4); }},
        {"resize", [](SkinModel2 &m) { return new ResizeElementUndoCommand(&m, static_cast<SkinElementResizable *>(find(m, "group")), -195, 7); }},
        {"reparent", [](SkinModel2 &m) { return new ReparentElementUndoCommand(&m, find(m, "inner"), m.root); }},
        {"rearrange", [](SkinModel2 &m) { return new RearrangeElementUndoCommand(&m, find(m, "label"), 4); }},
        {"convert to button", [](SkinModel2 &m) { return new ConvertToButtonUndoCommand(&m, static_cast<SkinElementImage *>(find(m, "pic"))); }},
        {"modify id", [](SkinModel2 &m) { return modifySelection(m, {"pic"}, source<>(m, [](auto e) { e->id = "renamed"; }), P::PropId); }},
        {"modify x anchored right", [](SkinModel2 &m) { return modifySelection(m, {"label", "inner"}, source<>(m, [](auto e) { e->setX(333, false); }), P::PropX); }},
        {"modify anchor", [](SkinModel2 &m) { return modifySelection(m, {"inner"}, source<>(m, [](auto e) { e->anchor = 8; }), P::PropAnchor); }},
        {"modify width", [](SkinModel2 &m) { return modifySelection(m, {"pic", "group"}, source<>(m, [](auto e) { e->width = 77; }), P::PropWidth); }},
        {"modify alpha", [](SkinModel2 &m) { return modifySelection(m, {"pic", "label", "ext"}, source<>(m, [](auto e) { e->alpha = 0.5f; }), P::PropAlpha); }},
        {"modify text", [](SkinModel2 &m) { return modifySelection(m, {"label"}, source<SkinElementText>(m, [](auto e) { e->text = "bye"; }), P::PropText); }},
        {"modify bitmap", [](SkinModel2 &m) { return modifySelection(m, {"pic", "btn"}, source<SkinElementImage>(m, [](auto e) { e->image = picture(3, 3, qRgb(1, 2, 3)); }), P::PropImage); }},
        {"modify swf data", [](SkinModel2 &m) { return modifySelection(m, {"movie"}, source<SkinElementSwf>(m, [](auto e) { e->swfdata = swfMovie(550, 400, false); }), P::PropSwfData); }},
        {"modify unload on hide", [](SkinModel2 &m) { return modifySelection(m, {"movie", "ext"}, source<SkinElementSwf>(m, [](auto e) { e->unloadonhide = false; }), P::PropSwfUnloadOnHide); }},
        {"create action", [](SkinModel2 &m) { return new CreateActionUndoCommand(&m, find(m, "label"), action(find(m, "label"), SkinElementActionType(5), "new")); }},
        {"delete action", [](SkinModel2 &m) { return new DeleteActionUndoCommand(&m, find(m, "label"), find(m, "label")->actions.at(1)); }},
        {"modify action", [](SkinModel2 &m) { return new ModifyActionUndoCommand(&m, find(m, "label"), action(find(m, "label"), SkinElementActionType(7), "x"), find(m, "label")->actions.at(2)); }},
        {"rearrange action", [](SkinModel2 &m) { return new RearrangeActionUndoCommand(&m, find(m, "label"), find(m, "label")->actions.at(0), 3); }},
        {"create modifier", [](SkinModel2 &m) { return new CreateModifierUndoCommand(&m, find(m, "label"), modifier(find(m, "label"), SkinElementModifierType(3), 9)); }},
        {"delete modifier", [](SkinModel2 &m) { return new DeleteModifierUndoCommand(&m, find(m, "label"), find(m, "label")->modifiers.at(0)); }},
        {"modify modifier", [](SkinModel2 &m) { return new ModifyModifierUndoCommand(&m, find(m, "label"), modifier(find(m, "label"), SkinElementModifierType(4), 7), find(m, "label")->modifiers.at(1)); }},
        {"rearrange modifier", [](SkinModel2 &m) { return new RearrangeModifierUndoCommand(&m, find(m, "label"), find(m, "label")->modifiers.at(1), 0); }},
        {"create sound", [](SkinModel2 &m) { auto *c = new CreateSoundUndoCommand(&m, "s4"); c->setMp3Data("mp3"); return c; }},
        {"delete sound", [](SkinModel2 &m) { return new DeleteSoundUndoCommand(&m, m.sounds.at(1)); }},
        {"modify sound", [](SkinModel2 &m) { auto *e = new SkinSound(&m); *e = *m.sounds.at(0); e->loop = 5; return new ModifySoundUndoCommand(&m, m.sounds.at(0), e, P::PropSoundLoop); }},
        {"canvas width", [](SkinModel2 &m) { return new ModifySkinSettingsCommand(&m, 800, P::CanvasWidth); }},
        {"canvas grid", [](SkinModel2 &m) { return new ModifySkinSettingsCommand(&m, 8, P::CanvasGrid); }},
        {"canvas margin", [](SkinModel2 &m) { return new ModifySkinSettingsCommand(&m, 12, P::CanvasMarginRight); }},
    };
    return map;
}

} // namespace

class TestSkinUndoCommands : public QObject
{
    Q_OBJECT

private slots:
    void undoRedoRestoresSkin_data();
    void undoRedoRestoresSkin();
    void deleteKeepsOrderAndPurgesSelection();
    void pasteUndoPicksActiveElement();
    void rearrangeOrder_data();
    void rearrangeOrder();
    void resizeKeepsMinimum();
    void reparentKeepsCanvasPosition();
    void convertToButton();
    void propertyAppliesToMatchingKinds();
    void swfDataSetsStageSize_data();
    void swfDataSetsStageSize();
    void undoRestoresOnlyEditedProperty();
    void merging_data();
    void merging();
    void commandsOfOtherClassesNeverMerge();
    void soundUndoClearsActiveSound();
};

void TestSkinUndoCommands::undoRedoRestoresSkin_data()
{
    QTest::addColumn<QString>("edit");
    // One data row per builder, so each command kind runs as its own test row.
    for (const QString &name : builders().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestSkinUndoCommands::undoRedoRestoresSkin()
{
    QFETCH(QString, edit);
    SkinModel2 model;
    fill(model);
    QUndoStack stack;
    const QByteArray before = savedForm(model);
    // The command is built before the spy exists, so changed signals from selecting inside
    // modifySelection are not counted. push runs redo, which must emit changed at least once.
    QUndoCommand *command = builders().value(edit)(model);
    QSignalSpy changed(&model, &SkinModel2::changed);
    stack.push(command);
    QVERIFY(changed.count() >= 1);
    const QByteArray after = savedForm(model);
    QVERIFY(after != before);

    // Two rounds check that a command can be undone and redone repeatedly, not just once.
    for (int round = 0; round < 2; ++round) {
        stack.undo();
        QCOMPARE(savedForm(model), before);
        stack.redo();
        QCOMPARE(savedForm(model), after);
    }
    stack.undo();
    // Clearing deletes the command while it is undone, and the skin must still match before
    // afterwards.
    stack.clear();
    QCOMPARE(savedForm(model), before);
}

void TestSkinUndoCommands::deleteKeepsOrderAndPurgesSelection()
{
    SkinModel2 model;
    fill(model);
    SkinElement *group = find(model, "group");
    SkinElement *inner = find(model, "inner");
    // Order before deletion: group, label, pic, btn, movie, ext.
    const QStringList order = childIds(model.root);
    // inner is a child of group, so deleting group must purge it from the selection, the active
    // element and the target highlight, leaving only pic selected.
    model.selectElement(inner);
    model.selectElement(find(model, "pic"));
    model.setActiveElement(inner);
    model.setTargetHighlightElement(inner);

    QUndoStack stack;
    // Both deletions form one macro, so the single undo below restores both.
    stack.beginMacro("Delete Elements");
    stack.push(new DeleteElementUndoCommand(&model, group));
    // label sits at index 0 by now. The original order returns only if each undo restores the
    // index its element had when its command ran: label goes back in at 0, then group goes in at
    // 0.
    stack.push(new DeleteElementUndoCommand(&model, find(model, "label")));
    stack.endMacro();
    QCOMPARE(childIds(model.root), (QStringList{"pic", "btn", "movie", "ext"}));
    QCOMPARE(model.selection(), QList<SkinElement *>{find(model, "pic")});
    QVERIFY(!model.activeElement());
    QVERIFY(!model.targetHighlightElement());

    stack.undo();
    QCOMPARE(childIds(model.root), order);
    // group's subtree comes back whole, with group as inner's parent again.
    QCOMPARE(inner->parent, group);
}

void TestSkinUndoCommands::pasteUndoPicksActiveElement()
{
    SkinModel2 model;
    fill(model);
    QUndoStack stack;
    auto *pasted = new SkinElementText(&model);
    // With no target container, the pasted element is appended to the root and becomes active.
    stack.push(new PasteElementUndoCommand(&model, pasted));
    QCOMPARE(model.root->children.last(), pasted);
    QCOMPARE(model.activeElement(), pasted);
    // With nothing else selected, the undo leaves no active element and an empty selection.
    stack.undo();
    QVERIFY(!model.activeElement());
    QVERIFY(model.selection().isEmpty());

    stack.redo();
    // After the redo, pic is selected, and the test expects pic, the element still selected, to
    // become active when the paste is undone.
    model.selectElement(find(model, "pic"));
    stack.undo();
    QCOMPARE(model.activeElement(), find(model, "pic"));
}

void TestSkinUndoCommands::rearrangeOrder_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("order");
    // index counts positions in the list before the move. Moving B from 1 to 3 lands it before D,
    // and moving it to 4 puts it at the end. Both 1 and 2 leave ABCD unchanged, since either means
    // the slot B already holds.
    QTest::newRow("B to 3") << "B" << 3 << "ACBD";
    QTest::newRow("B to 4") << "B" << 4 << "ACDB";
    QTest::newRow("C to 0") << "C" << 0 << "CABD";
    QTest::newRow("B to 1") << "B" << 1 << "ABCD";
    QTest::newRow("B to 2") << "B" << 2 << "ABCD";
}

void TestSkinUndoCommands::rearrangeOrder()
{
    QFETCH(QString, moved);
    QFETCH(int, index);
    QFETCH(QString, order);
    SkinModel2 model;
    auto *owner = add(model.root, "owner");
    // Each letter is both a child element id and an action value, so one order string checks both
    // lists.
    for (const char *id : {"A", "B", "C", "D"}) {
        add(owner, id);
        owner->actions.append(action(owner, SkinElementActionType(1), id));
    }
    auto orderOf = [&] {
        QString elements, actions;
        for (SkinElement *e : owner->children)
            elements += e->id;
        for (SkinElementAction *a : owner->actions)
            actions += a->actionValue;
        return elements + "/" + actions;
    };
    QUndoStack stack;
    stack.push(new RearrangeElementUndoCommand(&model, find(model, moved), index));
    // The moved letter minus 'A' gives the action's index, so B gives 1.
    stack.push(new RearrangeActionUndoCommand(&model, owner, owner->actions.at(moved.at(0).unicode() - 'A'), index));
    // Elements and actions must follow the same rule, so the expected string is order twice.
    QCOMPARE(orderOf(), order + "/" + order);
    // Two undos, one for each command, restore ABCD in both lists.
    stack.undo();
    stack.undo();
    QCOMPARE(orderOf(), QString("ABCD/ABCD"));
}

void TestSkinUndoCommands::resizeKeepsMinimum()
{
    SkinModel2 model;
    auto *rect = add(model.root, "r");
    QUndoStack stack;
    // A new rectangle is 100 by 20. Shrinking it by 95 and 15 would give 5 by 5, but the command
    // stops at 10 by 10.
    stack.push(new ResizeElementUndoCommand(&model, rect, -95, -15));
    QCOMPARE(QSize(rect->w(), rect->h()), QSize(10, 10));
    stack.undo();
    QCOMPARE(QSize(rect->w(), rect->h()), QSize(100, 20));
}

void TestSkinUndoCommands::reparentKeepsCanvasPosition()
{
    SkinModel2 model;
    fill(model);
    SkinElement *inner = find(model, "inner");
    SkinElement *label = find(model, "label");
    // inner's canvas position is group's 20, 30 plus its own 5, 6, which gives 25, 36.
    const QPoint position(inner->x(), inner->y());
    QUndoStack stack;
    // Moving inner under label, which sits elsewhere and is anchored right, must still leave inner
    // at the same canvas point.
    stack.push(new ReparentElementUndoCommand(&model, inner, label));
    QCOMPARE(inner->parent, label);
    QCOMPARE(QPoint(inner->x(), inner->y()), position);
    stack.undo();
    // Undo puts inner back in group at its old index, ahead of inner2.
    QCOMPARE(childIds(find(model, "group")), (QStringList{"inner", "inner2"}));
    QCOMPARE(QPoint(inner->x(), inner->y()), position);
}

void TestSkinUndoCommands::convertToButton()
{
    SkinModel2 model;
    fill(model);
    auto *pic = static_cast<SkinElementImage *>(find(model, "pic"));
    SkinElement *badge = pic->children.first();
    SkinElementAction *act = pic->actions.first();
    // label and pic are selected in that order, so pic holds index 1 in the selection.
    model.selectElement(find(model, "label"));
    model.selectElement(pic);
    model.setActiveElement(pic);

    QUndoStack stack;
    auto *command = new ConvertToButtonUndoCommand(&model, pic);
    stack.push(command);
    // pic was third among the root's children, and the button must take that same index.
    auto *button = dynamic_cast<SkinElementButton *>(model.root->children.at(2));
    QVERIFY(button);
    QCOMPARE(button, command->button());
    QCOMPARE(button->id, QString("pic"));
    QCOMPARE(button->image, pic->image);
    // Besides id and image, handcursor is expected to be false on the new button. The children and
    // actions move over, and the action's owner is updated to the button.
    QCOMPARE(button->handcursor, false);
    QCOMPARE(badge->parent, button);
    QCOMPARE(button->actions, QVector<SkinElementAction *>{act});
    QCOMPARE(act->owner, button);
    // The button replaces pic both in pic's slot of the selection and as the active element.
    QCOMPARE(model.selection().at(1), button);
    QCOMPARE(model.activeElement(), button);

    // Undo restores pic to index 2 and to its selection slot, with badge back under it.
    stack.undo();
    QCOMPARE(model.root->children.at(2), pic);
    QCOMPARE(badge->parent, pic);
    QCOMPARE(model.selection().at(1), pic);
    QCOMPARE(model.activeElement(), pic);

    stack.redo();
    // Clearing deletes the command while it is applied; badge and the moved action must survive
    // that deletion and stay on the button.
    stack.clear();
    QCOMPARE(badge->parent, button);
    QCOMPARE(button->actions.first()->actionValue, QString("p"));
}

void TestSkinUndoCommands::propertyAppliesToMatchingKinds()
{
    SkinModel2 model;
    fill(model);
    auto *pic = find(model, "pic");
    auto *group = static_cast<SkinElementResizable *>(find(model, "group"));
    const QSize picSize(pic->w(), pic->h());
    QUndoStack stack;
    // With pic and group selected, a width of 3 reaches only group, and pic's size stays
    // unchanged.
    stack.push(modifySelection(model, {"pic", "group"}, source<>(model, [](auto e) { e->width = 3; }), P::PropWidth));
    QCOMPARE(group->w(), 3);
    QCOMPARE(QSize(pic->w(), pic->h()), picSize);

    // The SWF unload-on-hide flag reaches both the SWF element and the external element.
    stack.push(modifySelection(model, {"movie", "ext"}, source<SkinElementSwf>(model, [](auto e) { e->unloadonhide = false; }), P::PropSwfUnloadOnHide));
    QVERIFY(!static_cast<SkinElementSwf *>(find(model, "movie"))->unloadonhide);
    QVERIFY(!static_cast<SkinElementExternal *>(find(model, "ext"))->unloadonhide);

    // An edit with nothing selected still takes an undo step.
    model.deselect();
    QSignalSpy changed(&model, &SkinModel2::changed);
    // The count rises to 3 and changed fires once, even though no element is edited.
    stack.push(new ModifyElementsUndoCommand(&model, source<>(model, [](auto e) { e->alpha = 0.1f; }), P::PropAlpha));
    QCOMPARE(stack.count(), 3);
    QCOMPARE(changed.count(), 1);
}

void TestSkinUndoCommands::swfDataSetsStageSize_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain") << false;
    QTest::newRow("compressed") << true;
}

void TestSkinUndoCommands::swfDataSetsStageSize()
{
    QFETCH(bool, compressed);
    SkinModel2 model;
    fill(model);
    auto *movie = find(model, "movie");
    QUndoStack stack;
    // Setting the SWF data sizes the movie to the stage in the header, 550 by 400, whether the
    // body is plain or zlib-compressed.
    stack.push(modifySelection(model, {"movie"}, source<SkinElementSwf>(model, [&](auto e) { e->swfdata = swfMovie(550, 400, compressed); }), P::PropSwfData));
    QCOMPARE(QSize(movie->w(), movie->h()), QSize(550, 400));
    stack.undo();
    // Undo brings back the default 100 by 20 along with the old data.
    QCOMPARE(QSize(movie->w(), movie->h()), QSize(100, 20));
}

void TestSkinUndoCommands::undoRestoresOnlyEditedProperty()
{
    SkinModel2 model;
    fill(model);
    auto *label = static_cast<SkinElementText *>(find(model, "label"));
    QUndoStack stack;
    stack.push(modifySelection(model, {"label"}, source<SkinElementText>(model, [](auto e) { e->text = "changed"; }), P::PropText));
    // These edits happen outside the stack, after the push. Undo must keep them, so the command
    // restores only text and not a full copy of the element.
    label->guilock = true;
    label->treeopen = false;
    stack.undo();
    QCOMPARE(label->text, QString("hello"));
    QVERIFY(label->guilock);
    QVERIFY(!label->treeopen);
}

void TestSkinUndoCommands::merging_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("steps");
    // Each edit is written as kind:targets. The targets are element ids for alpha, id and image, a
    // sound index for level and loop, and nothing for width and height. steps is the expected
    // stack count: the same property on the same targets merges, while a change of property,
    // targets or sound does not. The two image edits on pic also stay separate.
    QTest::newRow("alpha twice on three") << QStringList{"alpha:pic,label,ext", "alpha:pic,label,ext"} << 1;
    QTest::newRow("id then alpha") << QStringList{"id:pic", "alpha:pic"} << 2;
    QTest::newRow("alpha on A then B") << QStringList{"alpha:pic", "alpha:label"} << 2;
    QTest::newRow("bitmap twice") << QStringList{"image:pic", "image:pic"} << 2;
    QTest::newRow("level three times") << QStringList{"level:0", "level:0", "level:0"} << 1;
    QTest::newRow("level then loop") << QStringList{"level:0", "loop:0"} << 2;
    QTest::newRow("level of two sounds") << QStringList{"level:0", "level:1"} << 2;
    QTest::newRow("width twice") << QStringList{"width:", "width:"} << 1;
    QTest::newRow("width then height") << QStringList{"width:", "height:"} << 2;
}

void TestSkinUndoCommands::merging()
{
    QFETCH(QStringList, edits);
    QFETCH(int, steps);
    SkinModel2 model;
    fill(model);
    const QByteArray before = savedForm(model);
    QUndoStack stack;
    int n = 0;
    for (const QString &edit : edits) {
        // n numbers the edits from 1, so each edit writes a different value, such as alpha 0.1
        // then 0.2, or width 800 then 900.
        ++n;
        const QString kind = edit.section(':', 0, 0);
        // section(':', 1) takes everything after the colon, and SkipEmptyParts turns the empty
        // target of width: into an empty list.
        const QStringList targets = edit.section(':', 1).split(',', Qt::SkipEmptyParts);
        QUndoCommand *command = nullptr;
        if (kind == "alpha")
            command = modifySelection(model, targets, source<>(model, [n](auto e) { e->alpha = 0.1f * n; }), P::PropAlpha);
        else if (kind == "id")
            command = modifySelection(model, targets, source<>(model, [](auto e) { e->id = "x"; }), P::PropId);
        else if (kind == "image")
            command = modifySelection(model, targets, source<SkinElementImage>(model, [n](auto e) { e->image = picture(n, n, qRgb(9, 9, 9)); }), P::PropImage);
        else if (kind == "width" || kind == "height")
            command = new ModifySkinSettingsCommand(&model, 700 + 100 * n, kind == "width" ? P::CanvasWidth : P::CanvasHeight);
        else {
            // A sound edit works on a copy of the sound, made by assignment, with one field
            // changed.
            SkinSound *s = model.sounds.at(targets.first().toInt());
            auto *edited = new SkinSound(&model);
            *edited = *s;
            if (kind == "level")
                edited->level = 0.1f * n;
            else
                edited->loop = n;
            command = new ModifySoundUndoCommand(&model, s, edited, kind == "level" ? P::PropSoundLevel : P::PropSoundLoop);
        }
        stack.push(command);
    }
    // Undoing everything must then reach before, and redoing everything must reach after. A merged
    // step passes only if it undoes to the first edit's old values and redoes to the last edit's
    // new values.
    QCOMPARE(stack.count(), steps);
    const QByteArray after = savedForm(model);
    while (stack.canUndo())
        stack.undo();
    QCOMPARE(savedForm(model), before);
    while (stack.canRedo())
        stack.redo();
    QCOMPARE(savedForm(model), after);
}

void TestSkinUndoCommands::commandsOfOtherClassesNeverMerge()
{
    SkinModel2 model;
    fill(model);
    QUndoStack stack;
    // Same undo id 0 on both.
    stack.push(modifySelection(model, {"pic"}, source<>(model, [](auto e) { e->id = "renamed"; }), P::PropId));
    stack.push(new ModifySkinSettingsCommand(&model, 900, P::CanvasWidth));
    QCOMPARE(stack.count(), 2);
    // One undo reverts only the canvas width, back to 640, and the rename stays, so the two
    // commands were not merged.
    stack.undo();
    QCOMPARE(model.windowWidth(), 640);
    QCOMPARE(find(model, "renamed") != nullptr, true);
}

void TestSkinUndoCommands::soundUndoClearsActiveSound()
{
    SkinModel2 model;
    fill(model);
    QUndoStack stack;
    auto *create = new CreateSoundUndoCommand(&model, "new");
    stack.push(create);
    // The created sound is appended at the end with the given id and is not made active.
    SkinSound *created = model.sounds.last();
    QCOMPARE(created->id, QString("new"));
    QVERIFY(!model.activeSound());
    model.setActiveSound(created);
    // Undoing the create clears the active sound, since the active sound was the one removed.
    stack.undo();
    QVERIFY(!model.activeSound());
    stack.redo();
    // Redo puts back the same object, still in last place.
    QCOMPARE(model.sounds.last(), created);

    model.setActiveSound(model.sounds.at(1));
    // Deleting the active sound clears it. Of s1, s2, s3 and new, three remain.
    stack.push(new DeleteSoundUndoCommand(&model, model.sounds.at(1)));
    QVERIFY(!model.activeSound());
    QCOMPARE(model.sounds.size(), 3);
    // Undo reinserts s2 at its old index, 1.
    stack.undo();
    QCOMPARE(model.sounds.at(1)->id, QString("s2"));
}

QTEST_GUILESS_MAIN(TestSkinUndoCommands)
#include "tst_skinundocommands.moc"
