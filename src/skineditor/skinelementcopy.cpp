/*
 * Copies element objects and single properties according to their kind. shallowCopyElement makes a
 * member-wise copy of the first listed kind the element casts to. copyElementProperty moves one
 * property between two elements through their setters and returns false when either kind lacks it.
 * restoreElementProperty puts a property back from a shallow copy, writing stored offsets and
 * sizes directly. Every kind check uses dynamic_cast, so a subclass counts as each kind it derives
 * from.
 */
#include "skineditor/skinelementcopy.h"

#include "skineditor/swfstagesize.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"

namespace {

template<typename T>
SkinElement *copyAs(SkinElement *e)
{
    // The cast also matches subclasses of T, and then only T's part would be copied; the order of
    // the copiers list depends on this.
    auto *kind = dynamic_cast<T *>(e);
    return kind ? new T(*kind) : nullptr;
}

// Runs f on target and source when both are of kind T.
template<typename T, typename F>
bool onKind(SkinElement *target, SkinElement *source, F f)
{
    // Both sides must be of kind T: copying text onto an element that is not a SkinElementText
    // returns false and leaves that element unchanged.
    auto *t = dynamic_cast<T *>(target);
    auto *s = dynamic_cast<T *>(source);
    if (!t || !s)
        return false;
    f(t, s);
    return true;
}

bool *unloadOnHide(SkinElement *e)
{
    // Swf and external elements each have their own unloadonhide field; returning a pointer to
    // either lets one property copy between the two kinds.
    if (auto *swf = dynamic_cast<SkinElementSwf *>(e))
        return &swf->unloadonhide;
    if (auto *external = dynamic_cast<SkinElementExternal *>(e))
        return &external->unloadonhide;
    return nullptr;
}

using P = SkinPropertyIds;

} // namespace

SkinElement *shallowCopyElement(SkinElement *e)
{
    // Most specific kinds first.
    using Copier = SkinElement *(*)(SkinElement *);
    // Built once, on the first call.
    static const Copier copiers[] = {
        copyAs<SkinElementText>, copyAs<SkinElementContainer>, copyAs<SkinElementRectangle>,
        copyAs<SkinElementButton>, copyAs<SkinElementImage>, copyAs<SkinElementSvg>,
        copyAs<SkinElementSwf>, copyAs<SkinElementExternal>, copyAs<SkinElementHotspot>,
        copyAs<SkinElementMarker>, copyAs<SkinElementResizable>};
    // The first copier whose cast succeeds decides the kind.
    for (Copier copy : copiers) {
        if (SkinElement *result = copy(e))
            return result;
    }
    // No listed kind matched: a plain SkinElement copy.
    return new SkinElement(*e);
}

void deleteShallowCopy(SkinElement *copy)
{
    // Null is accepted and ignored.
    if (!copy)
        return;
    copy->actions.clear();
    copy->modifiers.clear();
    copy->children.clear();
    delete copy;
}

