/*
 * Exercises the skin element tree. It covers adding, moving and removing children; searching by
 * id, regex, target name and point; counting and marking; anchored positions with grid snapping;
 * the rectangles used for selection, outline and overlap; and converting an element into another
 * kind by copying. Each test builds a fresh Skin, whose root is a plain element sized to the 640
 * by 480 window, and hangs children on it through add. Positions are kept as relX and relY offsets
 * from an anchor point on the parent, so pos() and the x and y setters convert between offset and
 * absolute place.
 */
#include "skin/skin.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementtext.h"
#include "skin/skintextparser.h"

#include <QTest>

namespace {

// Creates an element of kind T in the parent's skin, sets its id and anchor-relative offset, and
// appends it through addElement; the tests later read the parent link back from elements added
// this way.
template<typename T = SkinElement>
T *add(SkinElement *parent, const QString &id, int x = 0, int y = 0)
{
    auto *e = new T(parent->skin);
    e->id = id;
    e->relX = x;
    e->relY = y;
    parent->addElement(e);
    return e;
}

// Opaque red picture whose leftmost column is fully transparent, so a point on that column hits
// the element's rectangle but a clear pixel.
QImage halfTransparent(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    for (int y = 0; y < h; ++y)
        image.setPixel(0, y, qRgba(0, 0, 0, 0));
    return image;
}

} // namespace

class TestSkinElement : public QObject
{
    Q_OBJECT

private slots:
    void newSkin();
    void treeOperations();
    void search();
    void targets();
    void counting();
    void anchors_data();
    void anchors();
    void snapping_data();
    void snapping();
    void setAnchorAndSizes();
    void rectangles();
    void picking();
    void kindsAndCopies();
};

void TestSkinElement::newSkin()
{
    Skin skin;
    // A new skin holds only its root, so count() is 1.
    QCOMPARE(skin.count(), 1);
    QCOMPARE(skin.root->children.size(), 0);
    QCOMPARE(skin.windowWidth(), 640);
    QCOMPARE(skin.windowHeight(), 480);
    QCOMPARE(skin.grid, 1);
    QCOMPARE(skin.root->elementType(), ElementTypeElement);

    skin.marginleft = 10;
    skin.margintop = 20;
    skin.fileName = QStringLiteral("a.bwsk");
    skin.grid = 7;
    skin.parser = new SkinTextParser;
    add(skin.root, QStringLiteral("a"));
    // clear() drops the children and resets grid to 1 but keeps the margins, file name and parser
    // set above.
    skin.clear();
    QCOMPARE(skin.count(), 1);
    QCOMPARE(skin.grid, 1);
    QCOMPARE(skin.marginleft, 10);
    QCOMPARE(skin.margintop, 20);
    QCOMPARE(skin.fileName, QStringLiteral("a.bwsk"));
    QVERIFY(skin.parser);
    QCOMPARE(skin.parser->parseText(QStringLiteral("$x")), QStringLiteral("$x"));
}

void TestSkinElement::treeOperations()
{
    Skin skin;
    SkinElement *a = add(skin.root, QStringLiteral("a"));
    SkinElement *b = add(skin.root, QStringLiteral("b"));
    SkinElement *c = add(b, QStringLiteral("c"));

    // Adding an element already in the list moves it to the end instead of duplicating it; the 2
    // returned is the size of root's list, b then a.
    QCOMPARE(skin.root->addElement(a), 2);
    QCOMPARE(skin.root->children, (QVector<SkinElement *>{b, a}));

    auto *e = new SkinElement(&skin);
    e->parent = skin.root;
    // insertElement puts e at index 0, ahead of b and a; its parent is set by hand just above.
    skin.root->insertElement(0, e);
    QCOMPARE(skin.root->children, (QVector<SkinElement *>{e, b, a}));

    QVERIFY(skin.root->findElement(c));
    // The pointer search covers the whole subtree, so root finds c under b while a, another
    // branch, does not, and removeElement from a fails and leaves b's list alone.
    QVERIFY(!a->findElement(c));
    QVERIFY(!a->removeElement(c));
    QCOMPARE(b->children.size(), 1);
    // Removing through root reaches c in b's list and clears its parent without deleting it.
    QVERIFY(skin.root->removeElement(c));
    QVERIFY(!c->parent);
    QVERIFY(b->children.isEmpty());
    // c is still a live object after removal; the test writes to it and then deletes it itself.
    c->id = QStringLiteral("still valid");
    delete c;

    // A copy shares children and parent and is in no list.
    add(a, QStringLiteral("a1"));
    add(a, QStringLiteral("a2"));
    // The copy constructor copies the child pointer list, so a1 and a2 still name a as parent.
    auto *copy = new SkinElement(*a);
    QCOMPARE(copy->children, a->children);
    QCOMPARE(copy->children.first()->parent, a);
    QCOMPARE(skin.root->children.count(copy), 0);
    // The copy's list is emptied before it is deleted, so a's children are still counted
    // afterwards.
    copy->children.clear();
    delete copy;
    // Root, e, b, a, a1 and a2 make six; c was deleted and the copy was never in the tree.
    QCOMPARE(skin.count(), 6);
}

