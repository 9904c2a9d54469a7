/*
 * Checks SkinModel2's editing state on its own: the selection and active element, the sound and
 * target highlight that deselect leaves alone, questions about ancestors' flags and about ids,
 * purging when an element is forgotten, and what clear and load reset. Each test builds a fresh
 * model of plain rectangles with the local add helper and watches the changed and elementRemoved
 * signals through QSignalSpy. initTestCase calls initConfigMaps once before any test runs.
 */
#include "skineditor/skinmodel2.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelementrectangle.h"
#include "skin/skinsound.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Like skinfixture::add, but always a rectangle at the default position; these tests only need ids
// and nesting.
SkinElement *add(SkinElement *parent, const QString &id)
{
    auto *e = new SkinElementRectangle(parent->skin);
    e->id = id;
    parent->addElement(e);
    return e;
}

} // namespace

class TestSkinModel2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initConfigMaps(); }
    void selection();
    void deselectKeepsSoundAndHighlight();
    void ancestorQuestions();
    void idQuestions_data();
    void idQuestions();
    void forgetElementPurgesSubtree();
    void clearResetsEditingState();
    void failedLoadKeepsSkin();
    void loadReplacesSkin();
};

void TestSkinModel2::selection()
{
    SkinModel2 model;
    SkinElement *a = add(model.root, "a");
    SkinElement *b = add(model.root, "b");
    QSignalSpy spy(&model, &SkinModel2::changed);

    // Selecting the root and selecting a twice are expected to change nothing: of these four calls
    // only a and b emit changed, giving a count of 2.
    model.selectElement(model.root);
    model.selectElement(a);
    model.selectElement(a);
    model.selectElement(b);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(model.selection(), (QList<SkinElement *>{a, b}));
    // Selecting an element does not by itself make it active.
    QVERIFY(!model.activeElement());

    model.setActiveElement(a);
    // Removing a from the selection does not clear it as the active element.
    model.deselectElement(a);
    QCOMPARE(model.activeElement(), a);
    QCOMPARE(model.selection(), QList<SkinElement *>{b});

    spy.clear();
    // Asking for the root as the active element leaves none active, yet changed still fires once.
    model.setActiveElement(model.root);
    QVERIFY(!model.activeElement());
    QCOMPARE(spy.count(), 1);
}

void TestSkinModel2::deselectKeepsSoundAndHighlight()
{
    SkinModel2 model;
    SkinElement *a = add(model.root, "a");
    auto *sound = new SkinSound(&model);
    model.sounds.append(sound);
    model.selectElement(a);
    model.setActiveElement(a);
    model.setActiveSound(sound);
    model.setTargetHighlightElement(a);

    QSignalSpy spy(&model, &SkinModel2::changed);
    // deselect clears the selection and active element with a single changed signal, but the
    // active sound and the target highlight element stay as they were.
    model.deselect();
    QCOMPARE(spy.count(), 1);
    QVERIFY(model.selection().isEmpty());
    QVERIFY(!model.activeElement());
    QCOMPARE(model.activeSound(), sound);
    QCOMPARE(model.targetHighlightElement(), a);
}

void TestSkinModel2::ancestorQuestions()
{
    SkinModel2 model;
    SkinElement *top = add(model.root, "top");
    SkinElement *child = add(top, "child");
    top->guilock = false;
    child->guilock = true;
    // Only ancestors are checked: child's own guilock does not make it parent-locked, and neither
    // top nor the root is locked yet.
    QVERIFY(!model.parentGuiLocked(child));
    QVERIFY(!model.parentGuiLocked(top));
    model.root->guilock = true;
    // The root counts as an ancestor of top-level elements.
    QVERIFY(model.parentGuiLocked(top));

    top->guivisible = false;
    // A hidden top hides its descendants but not itself, because the root is still visible.
    QVERIFY(!model.parentGuiVisible(child));
    QVERIFY(model.parentGuiVisible(top));

    top->notinhtml5 = true;
    QVERIFY(model.parentNotInHTML5(child));
    // The HTML5 and Flash flags are checked separately, so notinhtml5 on top does not answer
    // parentNotInFlash.
    QVERIFY(!model.parentNotInFlash(child));
    QVERIFY(!model.parentNotInHTML5(top));

    model.selectElement(top);
    // parentSelected looks only at ancestors: top is selected, so the answer is yes for child and
    // no for top itself.
    QVERIFY(model.parentSelected(child));
    QVERIFY(!model.parentSelected(top));
}

