/*
 * Implements the base skin element: its place in the element tree, its position relative to an
 * anchor point on its parent or on the skin window, searches through the tree, and the reading and
 * writing of its settings and media through SlmConfigSkinElement records. Each element owns its
 * children, actions and modifiers, and points back to its parent and its Skin. Positions are
 * stored as offsets from the anchor point, so x() and y() are worked out from the parent on every
 * call. loadChild() builds the subclass that matches each child record. Old continuous action
 * types become modifiers on loading. Media go into the ZipFile under uid-based member names when a
 * zip is given, and inline as base64 text when it is not.
 */
#include "skin/skinelement.h"

#include "foundation/zipfile.h"
#include "image/io/bwpicturehelpers.h"
#include "skin/skin.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementrectangle.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skin/slmconfigskinelement.h"
#include "skin/slmconfigskinelementaction.h"
#include "skin/slmconfigskinelementmodifier.h"

#include <QCoreApplication>

namespace {

// Modifier type and source of the old continuous action types 1000..1014.
struct LegacyModifier
{
    SkinElementModifierType type;
    SkinElementModifierSource source;
};

// Indexed by action type minus ActionRotatePan, in enum order. Example: ActionScaleXTilt (1005)
// gives entry 5, which is ScaleX driven by CosTilt.
const LegacyModifier legacyModifiers[] = {
    {ModifierRotate, ModifierSourcePan},     {ModifierRotate, ModifierSourceTilt},
    {ModifierRotate, ModifierSourceFov},     {ModifierScaleX, ModifierSourceCosPan},
    {ModifierScaleY, ModifierSourceCosPan},  {ModifierScaleX, ModifierSourceCosTilt},
    {ModifierScaleY, ModifierSourceCosTilt}, {ModifierScaleX, ModifierSourceTanFov},
    {ModifierScaleY, ModifierSourceTanFov},  {ModifierMoveX, ModifierSourcePan},
    {ModifierMoveY, ModifierSourcePan},      {ModifierMoveX, ModifierSourceTilt},
    {ModifierMoveY, ModifierSourceTilt},     {ModifierMoveX, ModifierSourceFov},
    {ModifierMoveY, ModifierSourceFov},
};

// Returns fallback for any text that does not parse as a number, including an empty one.
float parseFloat(const QString &text, float fallback)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : fallback;
}

} // namespace

SkinElement::SkinElement(Skin *skin)
    : skin(skin)
{
}

SkinElement::~SkinElement()
{
    qDeleteAll(children);
    children.clear();
    qDeleteAll(actions);
    actions.clear();
    qDeleteAll(modifiers);
    modifiers.clear();
}

// The anchors 0 to 8 form a 3x3 grid read row by row, and anchor % 3 picks the column: left,
// centre or right. Example: anchor 5 on a top-level element in a 640-wide skin gives 5 % 3 = 2, so
// the result is 0 + 640 = 640.
int SkinElement::ax()
{
    const int px = parent ? parent->x() : 0;
    const int pw = parent ? parent->w() : skin->width;
    switch (anchor % 3) {
    case 1:
        return px + pw / 2;
    case 2:
        return px + pw;
    default:
        return px;
    }
}

// Anchors 3 to 5 use the middle row and 6 to 8 the bottom row; any other value uses the top.
// Example: anchor 7 at top level in a 480-high skin gives 0 + 480 = 480.
int SkinElement::ay()
{
    const int py = parent ? parent->y() : 0;
    const int ph = parent ? parent->h() : skin->height;
    if (anchor >= 3 && anchor <= 5)
        return py + ph / 2;
    if (anchor >= 6 && anchor <= 8)
        return py + ph;
    return py;
}

// Worked out from the parent on each call, so moving a parent moves all its descendants.
int SkinElement::x()
{
    return ax() + relX;
}

int SkinElement::y()
{
    return ay() + relY;
}

int SkinElement::rx()
{
    return relX;
}

int SkinElement::ry()
{
    return relY;
}