void TestSkinElement::search()
{
    Skin skin;
    SkinElement *outer = add(skin.root, QStringLiteral("Button1"));
    SkinElement *inner = add(outer, QStringLiteral("inner"));
    SkinElement *noId = add(skin.root, QString());
    add(skin.root, QStringLiteral("inner"));

    // With regex off the id must match exactly, and the search goes depth first: the 'inner' under
    // Button1 is found before the later top-level 'inner', which a breadth-first search would
    // reach first.
    QCOMPARE(skin.root->findElement(QStringLiteral("inner"), false), inner);
    // Only descendants are searched, never the element itself.
    QCOMPARE(inner->findElement(QStringLiteral("inner"), false), nullptr);
    QCOMPARE(skin.root->findElement(QString(), false), noId);
    // With regex on, the whole id must match: 'Button' misses 'Button1' while 'Button\\d' hits it,
    // matching is case sensitive, and an unclosed pattern finds nothing instead of failing.
    QCOMPARE(skin.root->findElement(QStringLiteral("Button"), true), nullptr);
    QCOMPARE(skin.root->findElement(QStringLiteral("Button\\d"), true), outer);
    QCOMPARE(skin.root->findElement(QStringLiteral("button\\d"), true), nullptr);
    QCOMPARE(skin.root->findElement(QStringLiteral("(unclosed"), true), nullptr);

    QStringList ids{QStringLiteral("before")};
    add(inner, QStringLiteral("Button1"));
    // gatherIDs appends to the list passed in, keeps 'before' in front, skips the empty id, and
    // lists 'Button1' and 'inner' once each although both occur twice in the tree.
    skin.root->gatherIDs(&ids);
    QCOMPARE(ids, (QStringList{"before", "Button1", "inner"}));
}

void TestSkinElement::targets()
{
    Skin skin;
    SkinElement *a = add(skin.root, QStringLiteral("a"));
    SkinElement *own = add(a, QStringLiteral("t"));
    SkinElement *b = add(skin.root, QStringLiteral("b"));
    SkinElement *sibling = add(b, QStringLiteral("s"));
    SkinElement *bChild = add(b, QStringLiteral("bc"));
    SkinElement *far = add(add(skin.root, QStringLiteral("x")), QStringLiteral("far"));
    add(skin.root, QStringLiteral("t"));

    // '$parent' and '$self' name the parent and the element itself, with regex on or off.
    QCOMPARE(a->findTargetElement(QStringLiteral("$parent"), false), skin.root);
    QCOMPARE(a->findTargetElement(QStringLiteral("$self"), true), a);
    QCOMPARE(a->findTargetElement(QStringLiteral("t"), false), own);
    // From bChild, its sibling under b is found, and so is an element two levels down in another
    // branch, also through the regex 'f.r'.
    QCOMPARE(bChild->findTargetElement(QStringLiteral("s"), false), sibling);
    QCOMPARE(bChild->findTargetElement(QStringLiteral("far"), false), far);
    QCOMPARE(bChild->findTargetElement(QStringLiteral("f.r"), true), far);
    QCOMPARE(bChild->findTargetElement(QStringLiteral("nothing"), false), nullptr);
}