bool copyElementProperty(SkinElement *target, SkinElement *source, P::PropertiesElements property)
{
    switch (property) {
    // The id is assigned as it is, with no uniqueness check.
    case P::PropId: target->id = source->id; return true;
    // x and y go through setX and setY from x() and y(), not through relX and relY;
    // restoreElementProperty writes relX and relY back directly.
    case P::PropX: target->setX(source->x(), false); return true;
    case P::PropY: target->setY(source->y(), false); return true;
    case P::PropAnchor: target->setAnchor(source->anchor); return true;
    case P::PropWidth:
        // Width and height apply to any resizable element, subclasses included.
        return onKind<SkinElementResizable>(target, source, [](auto t, auto s) { t->setW(s->w(), true); });
    case P::PropHeight:
        return onKind<SkinElementResizable>(target, source, [](auto t, auto s) { t->setH(s->h(), true); });
    // Scale, center, angle, visibility and the other plain fields are assigned without a setter.
    case P::PropScaleX: target->scalex = source->scalex; return true;
    case P::PropScaleY: target->scaley = source->scaley; return true;
    case P::PropCenter: target->center = source->center; return true;
    case P::PropAngle: target->angle = source->angle; return true;
    case P::PropVisible: target->visible = source->visible; return true;
    case P::PropAlpha: target->alpha = source->alpha; return true;
    case P::PropHandCursor: target->handcursor = source->handcursor; return true;
    case P::PropMask:
        // mask exists only on containers.
        return onKind<SkinElementContainer>(target, source, [](auto t, auto s) { t->mask = s->mask; });
    case P::PropHotspotProxy: target->hotspotproxy = source->hotspotproxy; return true;
    case P::PropNotInFlash: target->notinflash = source->notinflash; return true;
    case P::PropNotInHtml5: target->notinhtml5 = source->notinhtml5; return true;
    case P::PropBackgroundEnabled:
        return onKind<SkinElementRectangle>(target, source, [](auto t, auto s) { t->backgroundenabled = s->backgroundenabled; });
    case P::PropBackgroundColor:
        return onKind<SkinElementRectangle>(target, source, [](auto t, auto s) { t->backgroundcolor = s->backgroundcolor; });
    case P::PropBorderWidth:
        return onKind<SkinElementRectangle>(target, source, [](auto t, auto s) { t->borderwidth = s->borderwidth; });
    case P::PropBorderRadius:
        return onKind<SkinElementRectangle>(target, source, [](auto t, auto s) { t->borderradius = s->borderradius; });
    case P::PropBorderColor:
        return onKind<SkinElementRectangle>(target, source, [](auto t, auto s) { t->bordercolor = s->bordercolor; });
    case P::PropText:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->text = s->text; });
    case P::PropTextColor:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->textcolor = s->textcolor; });
    case P::PropTextAlign:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->textalign = s->textalign; });
    case P::PropWordWrap:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->wordwrap = s->wordwrap; });
    case P::PropAutoSize:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->autosize = s->autosize; });
    case P::PropScrollbar:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->scrollbar = s->scrollbar; });
    case P::PropTextExecute:
        return onKind<SkinElementText>(target, source, [](auto t, auto s) { t->textexecute = s->textexecute; });
    case P::PropImage:
        return onKind<SkinElementImage>(target, source, [](auto t, auto s) { t->image = s->image; });
    case P::PropFirstFrame:
        return onKind<SkinElementImage>(target, source, [](auto t, auto s) { t->firstframe = s->firstframe; });
    case P::PropImageFormat:
        return onKind<SkinElementImage>(target, source, [](auto t, auto s) { t->imageformat = s->imageformat; });
    case P::PropQuality:
        return onKind<SkinElementImage>(target, source, [](auto t, auto s) { t->quality = s->quality; });
    case P::PropImageOver:
        return onKind<SkinElementButton>(target, source, [](auto t, auto s) { t->imageover = s->imageover; });
    case P::PropImageActive:
        return onKind<SkinElementButton>(target, source, [](auto t, auto s) { t->imageactive = s->imageactive; });
    case P::PropSvgImage:
        // Each SVG image is copied together with its preview, so the shown preview matches the
        // image.
        return onKind<SkinElementSvg>(target, source, [](auto t, auto s) { t->image = s->image; t->preview = s->preview; });
    case P::PropSvgImageOver:
        return onKind<SkinElementSvg>(target, source, [](auto t, auto s) { t->imageover = s->imageover; t->previewover = s->previewover; });
    case P::PropSvgImageActive:
        return onKind<SkinElementSvg>(target, source, [](auto t, auto s) { t->imageactive = s->imageactive; t->previewactive = s->previewactive; });
    case P::PropSvgFirstFrame:
        return onKind<SkinElementSvg>(target, source, [](auto t, auto s) { t->firstframe = s->firstframe; });
    case P::PropSwfFirstFrame:
        return onKind<SkinElementSwf>(target, source, [](auto t, auto s) { t->firstframe = s->firstframe; });
    case P::PropSwfData:
        // Swf data also sets the target's size to the movie's stage: data with a 400 by 300 stage
        // leaves the target 400 wide and 300 high.
        return onKind<SkinElementSwf>(target, source, [](auto t, auto s) {
            t->swfdata = s->swfdata;
            const QSize size = swfStageSize(s->swfdata);
            t->setW(size.width(), false);
            t->setH(size.height(), false);
        });
    case P::PropSwfUnloadOnHide: {
        // Copies between any mix of swf and external elements; false when either side is neither
        // kind.
        bool *to = unloadOnHide(target);
        bool *from = unloadOnHide(source);
        if (!to || !from)
            return false;
        *to = *from;
        return true;
    }
    case P::PropUrl:
        return onKind<SkinElementExternal>(target, source, [](auto t, auto s) { t->url = s->url; });
    case P::PropExternalUnloadOnHide:
        return onKind<SkinElementExternal>(target, source, [](auto t, auto s) { t->unloadonhide = s->unloadonhide; });
    case P::PropDistort:
        return onKind<SkinElementHotspot>(target, source, [](auto t, auto s) { t->distort = s->distort; });
    case P::PropDistortDistance:
        return onKind<SkinElementHotspot>(target, source, [](auto t, auto s) { t->distortdistance = s->distortdistance; });
    case P::PropNodeId:
        return onKind<SkinElementMarker>(target, source, [](auto t, auto s) { t->nodeid = s->nodeid; });
    case P::PropNormalCloneId:
        return onKind<SkinElementMarker>(target, source, [](auto t, auto s) { t->normalcloneid = s->normalcloneid; });
    case P::PropActiveCloneId:
        return onKind<SkinElementMarker>(target, source, [](auto t, auto s) { t->activecloneid = s->activecloneid; });
    case P::PropSoundId:
    case P::PropSoundLevel:
    case P::PropSoundLoop:
    // Sound properties are never copied here; they end at return false.
    case P::PropSoundFrame:
        break;
    }
    // Also reached by any property value not listed above.
    return false;
}

void restoreElementProperty(SkinElement *target, SkinElement *copy, P::PropertiesElements property)
{
    switch (property) {
    case P::PropX: target->relX = copy->relX; return;
    case P::PropY: target->relY = copy->relY; return;
    // The anchor comes back with both offsets, so relX and relY are again the ones stored with
    // that anchor.
    case P::PropAnchor:
        target->anchor = copy->anchor;
        target->relX = copy->relX;
        target->relY = copy->relY;
        return;
    case P::PropWidth:
        // Sets the stored width field, not setW; nothing happens when either side is not
        // resizable.
        onKind<SkinElementResizable>(target, copy, [](auto t, auto s) { t->width = s->width; });
        return;
    case P::PropHeight:
        onKind<SkinElementResizable>(target, copy, [](auto t, auto s) { t->height = s->height; });
        return;
    case P::PropSwfData:
        // Puts back the data and both stored sizes together, instead of working out the size from
        // the stage as copyElementProperty does.
        onKind<SkinElementSwf>(target, copy, [](auto t, auto s) {
            t->swfdata = s->swfdata;
            t->width = s->width;
            t->height = s->height;
        });
        return;
    default:
        // All other properties are put back by the ordinary copy; its false result, for a kind
        // that lacks the property, is dropped and target stays as it was.
        copyElementProperty(target, copy, property);
    }
}