// A base element inside a parent is 5 by 5; one without a parent takes the window size.
int SkinElement::w()
{
    return parent ? 5 : skin->width;
}

int SkinElement::h()
{
    return parent ? 5 : skin->height;
}

// Rounds to the nearest multiple, with halves going up. Example: v = 13 and grid = 10 give r = 3
// and the result 10, while v = 15 gives 20. A grid of 0 or 1 turns snapping off.
static int snapToGrid(int v, int grid)
{
    if (grid <= 1)
        return v;
    const int r = v % grid;
    return r >= grid / 2 ? v + grid - r : v - r;
}

// Stores the offset from the current anchor point, so the absolute x asked for holds under any
// anchor.
void SkinElement::setX(int x, bool snap)
{
    if (snap)
        x = snapToGrid(x, skin->grid);
    relX = x - ax();
}

void SkinElement::setY(int y, bool snap)
{
    if (snap)
        y = snapToGrid(y, skin->grid);
    relY = y - ay();
}

// The moved position is always snapped to the grid.
void SkinElement::changeX(int dx)
{
    setX(x() + dx, true);
}

void SkinElement::changeY(int dy)
{
    setY(y() + dy, true);
}

// Keeps the element where it is: the absolute position is read before the anchor changes and is
// then stored again as a new offset. Example: a top-level element at x = 100 in a 640-wide skin
// going from anchor 0 to anchor 2 gets relX 100 - 640 = -540. Values outside 0..8 are ignored.
void SkinElement::setAnchor(int a)
{
    if (a < 0 || a > 8)
        return;
    const int oldX = x();
    const int oldY = y();
    anchor = a;
    setX(oldX, false);
    setY(oldY, false);
}

bool SkinElement::hitTest(int x, int y, bool)
{
    // A locked element never reports a hit.
    return selectRect(false).contains(x, y) && !guilock;
}

bool SkinElement::overlapTest(const QRect &r)
{
    return r.intersects(rect());
}

QRect SkinElement::rect()
{
    return QRect(x(), y(), w(), h());
}

QPoint SkinElement::pos()
{
    return QPoint(x(), y());
}

// QRect built from two points includes both corners, so this is rect() grown by one pixel on the
// left and top only.
QRect SkinElement::selectRect(bool)
{
    return QRect(QPoint(x() - 1, y() - 1), QPoint(x() + w() - 1, y() + h() - 1));
}

// Unites the element's rect with every descendant's outline.
QRect SkinElement::outlineRect(bool noClones)
{
    QRect r = rect();
    for (SkinElement *child : children)
        r = r.united(child->outlineRect(noClones));
    return r;
}

SkinElementType SkinElement::elementType() const
{
    return ElementTypeElement;
}

// The old parent drops the element first, so it is never listed under two parents, and null only
// detaches. A parent deletes its children, so ownership moves with the listing.
void SkinElement::setParent(SkinElement *p)
{
    if (parent) {
        const int index = parent->children.indexOf(this);
        if (index >= 0)
            parent->children.remove(index);
    }
    parent = p;
    if (p && !p->children.contains(this))
        p->children.append(this);
}

// The index is clamped into 0..size, so a negative index inserts at the front and a too-large one
// appends. Removing the element from its old parent first shifts indices when that parent is this
// element.
void SkinElement::insertElement(int index, SkinElement *e)
{
    if (e->parent) {
        const int old = e->parent->children.indexOf(e);
        if (old >= 0)
            e->parent->children.remove(old);
    }
    children.insert(qBound(0, index, int(children.size())), e);
    e->parent = this;
}

// Returns the child count before adding, which is the new child's index when it was not already a
// child here.
int SkinElement::addElement(SkinElement *e)
{
    const int before = children.size();
    e->setParent(this);
    return before;
}

// Searches the whole subtree. The element is only detached, not deleted, so the caller takes
// ownership of it.
bool SkinElement::removeElement(SkinElement *e)
{
    if (children.contains(e)) {
        e->setParent(nullptr);
        return true;
    }
    for (SkinElement *child : children) {
        if (child->removeElement(e))
            return true;
    }
    return false;
}