void TestSkinElement::counting()
{
    Skin skin;
    SkinElement *first = add(skin.root, QStringLiteral("1"));
    SkinElement *deep = add(add(first, QStringLiteral("2")), QStringLiteral("3"));
    add(first, QStringLiteral("4"));
    add(skin.root, QStringLiteral("5"));
    // With 'first' closed, visibleCount counts only 'first' and '5'; its subtree and the root
    // itself are left out.
    first->treeopen = false;
    QCOMPARE(skin.root->visibleCount(-1), 2);
    // Depths start from the -1 given for root, so first is 0 and deep, two levels below it, is 2
    // even inside the closed branch.
    QCOMPARE(skin.root->treedepth, -1);
    QCOMPARE(deep->treedepth, 2);
    QCOMPARE(skin.count(), 6);

    skin.root->setAllMarked(true);
    QVERIFY(deep->marked);
    // Unmarking from 'first' reaches only its own subtree; '5' keeps the mark set from root.
    first->setAllMarked(false);
    QVERIFY(!deep->marked);
    QVERIFY(skin.root->children.last()->marked);
}

void TestSkinElement::anchors_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("ry");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<QPoint>("position");

    // Anchor 4 is the parent's centre, 640/2 and 480/2, giving 320,240; anchor 8 is the bottom
    // right, so 640-20 and 480-10 give 620,470.
    QTest::newRow("centre of window") << 4 << 0 << 0 << false << QPoint(320, 240);
    QTest::newRow("bottom right") << 8 << -20 << -10 << false << QPoint(620, 470);
    // Inside the 200 by 100 box at 100,50, anchor 8 gives 100+200-20 and 50+100-10, which is
    // 280,140; anchor 1, the top middle, gives 100+200/2 and 50, which is 200,50.
    QTest::newRow("in parent") << 8 << -20 << -10 << true << QPoint(280, 140);
    QTest::newRow("parent middle odd") << 1 << 0 << 0 << true << QPoint(200, 50);
    // Anchors outside 0 to 8 place the element as at the left top corner, so the offsets are the
    // position.
    QTest::newRow("bad anchor is left top") << 9 << 3 << 4 << false << QPoint(3, 4);
    QTest::newRow("negative anchor") << -1 << 3 << 4 << false << QPoint(3, 4);
}

void TestSkinElement::anchors()
{
    QFETCH(int, anchor);
    QFETCH(int, rx);
    QFETCH(int, ry);
    QFETCH(bool, nested);
    QFETCH(QPoint, position);

    Skin skin;
    SkinElement *parent = skin.root;
    if (nested) {
        // Only the nested rows use a container; the size set here is what the anchor is measured
        // from.
        auto *box = add<SkinElementContainer>(skin.root, QStringLiteral("box"), 100, 50);
        box->width = 200;
        box->height = 100;
        parent = box;
    }
    SkinElement *e = add(parent, QStringLiteral("e"), rx, ry);
    e->anchor = anchor;
    QCOMPARE(e->pos(), position);
}

void TestSkinElement::snapping_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");

    // Rows give grid, value and snapped value: 23 snaps down to 20 and 25 up to 30, while negative
    // values -7 and -15 move toward zero, to 0 and -10.
    QTest::newRow("down") << 10 << 23 << 20;
    QTest::newRow("halfway up") << 10 << 25 << 30;
    QTest::newRow("negative toward zero") << 10 << -7 << 0;
    QTest::newRow("negative half") << 10 << -15 << -10;
    // With grid 5, 2 snaps up to 5 and 1 down to 0; a grid of 1 or 0 leaves the value unchanged.
    QTest::newRow("odd grid up") << 5 << 2 << 5;
    QTest::newRow("odd grid down") << 5 << 1 << 0;
    QTest::newRow("grid 1") << 1 << 23 << 23;
    QTest::newRow("grid 0") << 0 << 23 << 23;
}