void TestSkinModel2::idQuestions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("free");
    // free is what isElementIdUsed is expected to return. It is true for the empty id, even though
    // an element with that id exists, and for ids that no element has. It is false for any id in
    // use, including the root's. Matching is case-sensitive, so button differs from Button.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("top") << "Button" << false;
    QTest::newRow("nested") << "inner" << false;
    QTest::newRow("other case") << "button" << true;
    QTest::newRow("root") << "theroot" << false;
    QTest::newRow("unknown") << "nothing" << true;
}

void TestSkinModel2::idQuestions()
{
    QFETCH(QString, id);
    QFETCH(bool, free);
    SkinModel2 model;
    model.root->id = "theroot";
    SkinElement *button = add(model.root, "Button");
    SkinElement *inner = add(button, "inner");
    // An element with an empty id, which the last check below relies on.
    add(model.root, "");
    QCOMPARE(model.isElementIdUsed(id), free);

    // Button's id appears only once, and a null element counts as unique.
    QVERIFY(model.isElementIdUnique(button));
    QVERIFY(model.isElementIdUnique(nullptr));
    // A second inner at a different depth makes both copies non-unique, so the check covers the
    // whole tree.
    SkinElement *twin = add(model.root, "inner");
    QVERIFY(!model.isElementIdUnique(inner));
    QVERIFY(!model.isElementIdUnique(twin));
    model.root->id.clear();
    // Once the root's id is cleared as well, a further empty-id element is not unique: empty ids
    // can clash here.
    QVERIFY(!model.isElementIdUnique(add(model.root, "")));
}

void TestSkinModel2::forgetElementPurgesSubtree()
{
    SkinModel2 model;
    SkinElement *group = add(model.root, "group");
    SkinElement *child = add(group, "child");
    SkinElement *other = add(model.root, "other");
    model.selectElement(child);
    model.selectElement(other);
    model.setActiveElement(child);
    model.setTargetHighlightElement(child);

    QSignalSpy removed(&model, &SkinModel2::elementRemoved);
    // Forgetting group must also drop its child from the selection, the active element and the
    // target highlight, while other stays selected.
    model.forgetElement(group);
    QCOMPARE(model.selection(), QList<SkinElement *>{other});
    QVERIFY(!model.activeElement());
    QVERIFY(!model.targetHighlightElement());
    // elementRemoved fires once for the forgotten element, not once for each element in its
    // subtree.
    QCOMPARE(removed.count(), 1);
}

void TestSkinModel2::clearResetsEditingState()
{
    SkinModel2 model;
    SkinElement *a = add(model.root, "a");
    model.sounds.append(new SkinSound(&model));
    model.setActiveSound(model.sounds.first());
    model.setTargetHighlightElement(a);
    model.selectElement(a);
    // clear is expected to bring windowWidth back to 640 even after width was set to 800.
    model.width = 800;

    model.clear();
    QVERIFY(model.selection().isEmpty());
    QVERIFY(!model.activeSound());
    QVERIFY(!model.targetHighlightElement());
    QVERIFY(model.sounds.isEmpty());
    QCOMPARE(model.root->children.size(), 0);
    QCOMPARE(model.windowWidth(), 640);
}

void TestSkinModel2::failedLoadKeepsSkin()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.bwsk");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Content that cannot be parsed as a skin, so that load fails.
    file.write("not a skin");
    file.close();

    SkinModel2 model;
    model.fileName = "kept.bwsk";
    SkinElement *a = add(model.root, "a");
    model.selectElement(a);
    model.setActiveElement(a);

    // A failed load returns non-zero and keeps the file name and the elements, but it still clears
    // the selection and the active element.
    QVERIFY(model.load(broken) != 0);
    QCOMPARE(model.fileName, QString("kept.bwsk"));
    QCOMPARE(model.root->children.value(0), a);
    QVERIFY(model.selection().isEmpty());
    QVERIFY(!model.activeElement());
}

void TestSkinModel2::loadReplacesSkin()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("saved.bwsk");
    {
        SkinModel2 source;
        add(source.root, "saved");
        auto *sound = new SkinSound(&source);
        sound->id = "click";
        source.sounds.append(sound);
        QCOMPARE(source.save(path), 0);
    }
    SkinModel2 model;
    add(model.root, "old");
    model.sounds.append(new SkinSound(&model));
    model.setActiveSound(model.sounds.first());
    // A successful load returns 0, takes the path as fileName, replaces both elements and sounds,
    // and leaves no active sound.
    QCOMPARE(model.load(path), 0);
    QCOMPARE(model.fileName, path);
    QCOMPARE(model.root->children.size(), 1);
    QCOMPARE(model.root->children.first()->id, QString("saved"));
    QCOMPARE(model.sounds.size(), 1);
    QVERIFY(!model.activeSound());
}

QTEST_GUILESS_MAIN(TestSkinModel2)
#include "tst_skinmodel2.moc"