// True only for descendants; an element is not found inside itself.
bool SkinElement::findElement(SkinElement *e) const
{
    for (const SkinElement *child : children) {
        if (child == e || child->findElement(e))
            return true;
    }
    return false;
}

// Depth-first, with each node tested before its children. The element the search starts from is
// never tested.
SkinElement *SkinElement::findFirst(const std::function<bool(const SkinElement *)> &match) const
{
    for (SkinElement *child : children) {
        if (match(child))
            return child;
        if (SkinElement *found = child->findFirst(match))
            return found;
    }
    return nullptr;
}

SkinElement *SkinElement::findElement(const QString &id, bool regex) const
{
    if (regex)
        return findElement(QRegularExpression(id));
    return findFirst([&id](const SkinElement *e) { return e->id == id; });
}

// The pattern is anchored, so an id has to match whole: the pattern "btn" does not find "btn2". An
// invalid pattern finds nothing.
SkinElement *SkinElement::findElement(const QRegularExpression &rx) const
{
    if (!rx.isValid())
        return nullptr;
    const QRegularExpression exact(QRegularExpression::anchoredPattern(rx.pattern()),
                                   rx.patternOptions());
    return findFirst([&exact](const SkinElement *e) { return exact.match(e->id).hasMatch(); });
}

// A hidden element hides its whole subtree. Children are searched from the last one backward. A
// hit that is not a container returns at once, and a container hit is only kept as a candidate,
// with the one met last in the backward loop winning.
SkinElement *SkinElement::findElement(int x, int y, bool exact)
{
    if (!guivisible)
        return nullptr;
    SkinElement *candidate = nullptr;
    for (int i = children.size() - 1; i >= 0; --i) {
        SkinElement *found = children.at(i)->findElement(x, y, exact);
        if (!found)
            continue;
        if (!dynamic_cast<SkinElementContainer *>(found))
            return found;
        candidate = found;
    }
    // A hit on this element beats a container found below it, except at the root, where the
    // container is preferred.
    if (hitTest(x, y, exact))
        return (this == skin->root && candidate) ? candidate : this;
    return candidate;
}

// Search order: "$self", then "$parent", then this element's subtree, then the parent's subtree,
// then the whole skin. At the root, "$parent" finds no parent and is then searched as a literal
// id.
SkinElement *SkinElement::findTargetElement(const QString &target, bool regex)
{
    if (target == QLatin1String("$self"))
        return this;
    SkinElement *found = nullptr;
    if (target == QLatin1String("$parent"))
        found = parent;
    if (!found)
        found = findElement(target, regex);
    if (!found && parent)
        found = parent->findElement(target, regex);
    if (!found)
        found = skin->root->findElement(target, regex);
    return found;
}

// Collects each non-empty id once, in tree order with parents before children.
void SkinElement::gatherIDs(QStringList *list) const
{
    if (!id.isEmpty() && !list->contains(id))
        list->append(id);
    for (const SkinElement *child : children)
        child->gatherIDs(list);
}

void SkinElement::setAllMarked(bool m)
{
    marked = m;
    for (SkinElement *child : children)
        child->setAllMarked(m);
}

// Counts the rows a tree view shows: children count only when this element's branch is open. A
// negative depth leaves this element out, so a call on the root with -1 counts only what lies
// below it. treedepth is set on every element, including those inside closed branches.
int SkinElement::visibleCount(int depth)
{
    treedepth = depth;
    int n = depth >= 0 ? 1 : 0;
    for (SkinElement *child : children) {
        const int c = child->visibleCount(depth + 1);
        if (treeopen)
            n += c;
    }
    return n;
}

int SkinElement::count() const
{
    int n = 1;
    for (const SkinElement *child : children)
        n += child->count();
    return n;
}