void TestSkinElement::snapping()
{
    QFETCH(int, grid);
    QFETCH(int, value);
    QFETCH(int, snapped);

    Skin skin;
    skin.grid = grid;
    SkinElement *e = add(skin.root, QStringLiteral("e"));
    // Anchor 4 puts the reference point at the window centre, 320,240, so x and y are absolute
    // while rx and ry are offsets from that point.
    e->anchor = 4;
    e->setX(value, true);
    QCOMPARE(e->x(), snapped);
    // false turns snapping off, so y keeps the given value and ry is that value minus 240.
    e->setY(value, false);
    QCOMPARE(e->y(), value);
    QCOMPARE(e->ry(), value - 240);
}

void TestSkinElement::setAnchorAndSizes()
{
    Skin skin;
    skin.grid = 10;
    SkinElement *e = add(skin.root, QStringLiteral("e"), 20, 40);
    e->changeX(3);
    QCOMPARE(e->x(), 20);
    // Neither 9 nor -1 is taken, and the anchor ends at 0.
    e->setAnchor(9);
    e->setAnchor(-1);
    QCOMPARE(e->anchor, 0);
    e->relX = 30;
    // Changing the anchor keeps the element where it is: pos stays 30,40 while rx and ry are
    // recomputed from the bottom right corner, 30-640 and 40-480.
    e->setAnchor(8);
    QCOMPARE(e->pos(), QPoint(30, 40));
    QCOMPARE(QPoint(e->rx(), e->ry()), QPoint(-610, -440));

    auto *r = add<SkinElementResizable>(skin.root, QStringLiteral("r"));
    // Width 5 leaves the resizable at 100, width 6 is taken, and a height of 0 is accepted.
    r->setW(5, false);
    QCOMPARE(r->w(), 100);
    r->setW(6, false);
    QCOMPARE(r->w(), 6);
    r->setH(0, true);
    QCOMPARE(r->h(), 0);
    QCOMPARE(skin.root->w(), 640);
    QCOMPARE(e->w(), 5);
}

void TestSkinElement::rectangles()
{
    Skin skin;
    auto *image = add<SkinElementImage>(skin.root, QStringLiteral("i"), 10, 10);
    // An image with no picture has an empty rect, and its selection is a 1 by 1 square one pixel
    // up and left of 10,10.
    QCOMPARE(image->selectRect(false), QRect(9, 9, 1, 1));
    QCOMPARE(image->rect().size(), QSize(0, 0));

    auto *rect = add<SkinElementRectangle>(skin.root, QStringLiteral("r"), 100, 100);
    QCOMPARE(rect->selectRect(false), QRect(97, 97, 104, 24));
    rect->borderwidth = 0;
    // Setting borderwidth to 0 shrinks the selection by one pixel on each side, from 97,97,104,24
    // to 98,98,102,22.
    QCOMPARE(rect->selectRect(false), QRect(98, 98, 102, 22));

    auto *hotspot = add<SkinElementHotspot>(skin.root, QStringLiteral("h"), 50, 50);
    add<SkinElementContainer>(hotspot, QStringLiteral("look"), 100, 100);
    // The hotspot's selection is a 20 by 20 square centred on 50,50; its container child does not
    // widen it.
    QCOMPARE(hotspot->selectRect(false), QRect(40, 40, 20, 20));

    auto *marker = add<SkinElementMarker>(skin.root, QStringLiteral("m"), 300, 300);
    marker->normalcloneid = QStringLiteral("nothing");
    marker->activecloneid = QStringLiteral("nothing");
    // Clone ids that name no element leave the marker a 29 by 29 selection starting 7 pixels up
    // and left of 300,300.
    QCOMPARE(marker->selectRect(false), QRect(293, 293, 29, 29));

    auto *clone = add<SkinElementContainer>(skin.root, QStringLiteral("clone"), 0, 0);
    clone->width = 60;
    clone->height = 40;
    add<SkinElementContainer>(clone, QStringLiteral("cc"), 50, 30);
    marker->normalcloneid = QStringLiteral("clone");
    // The clone's outline, 150 by 50 because it takes in the child at 50,30, is placed at the
    // marker's 300,300.
    QCOMPARE(marker->outlineRect(false), QRect(300, 300, 150, 50));
    QCOMPARE(marker->outlineRect(true), QRect(300, 300, 0, 0));
    QCOMPARE(marker->selectRect(true), QRect(293, 293, 29, 29));
    QCOMPARE(clone->outlineRect(false), QRect(0, 0, 150, 50));

    // overlapTest uses the clone's own 60 by 40 box, not its outline: a rect touching pixel 59,39
    // overlaps, one starting at x 60 does not, and an empty rect never does.
    QVERIFY(clone->overlapTest(QRect(59, 39, 5, 5)));
    QVERIFY(!clone->overlapTest(QRect(60, 0, 5, 5)));
    QVERIFY(!clone->overlapTest(QRect(10, 10, 0, 0)));
}