void SkinElement::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    // The counter numbers elements with parents before children. Only the root is passed an entry
    // below 0, so its fields are skipped while its children are still written.
    const int entry = *counter;
    if (entry >= 0) {
        node->setElementType(elementType());
        node->setId(id);
        node->setX(rx());
        node->setY(ry());
        node->setAlpha(alpha);
        // Alpha is also written under the key "Alpha", which load() reads back when alpha() gives
        // exactly 1.
        node->writeValueFloat("Alpha", alpha);
        node->setAngle(angle);
        node->setScaleX(scalex);
        node->setScaleY(scaley);
        node->setVisible(visible);
        node->setCenter(center);
        node->setWidth(w());
        node->setHeight(h());
        node->setAnchor(anchor);
        node->setHotspotProxy(hotspotproxy);
        node->setHandCursor(handcursor);
        node->setNotInFlash(notinflash);
        node->setNotInHTML5(notinhtml5);
        node->setGuiHide(!guivisible);
        node->setGuiTreeClose(!treeopen);
        node->setGuiLock(guilock);
        // Actions of type none, and modifiers that lack a type or a source, are not written.
        for (const SkinElementAction *action : actions) {
            if (action->type != ActionNone)
                action->saveCfg(node->addChildAction());
        }
        for (const SkinElementModifier *modifier : modifiers) {
            if (modifier->type != ModifierNone && modifier->source != ModifierSourceNone)
                modifier->saveCfg(node->addChildModifier());
        }
    }
    *counter = entry + 1;
    for (SkinElement *child : children)
        child->save(node->addChildElement(), zip, counter);
}

void SkinElement::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    // setAnchor runs before relX and relY are read, so the stored offsets then replace whatever
    // setAnchor worked out.
    setAnchor(node->anchor());
    id = node->id();
    relX = node->x();
    relY = node->y();
    alpha = node->alpha();
    if (alpha == 1.0f) {
        const float legacyAlpha = float(node->readValueFloat("Alpha", 1.0));
        if (legacyAlpha != 1.0f)
            alpha = legacyAlpha;
    }
    angle = node->angle();
    scalex = node->scaleX();
    scaley = node->scaleY();
    visible = node->visible();
    center = node->center();
    hotspotproxy = node->hotspotProxy();
    // handcursor keeps its current value when the record has no handcursor text.
    if (!node->readValueString("handcursor", QString()).isEmpty())
        handcursor = node->handCursor();
    notinflash = node->notInFlash();
    notinhtml5 = node->notInHTML5();
    guivisible = !node->guiHide();
    treeopen = !node->guiTreeClose();
    guilock = node->guiLock();

    loadActionsAndModifiers(node);

    for (SlmConfigSkinElement *child : node->childElements)
        loadChild(child, zip);
}

// Records below ActionRotatePan become actions. An action with no source gets Pressed for types 1
// to 6 (pan, tilt and zoom) and Click for the rest. In version-0 files, a toggle-position action
// joins its two values with "/", so "10" and "20" become "10/20". Records of type 1000 and above
// become modifiers: factor comes from the second value (1 when it is not a number) and offset from
// the first (0 when it is not).
void SkinElement::loadActionsAndModifiers(SlmConfigSkinElement *node)
{
    for (SlmConfigSkinElementAction *record : node->childActions) {
        const SkinElementActionType type = record->actionType();
        if (type < ActionRotatePan) {
            auto *action = new SkinElementAction(this);
            action->loadCfg(record);
            if (action->source == ActionSourceNone) {
                const bool moves = action->type >= ActionPanLeft && action->type <= ActionZoomOut;
                action->source = moves ? ActionSourcePressed : ActionSourceClick;
            }
            if (skin->version == 0 && action->type == ActionTogglePosition) {
                action->actionValue = record->actionValue() + QLatin1Char('/') + record->actionValue2();
                action->actionValue2.clear();
            }
            actions.append(action);
        } else {
            auto *modifier = new SkinElementModifier(this);
            // Types above ActionMoveYFov keep the type and source the modifier was constructed
            // with.
            if (type <= ActionMoveYFov) {
                modifier->type = legacyModifiers[type - ActionRotatePan].type;
                modifier->source = legacyModifiers[type - ActionRotatePan].source;
            }
            modifier->factor = parseFloat(record->actionValue2(), 1.0f);
            modifier->offset = parseFloat(record->actionValue(), 0.0f);
            modifiers.append(modifier);
        }
    }
    for (SlmConfigSkinElementModifier *record : node->childModifiers) {
        auto *modifier = new SkinElementModifier(this);
        modifier->loadCfg(record);
        modifiers.append(modifier);
    }
}

// A record of type none that has no normal image is dropped and null is returned. With an over
// image it becomes a button, and otherwise an image. Unknown type values make a plain SkinElement.
// The child loads before it is added, so the setAnchor call inside load() sees no parent, but the
// offsets load() sets afterwards are not affected.
SkinElement *SkinElement::loadChild(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElement *e = nullptr;
    switch (node->elementType()) {
    case ElementTypeNone:
        if (node->imageNormal().isEmpty())
            return nullptr;
        if (!node->imageOver().isEmpty())
            e = new SkinElementButton(skin);
        else
            e = new SkinElementImage(skin);
        break;
    case ElementTypeImage: e = new SkinElementImage(skin); break;
    case ElementTypeButton: e = new SkinElementButton(skin); break;
    case ElementTypeRectangle: e = new SkinElementRectangle(skin); break;
    case ElementTypeText: e = new SkinElementText(skin); break;
    case ElementTypeContainer: e = new SkinElementContainer(skin); break;
    case ElementTypeHotspot: e = new SkinElementHotspot(skin); break;
    case ElementTypeSvg: e = new SkinElementSvg(skin); break;
    case ElementTypeSwf: e = new SkinElementSwf(skin); break;
    case ElementTypeExternal: e = new SkinElementExternal(skin); break;
    case ElementTypeMark: e = new SkinElementMarker(skin); break;
    default: e = new SkinElement(skin); break;
    }
    e->load(node, zip);
    addElement(e);
    return e;
}

// The member name is read back from the node after it is written, so the zip member is named after
// whatever the node stores for that key.
static void writeMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key,
                        const QString &memberName, const QByteArray &bytes)
{
    node->writeValueString(key, memberName);
    zip->addFile(bytes, node->readValueString(key, QString()));
}

// With a zip, the picture goes in as PNG under the uid followed by the suffix; without one, the
// base64 text itself becomes the value.
void SkinElement::saveImageMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key,
                                  const char *suffix, const QImage &image) const
{
    if (zip)
        writeMedium(node, zip, key, uid + QLatin1String(suffix), getImagePNG(image));
    else
        node->writeValueString(key, QString::fromLatin1(imageToBase64(image)));
}

void SkinElement::saveDataMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key,
                                 const char *suffix, const QByteArray &data) const
{
    if (zip)
        writeMedium(node, zip, key, uid + QLatin1String(suffix), data);
    else
        node->writeValueString(key, QString::fromLatin1(data.toBase64()));
}

// An empty key gives a null image. Data that cannot be decoded is reported to the skin with its
// reason, but empty data is not, because the archive reports members it skipped.
QImage SkinElement::loadImageMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key) const
{
    const QString text = node->readValueString(key, QString());
    if (text.isEmpty())
        return QImage();
    if (!zip)
        return imageFromBase64(text.toLatin1());
    // A member the archive skipped is told by the archive.
    const QByteArray data = zip->getFileData(text);
    QString reason;
    const QImage image = decodePicture(data, &reason);
    if (image.isNull() && !data.isEmpty() && skin) {
        skin->addMediaProblem(QCoreApplication::translate("Skin", "The picture \"%1\" of the element \"%2\" "
                                                                  "cannot be read (%3).")
                                  .arg(text, id, reason));
    }
    return image;
}

// Unlike images, data media report no problems: an empty or skipped member simply gives empty
// bytes.
QByteArray SkinElement::loadDataMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key)
{
    const QString text = node->readValueString(key, QString());
    if (text.isEmpty())
        return QByteArray();
    return zip ? zip->getFileData(text) : QByteArray::fromBase64(text.toLatin1());
}