void TestSkinElement::picking()
{
    Skin skin;
    auto *image = add<SkinElementImage>(skin.root, QStringLiteral("img"), 10, 10);
    image->image = halfTransparent(20, 20);
    auto *bottom = add<SkinElementContainer>(skin.root, QStringLiteral("bottom"), 0, 0);
    auto *top = add<SkinElementContainer>(skin.root, QStringLiteral("top"), 0, 0);
    for (auto *c : {bottom, top}) {
        c->width = 200;
        c->height = 200;
    }
    SkinElement *root = skin.root;

    // Children are tried in list order and the first hit wins, so the image added first beats the
    // containers over it, and top is never reached where bottom covers the point.
    QCOMPARE(root->findElement(15, 15, false), image);
    // x 10 is the image's transparent left column: with false it still counts as a hit, with true
    // the clear pixel is passed over and bottom is found.
    QCOMPARE(root->findElement(10, 15, false), image);
    QCOMPARE(root->findElement(10, 15, true), bottom);
    QCOMPARE(root->findElement(100, 100, false), bottom);
    // A point in the 640 by 480 window that no child covers returns root; a point outside the
    // window returns null.
    QCOMPARE(root->findElement(500, 400, false), root);
    QCOMPARE(root->findElement(700, 500, false), nullptr);

    image->guilock = true;
    // A guilock element is skipped itself, but its children can still be picked, as the text child
    // at the image's corner shows.
    QCOMPARE(root->findElement(15, 15, false), bottom);
    auto *child = add<SkinElementText>(image, QStringLiteral("child"), 0, 0);
    QCOMPARE(root->findElement(15, 15, false), child);
    bottom->guivisible = false;
    top->guivisible = false;
    // Hidden children are passed over, so the point falls through to root.
    QCOMPARE(root->findElement(100, 100, false), root);
}

void TestSkinElement::kindsAndCopies()
{
    Skin skin;
    SkinElementText text(&skin);
    // A new text element is 100 by 20 and starts with the defaults checked below.
    QCOMPARE(text.rect().size(), QSize(100, 20));
    QCOMPARE(text.text, QStringLiteral("text"));
    QCOMPARE(text.textalign, 1);
    QCOMPARE(text.bordercolor, QColor(0, 0, 0));
    QCOMPARE(text.backgroundcolor, QColor(255, 255, 255));
    QCOMPARE(text.borderwidth, 1);
    QCOMPARE(text.elementType(), ElementTypeText);

    SkinElementButton button(&skin);
    QVERIFY(button.handcursor);

    auto *image = add<SkinElementImage>(skin.root, QStringLiteral("pic"), 5, 6);
    image->image = halfTransparent(4, 4);
    image->uid = QStringLiteral("pic");
    auto *converted = new SkinElementButton(*image);
    // A button built from an image takes its picture, id and uid, leaves imageover empty, and has
    // handcursor false, unlike a new button.
    QVERIFY(!converted->handcursor);
    QCOMPARE(converted->image, image->image);
    QCOMPARE(converted->id, image->id);
    QCOMPARE(converted->uid, image->uid);
    QVERIFY(converted->imageover.isNull());
    QCOMPARE(converted->elementType(), ElementTypeButton);
    const int index = skin.root->children.indexOf(image);
    // Inserting at the image's index moves the image one place on; removing it then leaves the
    // button at the old index under root.
    skin.root->insertElement(index, converted);
    skin.root->removeElement(image);
    delete image;
    QCOMPARE(skin.root->children.at(index), converted);
    QCOMPARE(converted->parent, skin.root);
}

QTEST_GUILESS_MAIN(TestSkinElement)
#include "tst_skinelement.moc"
