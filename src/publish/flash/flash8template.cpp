#include "publish/flash/flash8template.h"

#include "publish/flash/flashactions.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QVector>

namespace {

// A small assembler of action records: pushes, one-byte actions, branches
// to labels and function definitions.
class Actions
{
public:
    enum Op : char {
        Play = 0x06, Stop = 0x07, Subtract = 0x0B, Multiply = 0x0C, Divide = 0x0D, Not = 0x12, Pop = 0x17, ToInteger = 0x18,
        GetVariable = 0x1C, SetVariable = 0x1D, GetProperty = 0x22, CallFunction = 0x3D, Return = 0x3E,
        Modulo = 0x3F, NewObject = 0x40, Add2 = 0x47, Equals2 = 0x49, GetMember = 0x4E, SetMember = 0x4F,
        Less2 = 0x48, CallMethod = 0x52, BitAnd = 0x60, GetTime = 0x34, DefineLocal = 0x3C
    };

    Actions &op(Op code) { bytes += char(code); return *this; }
    Actions &str(const QByteArray &text) { bytes += fmPushStr(text); return *this; }
    Actions &num(qint32 value) { bytes += fmPushInt(value); return *this; }
    Actions &flt(float value) { bytes += fmPushFloat(value); return *this; }
    // Appends the records of a piece without labels (an expression).
    Actions &code(const Actions &piece) { bytes += piece.bytes; return *this; }
    // <dotted> = value: a variable, or a member of the object the path before the last dot names.
    Actions &set(const QByteArray &dotted, const Actions &value)
    {
        const int dot = int(dotted.lastIndexOf('.'));
        if (dot < 0)
            return str(dotted).code(value).op(SetVariable);
        return path(dotted.left(dot)).str(dotted.mid(dot + 1)).code(value).op(SetMember);
    }
    // A variable local to the function being built.
    Actions &local(const QByteArray &name, const Actions &value) { return str(name).code(value).op(DefineLocal); }
    // Pushes the result of object.method(args...), the object given as a dotted path.
    Actions &call(const QByteArray &object, const QByteArray &method, const QList<Actions> &args = {})
    {
        for (auto it = args.crbegin(); it != args.crend(); ++it)
            code(*it);
        return num(int(args.size())).path(object).str(method).op(CallMethod);
    }
    // The same, discarding the result.
    Actions &run(const QByteArray &object, const QByteArray &method, const QList<Actions> &args = {})
    {
        return call(object, method, args).op(Pop);
    }
    Actions &var(const QByteArray &name) { return str(name).op(GetVariable); }
    // Pushes object.member, the object given as a dotted path of variables.
    Actions &path(const QByteArray &dotted)
    {
        const QList<QByteArray> parts = dotted.split('.');
        var(parts.first());
        for (int i = 1; i < parts.size(); ++i)
            str(parts[i]).op(GetMember);
        return *this;
    }
    Actions &label(const QByteArray &name) { labels[name] = int(bytes.size()); return *this; }
    Actions &branch(char code, const QByteArray &name)
    {
        bytes += code;
        bytes += fmUInt16(2);
        fixups.append({int(bytes.size()), name});
        bytes += fmUInt16(0);
        return *this;
    }
    Actions &ifTrue(const QByteArray &name) { return branch(char(0x9D), name); }
    Actions &jump(const QByteArray &name) { return branch(char(0x99), name); }
    // Pushes an anonymous function with the parameters and body.
    Actions &function(const QList<QByteArray> &params, Actions body)
    {
        const QByteArray code = body.finish();
        QByteArray head = QByteArray(1, '\0') + fmUInt16(int(params.size()));
        for (const QByteArray &param : params)
            head += param + '\0';
        head += fmUInt16(int(code.size()));
        bytes += char(0x9B);
        bytes += fmUInt16(int(head.size()));
        bytes += head;
        bytes += code;
        return *this;
    }
    Actions &gotoFrame(int index) { bytes += char(0x81); bytes += fmUInt16(2); bytes += fmUInt16(index); return *this; }
    Actions &gotoFrameOnStack() { bytes += char(0x9F); bytes += fmUInt16(1); bytes += '\0'; return *this; }
    Actions &getUrl() { bytes += char(0x9A); bytes += fmUInt16(1); bytes += '\0'; return *this; }

    QByteArray finish()
    {
        for (const auto &fixup : std::as_const(fixups)) {
            const int offset = labels.value(fixup.second) - (fixup.first + 2);
            const QByteArray word = fmUInt16(offset);
            bytes[fixup.first] = word[0];
            bytes[fixup.first + 1] = word[1];
        }
        return bytes;
    }

    QByteArray bytes;

private:
    QMap<QByteArray, int> labels;
    QVector<QPair<int, QByteArray>> fixups;
};

// Expression pieces: a dotted path, numbers, a string, a binary operation,
// a method call's result.
Actions P(const QByteArray &dotted) { return Actions().path(dotted); }
Actions N(qint32 value) { return Actions().num(value); }
Actions F(float value) { return Actions().flt(value); }
Actions S(const QByteArray &text) { return Actions().str(text); }
Actions B(const Actions &left, const Actions &right, Actions::Op op) { return Actions().code(left).code(right).op(op); }
Actions C(const QByteArray &object, const QByteArray &method, const QList<Actions> &args = {})
{
    return Actions().call(object, method, args);
}
Actions Not(const Actions &value) { return Actions().code(value).op(Actions::Not); }

// obj.<name> = <function>
Actions setMethod(const QByteArray &name, const QList<QByteArray> &params, const Actions &body)
{
    Actions a;
    a.var("obj").str(name).function(params, body).op(Actions::SetMember);
    return a;
}

// flash.display.BitmapData.loadBitmap(name)
Actions loadBitmap(const Actions &name)
{
    return C("flash.display.BitmapData", "loadBitmap", {name});
}

// Loading screen: a filled rectangle clip <name> of the loading bar's size
// in the clip held by the local "L".
Actions barRect()
{
    Actions a;
    a.run("L", "createEmptyMovieClip", {P("name"), P("depth")});
    a.local("m", Actions().var("L").var("name").op(Actions::GetMember));
    a.set("m._x", P("pre_bar_rect.left"));
    a.set("m._y", P("pre_bar_rect.top"));
    a.run("m", "beginFill", {B(P("colour"), N(0xFFFFFF), Actions::BitAnd), P("alpha")});
    a.run("m", "moveTo", {N(0), N(0)});
    a.run("m", "lineTo", {P("pre_bar_rect.width"), N(0)});
    a.run("m", "lineTo", {P("pre_bar_rect.width"), P("pre_bar_rect.height")});
    a.run("m", "lineTo", {N(0), P("pre_bar_rect.height")});
    a.run("m", "lineTo", {N(0), N(0)});
    a.run("m", "endFill");
    return a;
}

// obj.loading(): draws the loading screen, once, and shows how much of the
// movie has arrived; the loading anchor places it in the window.
Actions loadingScreen()
{
    Actions a;
    a.path("_root.loading").ifTrue("update");
    a.run("_root", "createEmptyMovieClip", {S("loading"), N(5)});
    a.local("L", P("_root.loading"));
    a.path("pre_image").op(Actions::Not).ifTrue("bar");
    a.run("L", "createEmptyMovieClip", {S("image"), N(1)});
    a.run("L.image", "attachBitmap", {loadBitmap(S("preloadimage")), N(1), S("auto"), N(1)});
    a.set("L.image._x", P("pre_imagex"));
    a.set("L.image._y", P("pre_imagey"));
    a.label("bar");
    a.run("obj", "barRect", {P("L"), S("back"), N(2), P("pre_bar_bgcolor"), P("pre_bar_bgalpha")});
    a.run("obj", "barRect", {P("L"), S("bar"), N(3), P("pre_bar_color"), P("pre_bar_alpha")});
    a.run("L", "createTextField", {S("text"), N(4), P("pre_text_rect.left"), P("pre_text_rect.top"), N(200), N(20)});
    a.set("L.text.autoSize", S("left"));
    a.set("L.text.selectable", N(0));
    a.set("L.text.textColor", B(P("pre_text_fmt.color"), N(0xFFFFFF), Actions::BitAnd));
    a.label("update");
    a.local("p", Actions().code(B(B(N(100), C("_root", "getBytesLoaded"), Actions::Multiply),
                                  C("_root", "getBytesTotal"), Actions::Divide)).op(Actions::ToInteger));
    a.set("_root.loading.bar._xscale", P("p"));
    a.set("_root.loading.text.text", B(B(S("Loading "), P("p"), Actions::Add2), S("%"), Actions::Add2));
    a.local("n", Actions().path("pre_image_anchor").op(Actions::ToInteger));
    a.local("b", C("_root.loading", "getBounds", {P("_root.loading")}));
    a.set("_root.loading._x", B(B(B(P("n"), N(3), Actions::Modulo), B(P("obj.windowWidth"), P("b.xMax"), Actions::Subtract),
                                  Actions::Multiply), N(2), Actions::Divide));
    a.set("_root.loading._y", B(B(Actions().code(B(P("n"), N(3), Actions::Divide)).op(Actions::ToInteger),
                                  B(P("obj.windowHeight"), P("b.yMax"), Actions::Subtract), Actions::Multiply),
                                N(2), Actions::Divide));
    return a;
}

QByteArray frame1()
{
    Actions a;
    for (const char *name : {"Main", "obj", "pre_text_fmt", "pre_text_rect", "pre_bar_rect"})
        a.str(name).num(0).str("Object").op(Actions::NewObject).op(Actions::SetVariable);
    Actions controller;
    controller.set("obj.ctrlFile", P("file"));
    controller.set("obj.ctrlAnchor", P("anchor"));
    controller.set("obj.ctrlAlpha", P("alpha"));
    a.code(setMethod("addController", {"file", "anchor", "alpha"}, controller));
    // Area hotspots by index: link, target and title.
    Actions hotspot;
    const QList<QPair<QByteArray, QByteArray>> fields = {{"u", "url"}, {"t", "target"}, {"n", "title"}};
    for (const auto &field : fields)
        hotspot.var("obj").str(field.first).var("id").op(Actions::Add2).var(field.second).op(Actions::SetMember);
    a.code(setMethod("addQtHotspot", {"id", "title", "url", "target"}, hotspot));
    a.code(setMethod("barRect", {"L", "name", "depth", "colour", "alpha"}, barRect()));
    a.code(setMethod("loading", {}, loadingScreen()));
    Actions enter;
    enter.path("pre_enabled").op(Actions::Not).ifTrue("end");
    enter.run("obj", "loading");
    enter.label("end");
    a.var("_root").str("onEnterFrame").function({}, enter).op(Actions::SetMember);
    return a.finish() + '\0';
}

// Frame 2 waits, going back to frame 1, until every frame is loaded, then
// skips the frames of the views, straight to the last one.
QByteArray frame2()
{
    Actions a;
    a.str("").num(12).op(Actions::GetProperty).str("").num(5).op(Actions::GetProperty).op(Actions::Less2);
    a.ifTrue("wait");
    a.str("").num(5).op(Actions::GetProperty).gotoFrameOnStack();
    a.jump("end");
    a.label("wait").gotoFrame(0).op(Actions::Play);
    a.label("end");
    return a.finish() + '\0';
}

// Pieces of the view geometry: the zoom factor over the fitting size, the
// picture's size across ("x") or down ("y") in the window at that zoom (at
// the fitting size it is obj.sx x obj.sy) and a window coordinate turned
// into a fraction of the picture.
Actions zoomFactor() { return B(P("obj.zoom"), P("obj.zoomMin"), Actions::Divide); }
Actions shownSize(const QByteArray &axis) { return B(P("obj.s" + axis), zoomFactor(), Actions::Multiply); }
Actions pictureFraction(const QByteArray &axis, const QByteArray &mouse, const QByteArray &size)
{
    return B(P("obj.o" + axis),
             B(B(P(mouse), B(P(size), N(2), Actions::Divide), Actions::Subtract), shownSize(axis), Actions::Divide),
             Actions::Add2);
}

// obj.index(v, n, w): v wrapped into 0..n-1 when w, else held there.
Actions indexMethod()
{
    Actions index;
    index.var("w").op(Actions::Not).ifTrue("clamp");
    index.var("v").var("n").op(Actions::Modulo).var("n").op(Actions::Add2).var("n").op(Actions::Modulo)
        .op(Actions::Return);
    index.label("clamp");
    index.code(C("obj", "clamp", {P("v"), N(0), B(P("n"), N(1), Actions::Subtract)})).op(Actions::Return);
    return index;
}

// obj.clamp(v, low, high)
Actions clampMethod()
{
    Actions a;
    a.var("v").var("low").op(Actions::Less2).op(Actions::Not).ifTrue("low");
    a.var("low").op(Actions::Return);
    a.label("low");
    a.var("high").var("v").op(Actions::Less2).op(Actions::Not).ifTrue("high");
    a.var("high").op(Actions::Return);
    a.label("high");
    a.var("v").op(Actions::Return);
    return a;
}

// obj.show(): the view picture of the nearest column and row, fitted into
// the window with its shape kept, times the zoom; its centre at the picture
// fraction obj.ox, obj.oy where it is larger than the window, else in the
// window's middle.
Actions showMethod()
{
    Actions a;
    a.set("obj.pc", C("obj", "index", {P("obj.pc"), P("obj.imgMaxX"), P("obj.wrapX")}));
    a.set("obj.pr", C("obj", "index", {P("obj.pr"), P("obj.imgMaxY"), P("obj.wrapY")}));
    a.local("c", C("obj", "index", {C("Math", "round", {P("obj.pc")}), P("obj.imgMaxX"), P("obj.wrapX")}));
    a.local("r", C("obj", "index", {C("Math", "round", {P("obj.pr")}), P("obj.imgMaxY"), P("obj.wrapY")}));
    a.var("c").path("obj.c").op(Actions::Equals2).op(Actions::Not).ifTrue("load");
    a.var("r").path("obj.r").op(Actions::Equals2).ifTrue("place");
    a.label("load");
    a.set("obj.c", P("c"));
    a.set("obj.r", P("r"));
    a.local("bmp", loadBitmap(B(B(B(S("img_"), P("r"), Actions::Add2), S("_"), Actions::Add2), P("c"), Actions::Add2)));
    a.run("_root.view", "attachBitmap", {P("bmp"), N(1), S("auto"), N(1)});
    a.set("obj.bw", P("bmp.width"));
    a.set("obj.bh", P("bmp.height"));
    a.local("s", C("Math", "min", {B(P("obj.windowWidth"), P("obj.bw"), Actions::Divide),
                                   B(P("obj.windowHeight"), P("obj.bh"), Actions::Divide)}));
    a.set("obj.sx", B(P("obj.bw"), P("s"), Actions::Multiply));
    a.set("obj.sy", B(P("obj.bh"), P("s"), Actions::Multiply));
    a.label("place");
    for (const QByteArray axis : {"x", "y"}) {
        const QByteArray size = axis == "x" ? "obj.windowWidth" : "obj.windowHeight";
        a.local("d", shownSize(axis));
        // Half the window as a fraction of the picture, at most a half.
        a.local("h", C("Math", "min", {F(0.5f), B(B(P(size), N(2), Actions::Divide), P("d"), Actions::Divide)}));
        a.set("obj.o" + axis, C("obj", "clamp", {P("obj.o" + axis), P("h"), B(N(1), P("h"), Actions::Subtract)}));
        a.set("_root.view._" + axis + "scale",
              B(B(N(100), P("d"), Actions::Multiply), P(axis == "x" ? "obj.bw" : "obj.bh"), Actions::Divide));
        a.set("_root.view._" + axis, B(B(P(size), N(2), Actions::Divide), B(P("obj.o" + axis), P("d"), Actions::Multiply),
                                       Actions::Subtract));
    }
    return a;
}

// obj.absolute(): the pointer's place across the window picks the column and row.
Actions absoluteMethod()
{
    Actions a;
    a.local("fx", C("obj", "clamp", {B(P("_root._xmouse"), P("obj.windowWidth"), Actions::Divide), N(0), F(0.9999f)}));
    a.local("fy", C("obj", "clamp", {B(P("_root._ymouse"), P("obj.windowHeight"), Actions::Divide), N(0), F(0.9999f)}));
    a.path("obj.swapXY").op(Actions::Not).ifTrue("swapped");
    a.local("t", P("fx")).local("fx", P("fy")).local("fy", P("t"));
    a.label("swapped");
    // Without reverse the columns (rows) go up from the right (bottom) edge.
    a.path("obj.revX").ifTrue("revX");
    a.local("fx", B(N(1), P("fx"), Actions::Subtract));
    a.label("revX");
    a.path("obj.revY").ifTrue("revY");
    a.local("fy", B(N(1), P("fy"), Actions::Subtract));
    a.label("revY");
    a.set("obj.pc", C("Math", "floor", {B(P("fx"), P("obj.imgMaxX"), Actions::Multiply)}));
    a.set("obj.pr", C("Math", "floor", {B(P("fy"), P("obj.imgMaxY"), Actions::Multiply)}));
    a.run("obj", "show");
    return a;
}

// 1 where the flag is set, else -1: a move right (down) on screen goes to
// the previous column (row), to the next one with "revx" ("revy").
Actions screenSign(const QByteArray &flag)
{
    return B(B(N(2), P(flag), Actions::Multiply), N(1), Actions::Subtract);
}

// Exchanges the locals ex and ey when the axes are swapped.
void swapScreenAxes(Actions &a)
{
    a.path("obj.swapXY").op(Actions::Not).ifTrue("swapped");
    a.local("t", P("ex")).local("ex", P("ey")).local("ey", P("t"));
    a.label("swapped");
}

// obj.turn(ex, ey, k): turns by a pointer offset, k columns (rows) per
// window width (height), with the axes swapped and reversed as set.
Actions turnMethod()
{
    Actions a;
    swapScreenAxes(a);
    a.set("obj.pc", B(P("obj.pc"), B(B(B(B(P("ex"), P("obj.imgMaxX"), Actions::Multiply), P("obj.windowWidth"), Actions::Divide),
                                       P("k"), Actions::Multiply), screenSign("obj.revX"), Actions::Multiply), Actions::Add2));
    a.set("obj.pr", B(P("obj.pr"), B(B(B(B(P("ey"), P("obj.imgMaxY"), Actions::Multiply), P("obj.windowHeight"), Actions::Divide),
                                       P("k"), Actions::Multiply), screenSign("obj.revY"), Actions::Multiply), Actions::Add2));
    a.run("obj", "show");
    return a;
}

// obj.hit(): index of the area hotspot under the pointer (the grey level of
// the hotspot picture), 0 for none.
Actions hitMethod()
{
    Actions a;
    a.local("hr", P("obj.r"));
    a.local("hc", P("obj.c"));
    a.path("obj.hotspotGroups").num(32).op(Actions::BitAnd).op(Actions::Not).ifTrue("row");
    a.local("hr", N(0));
    a.label("row");
    a.path("obj.hotspotGroups").num(16).op(Actions::BitAnd).op(Actions::Not).ifTrue("column");
    a.local("hc", N(0));
    a.label("column");
    a.local("key", B(B(B(S("hs_"), P("hr"), Actions::Add2), S("_"), Actions::Add2), P("hc"), Actions::Add2));
    a.local("m", Actions().var("obj").var("key").op(Actions::GetMember));
    a.var("m").ifTrue("loaded");
    a.local("m", loadBitmap(P("key")));
    a.var("obj").var("key").var("m").op(Actions::SetMember);
    a.label("loaded");
    a.local("px", pictureFraction("x", "_root._xmouse", "obj.windowWidth"));
    a.local("py", pictureFraction("y", "_root._ymouse", "obj.windowHeight"));
    for (const char *v : {"px", "py"}) {
        a.var(v).num(0).op(Actions::Less2).ifTrue("none");
        a.var(v).num(1).op(Actions::Less2).op(Actions::Not).ifTrue("none");
    }
    a.code(B(C("m", "getPixel", {Actions().code(B(P("px"), P("m.width"), Actions::Multiply)).op(Actions::ToInteger),
                                   Actions().code(B(P("py"), P("m.height"), Actions::Multiply)).op(Actions::ToInteger)}),
             N(255), Actions::BitAnd)).op(Actions::Return);
    a.label("none");
    a.num(0).op(Actions::Return);
    return a;
}

// obj.hover(): the title of the area hotspot under the pointer in a label
// beside it, kept inside the window.
Actions hoverMethod()
{
    Actions a;
    a.local("n", Actions().var("obj").code(B(S("n"), C("obj", "hit"), Actions::Add2)).op(Actions::GetMember));
    a.var("n").ifTrue("show");
    a.set("_root.label._visible", N(0));
    a.num(0).op(Actions::Return);
    a.label("show");
    a.set("_root.label.text", P("n"));
    a.set("_root.label._visible", N(1));
    a.local("x", B(P("_root._xmouse"), N(14), Actions::Add2));
    a.path("obj.windowWidth").code(B(P("x"), N(180), Actions::Add2)).op(Actions::Less2).op(Actions::Not).ifTrue("fitsX");
    a.local("x", C("Math", "max", {N(0), B(P("_root._xmouse"), N(186), Actions::Subtract)}));
    a.label("fitsX");
    a.local("y", B(P("_root._ymouse"), N(18), Actions::Add2));
    a.path("obj.windowHeight").code(B(P("y"), N(20), Actions::Add2)).op(Actions::Less2).op(Actions::Not).ifTrue("fitsY");
    a.local("y", C("Math", "max", {N(0), B(P("_root._ymouse"), N(26), Actions::Subtract)}));
    a.label("fitsY");
    a.set("_root.label._x", P("x"));
    a.set("_root.label._y", P("y"));
    return a;
}

// obj.zoomAt(zoom, x, y): zooms within the limits keeping the picture point
// at the window point x, y in place.
Actions zoomAtMethod()
{
    Actions a;
    a.local("zoom", C("obj", "clamp", {P("zoom"), P("obj.zoomMin"), P("obj.zoomMax")}));
    for (const QByteArray axis : {"x", "y"}) {
        const QByteArray size = axis == "x" ? "obj.windowWidth" : "obj.windowHeight";
        const Actions offset = B(P(axis), B(P(size), N(2), Actions::Divide), Actions::Subtract);
        a.set("obj.o" + axis,
              B(B(P("obj.o" + axis), B(offset, shownSize(axis), Actions::Divide), Actions::Add2),
                B(offset, B(P("obj.s" + axis), B(P("zoom"), P("obj.zoomMin"), Actions::Divide), Actions::Multiply),
                  Actions::Divide),
                Actions::Subtract));
    }
    a.set("obj.zoom", P("zoom"));
    a.run("obj", "show");
    return a;
}

// obj.rotate(dt): automatic rotation by dt milliseconds; ping-pong and a
// movie that does not wrap turn back or stop at the ends, a single turn
// stops after one round.
Actions rotateMethod()
{
    Actions a;
    a.local("step", B(B(P("obj.as"), P("dt"), Actions::Multiply), P("obj.ad"), Actions::Multiply));
    a.local("last", B(P("obj.imgMaxX"), N(1), Actions::Subtract));
    a.path("obj.autoplay").num(2).op(Actions::Equals2).ifTrue("bounded");
    a.path("obj.wrapX").ifTrue("round");
    a.label("bounded");
    a.local("next", B(P("obj.pc"), P("step"), Actions::Add2));
    a.var("next").num(0).op(Actions::Less2).ifTrue("end");
    a.var("last").var("next").op(Actions::Less2).ifTrue("end");
    a.jump("inside");
    a.label("end");
    a.path("obj.autoplay").num(2).op(Actions::Equals2).ifTrue("back");
    a.set("obj.pc", C("obj", "clamp", {P("next"), N(0), P("last")}));
    a.set("obj.auto", N(0));
    a.run("obj", "show");
    a.num(0).op(Actions::Return);
    a.label("back");
    a.set("obj.ad", B(N(0), P("obj.ad"), Actions::Subtract));
    a.var("next").num(0).op(Actions::Less2).ifTrue("low");
    a.local("next", B(B(N(2), P("last"), Actions::Multiply), P("next"), Actions::Subtract));
    a.jump("inside");
    a.label("low");
    a.local("next", B(N(0), P("next"), Actions::Subtract));
    a.label("inside");
    a.set("obj.pc", C("obj", "clamp", {P("next"), N(0), P("last")}));
    a.jump("turned");
    a.label("round");
    a.set("obj.pc", B(P("obj.pc"), P("step"), Actions::Add2));
    a.label("turned");
    a.set("obj.tr", B(P("obj.tr"), C("Math", "abs", {P("step")}), Actions::Add2));
    a.path("obj.autoplay").num(3).op(Actions::Equals2).op(Actions::Not).ifTrue("show");
    a.path("obj.tr").path("obj.imgMaxX").op(Actions::Less2).ifTrue("show");
    a.set("obj.pc", C("Math", "round", {P("obj.pc")}));
    a.set("obj.auto", N(0));
    a.label("show");
    a.run("obj", "show");
    return a;
}

// Jumps to skip while the pointer is less than 5 pixels from where it was
// pressed; else marks the press as a drag.
void markMoved(Actions &a, const QByteArray &skip)
{
    a.code(B(C("Math", "abs", {B(P("_root._xmouse"), P("obj.dx"), Actions::Subtract)}),
             C("Math", "abs", {B(P("_root._ymouse"), P("obj.dy"), Actions::Subtract)}), Actions::Add2))
        .num(5).op(Actions::Less2).ifTrue(skip);
    a.set("obj.moved", N(1));
}

// obj.tick(): every frame, the joystick turns by the pointer's offset from
// where it was pressed (twice what a drag that far turns, each second), and
// the automatic rotation goes on. The pointer's place is read here too, so
// a move the emulator reports late still starts the joystick.
Actions tickMethod()
{
    Actions a;
    a.local("now", Actions().op(Actions::GetTime));
    a.local("dt", C("Math", "min", {N(100), B(P("now"), P("obj.t"), Actions::Subtract)}));
    a.set("obj.t", P("now"));
    a.path("obj.down").op(Actions::Not).ifTrue("auto");
    a.path("obj.moved").ifTrue("moved");
    markMoved(a, "auto");
    a.label("moved");
    a.path("obj.mv").ifTrue("auto");
    a.path("obj.control").num(2).op(Actions::Equals2).op(Actions::Not).ifTrue("auto");
    a.run("obj", "turn", {B(P("_root._xmouse"), P("obj.dx"), Actions::Subtract), B(P("_root._ymouse"), P("obj.dy"), Actions::Subtract),
                          B(B(N(2), P("dt"), Actions::Multiply), N(1000), Actions::Divide)});
    a.label("auto");
    // The controller movie, once it has arrived, sits at its anchor
    // (column-major: n div 3 the column, n mod 3 the row).
    a.local("c", P("_root.controller"));
    a.path("c._width").op(Actions::Not).ifTrue("rotate");
    a.local("n", Actions().path("obj.ctrlAnchor").op(Actions::ToInteger));
    a.set("c._x", B(B(Actions().code(B(P("n"), N(3), Actions::Divide)).op(Actions::ToInteger),
                      B(P("obj.windowWidth"), P("c._width"), Actions::Subtract), Actions::Multiply),
                    N(2), Actions::Divide));
    a.set("c._y", B(B(B(P("n"), N(3), Actions::Modulo), B(P("obj.windowHeight"), P("c._height"), Actions::Subtract),
                      Actions::Multiply),
                    N(2), Actions::Divide));
    a.set("c._alpha", P("obj.ctrlAlpha"));
    a.label("rotate");
    a.path("obj.auto").op(Actions::Not).ifTrue("end");
    a.run("obj", "rotate", {P("dt")});
    a.label("end");
    return a;
}

Actions mouseDown()
{
    Actions a;
    a.code(C("_root.controller", "hitTest", {P("_root._xmouse"), P("_root._ymouse"), N(1)})).op(Actions::Not).ifTrue("drag");
    a.set("obj.moved", N(1));
    a.num(0).op(Actions::Return);
    a.label("drag");
    a.set("obj.auto", N(0));
    a.set("obj.down", N(1));
    a.set("obj.moved", N(0));
    for (const char *v : {"dx", "lx"})
        a.set(QByteArray("obj.") + v, P("_root._xmouse"));
    for (const char *v : {"dy", "ly"})
        a.set(QByteArray("obj.") + v, P("_root._ymouse"));
    // Zoomed in, a drag moves the picture; with Shift it turns.
    a.set("obj.mv", B(B(B(P("obj.zoomMin"), F(1.0001f), Actions::Multiply), P("obj.zoom"), Actions::Less2),
                      Not(C("Key", "isDown", {N(16)})), Actions::BitAnd));
    a.set("_root.label._visible", N(0));
    a.path("obj.mv").ifTrue("end");
    a.path("obj.control").num(3).op(Actions::Equals2).op(Actions::Not).ifTrue("end");
    a.run("obj", "absolute");
    a.label("end");
    return a;
}

Actions mouseMove()
{
    Actions a;
    a.path("obj.down").op(Actions::Not).ifTrue("hover");
    a.local("ex", B(P("_root._xmouse"), P("obj.lx"), Actions::Subtract));
    a.local("ey", B(P("_root._ymouse"), P("obj.ly"), Actions::Subtract));
    a.path("obj.moved").ifTrue("moved");
    markMoved(a, "end");
    a.label("moved");
    a.set("obj.lx", P("_root._xmouse"));
    a.set("obj.ly", P("_root._ymouse"));
    a.path("obj.mv").op(Actions::Not).ifTrue("turn");
    a.set("obj.ox", B(P("obj.ox"), B(P("ex"), shownSize("x"), Actions::Divide), Actions::Subtract));
    a.set("obj.oy", B(P("obj.oy"), B(P("ey"), shownSize("y"), Actions::Divide), Actions::Subtract));
    a.run("obj", "show");
    a.jump("end");
    a.label("turn");
    a.path("obj.control").num(3).op(Actions::Equals2).op(Actions::Not).ifTrue("relative");
    a.run("obj", "absolute");
    a.jump("end");
    a.label("relative");
    a.path("obj.control").num(2).op(Actions::Equals2).ifTrue("end");
    a.run("obj", "turn", {P("ex"), P("ey"), N(1)});
    a.jump("end");
    a.label("hover");
    a.run("obj", "hover");
    a.label("end");
    return a;
}

// The release ends a drag where the pointer is; a click without dragging
// follows the link of the area hotspot under the mouse.
Actions mouseUp()
{
    Actions a;
    a.run("_root", "onMouseMove");
    a.set("obj.down", N(0));
    a.path("obj.moved").ifTrue("end");
    a.local("i", C("obj", "hit"));
    a.local("u", Actions().var("obj").code(B(S("u"), P("i"), Actions::Add2)).op(Actions::GetMember));
    a.var("u").op(Actions::Not).ifTrue("end");
    a.var("u").var("obj").code(B(S("t"), P("i"), Actions::Add2)).op(Actions::GetMember).getUrl();
    a.label("end");
    return a;
}

// The wheel zooms at the pointer.
Actions mouseWheel()
{
    Actions a;
    a.path("obj.zoomMin").path("obj.zoomMax").op(Actions::Less2).op(Actions::Not).ifTrue("end");
    a.set("obj.auto", N(0));
    a.run("obj", "zoomAt", {B(P("obj.zoom"), C("Math", "pow", {F(1.07f), P("delta")}), Actions::Multiply),
                            P("_root._xmouse"), P("_root._ymouse")});
    a.label("end");
    return a;
}

// obj.home(): the start view at the default zoom and centre.
Actions homeMethod()
{
    Actions a;
    a.set("obj.pc", P("obj.imgStartX"));
    a.set("obj.pr", P("obj.imgStartY"));
    a.set("obj.zoom", P("obj.zoomStart"));
    a.set("obj.ox", B(F(0.5f), P("obj.centerX"), Actions::Subtract));
    a.set("obj.oy", B(F(0.5f), P("obj.centerY"), Actions::Subtract));
    return a;
}

// obj.key(k, ch), a key's code and character, for the keyboard and the
// controller movie: arrows turn by one column or row, + and - zoom, Home
// returns to the start view, Space starts or stops the rotation.
Actions keyMethod()
{
    Actions a;
    a.var("k").num(32).op(Actions::Equals2).op(Actions::Not).ifTrue("keys");
    a.path("obj.autoplay").num(2).op(Actions::Equals2).ifTrue("mode");
    a.set("obj.autoplay", N(1));
    a.label("mode");
    a.set("obj.tr", N(0));
    a.set("obj.auto", Not(P("obj.auto")));
    a.num(0).op(Actions::Return);
    a.label("keys");
    a.set("obj.auto", N(0));
    a.var("k").num(36).op(Actions::Equals2).op(Actions::Not).ifTrue("home");
    a.run("obj", "home");
    a.label("home");
    // An arrow is a step (ex, ey) on screen, turned as a drag that way is.
    const struct { int code; int right, down; } arrows[] = {{37, -1, 0}, {39, 1, 0}, {38, 0, -1}, {40, 0, 1}};
    for (const auto &arrow : arrows) {
        const QByteArray skip = "k" + QByteArray::number(arrow.code);
        a.var("k").num(arrow.code).op(Actions::Equals2).op(Actions::Not).ifTrue(skip);
        a.local("ex", N(arrow.right)).local("ey", N(arrow.down)).jump("arrow");
        a.label(skip);
    }
    a.jump("arrows");
    a.label("arrow");
    swapScreenAxes(a);
    const struct { const char *target, *step, *flag; } axes[] = {{"obj.pc", "ex", "obj.revX"}, {"obj.pr", "ey", "obj.revY"}};
    for (const auto &axis : axes)
        a.set(axis.target, B(C("Math", "round", {P(axis.target)}), B(P(axis.step), screenSign(axis.flag), Actions::Multiply), Actions::Add2));
    a.label("arrows");
    const struct { int first, second; float factor; } zooms[] = {{43, 61, 1.25f}, {45, 95, 0.8f}};
    for (const auto &zoom : zooms) {
        const QByteArray skip = "z" + QByteArray::number(zoom.first), go = "g" + QByteArray::number(zoom.first);
        a.var("ch").num(zoom.first).op(Actions::Equals2).ifTrue(go);
        a.var("ch").num(zoom.second).op(Actions::Equals2).op(Actions::Not).ifTrue(skip);
        a.label(go);
        a.run("obj", "zoomAt", {B(P("obj.zoom"), F(zoom.factor), Actions::Multiply),
                                B(P("obj.windowWidth"), N(2), Actions::Divide), B(P("obj.windowHeight"), N(2), Actions::Divide)});
        a.label(skip);
    }
    a.run("obj", "show");
    return a;
}

QByteArray frame3()
{
    Actions a;
    a.op(Actions::Stop);
    a.run("_root.loading", "removeMovieClip");
    // Without zoom settings the view fits the window.
    a.path("obj.zoomMin").ifTrue("zoom");
    for (const char *v : {"obj.zoom", "obj.zoomMin", "obj.zoomMax"})
        a.set(v, N(100));
    for (const char *v : {"obj.centerX", "obj.centerY"})
        a.set(v, N(0));
    a.label("zoom");
    a.set("obj.zoomStart", P("obj.zoom"));
    a.code(setMethod("home", {}, homeMethod()));
    a.run("obj", "home");
    a.set("obj.c", N(-1));
    a.set("obj.t", Actions().op(Actions::GetTime));
    // Rotation speed: the stored delay gives back the speed, 30 degrees a second
    // at 1; a delay of 0 (speeds from 9.9 up) plays as 1.
    a.path("obj.autodelay").ifTrue("delay");
    a.set("obj.autodelay", N(1));
    a.label("delay");
    a.local("speed", B(B(N(10), P("obj.autodelay"), Actions::Divide), F(0.1f), Actions::Subtract));
    a.set("obj.as", B(B(C("Math", "abs", {P("speed")}), P("obj.imgMaxX"), Actions::Multiply), N(12000), Actions::Divide));
    a.set("obj.ad", B(N(1), B(N(2), B(P("speed"), N(0), Actions::Less2), Actions::Multiply), Actions::Subtract));
    a.set("obj.auto", B(N(0), P("obj.autoplay"), Actions::Less2));
    a.set("obj.tr", N(0));
    a.run("_root", "createEmptyMovieClip", {S("view"), N(1)});
    a.run("_root", "createTextField", {S("label"), N(3), N(0), N(0), N(180), N(20)});
    a.set("_root.label.background", N(1));
    a.set("_root.label.backgroundColor", N(0xFFFFFF));
    a.set("_root.label.border", N(1));
    a.set("_root.label.wordWrap", N(1));
    a.set("_root.label.selectable", N(0));
    a.set("_root.label._visible", N(0));
    a.path("obj.ctrlFile").op(Actions::Not).ifTrue("controller");
    a.run("_root", "createEmptyMovieClip", {S("controller"), N(4)});
    a.run("_root.controller", "loadMovie", {P("obj.ctrlFile")});
    a.label("controller");
    a.code(setMethod("clamp", {"v", "low", "high"}, clampMethod()));
    a.code(setMethod("index", {"v", "n", "w"}, indexMethod()));
    a.code(setMethod("show", {}, showMethod()));
    a.code(setMethod("absolute", {}, absoluteMethod()));
    a.code(setMethod("turn", {"ex", "ey", "k"}, turnMethod()));
    a.code(setMethod("hit", {}, hitMethod()));
    a.code(setMethod("hover", {}, hoverMethod()));
    a.code(setMethod("zoomAt", {"zoom", "x", "y"}, zoomAtMethod()));
    a.code(setMethod("rotate", {"dt"}, rotateMethod()));
    a.code(setMethod("tick", {}, tickMethod()));
    a.code(setMethod("onMouseWheel", {"delta"}, mouseWheel()));
    a.code(setMethod("key", {"k", "ch"}, keyMethod()));
    a.code(setMethod("onKeyDown", {}, Actions().run("obj", "key", {C("Key", "getCode"), C("Key", "getAscii")})));
    a.run("obj", "show");
    a.run("Mouse", "addListener", {P("obj")});
    a.run("Key", "addListener", {P("obj")});
    const QList<QPair<QByteArray, Actions>> handlers = {
        {"onMouseDown", mouseDown()}, {"onMouseMove", mouseMove()}, {"onMouseUp", mouseUp()}};
    for (const auto &handler : handlers)
        a.var("_root").str(handler.first).function({}, handler.second).op(Actions::SetMember);
    Actions tick;
    tick.run("obj", "tick");
    a.var("_root").str("onEnterFrame").function({}, tick).op(Actions::SetMember);
    return a.finish() + '\0';
}

// The controller's buttons: 26 x 26 squares side by side, each with its
// sign drawn in white and the key it stands for.
struct ControllerButton
{
    int key;
    int character;
    // The sign: polygons (filled) of points in the square, or with `lines`
    // set, strokes.
    QVector<QVector<QPoint>> sign;
    bool lines = false;
};

QList<ControllerButton> controllerButtons()
{
    return {
        {37, 0, {{{17, 6}, {17, 20}, {7, 13}}}},
        {39, 0, {{{9, 6}, {9, 20}, {19, 13}}}},
        {38, 0, {{{6, 17}, {20, 17}, {13, 7}}}},
        {40, 0, {{{6, 9}, {20, 9}, {13, 19}}}},
        {0, 43, {{{6, 13}, {20, 13}}, {{13, 6}, {13, 20}}}, true},
        {0, 45, {{{6, 13}, {20, 13}}}, true},
        {32, 0, {{{6, 6}, {6, 20}, {13, 13}}, {{15, 6}, {18, 6}, {18, 20}, {15, 20}}}},
        {36, 0, {{{6, 13}, {13, 6}, {20, 13}, {18, 13}, {18, 20}, {8, 20}, {8, 13}}}},
    };
}

// Draws a path of points into the clip held by the local "m".
void drawPath(Actions &a, const QVector<QPoint> &points, bool close)
{
    a.run("m", "moveTo", {N(points.first().x()), N(points.first().y())});
    for (int i = 1; i < points.size(); ++i)
        a.run("m", "lineTo", {N(points.at(i).x()), N(points.at(i).y())});
    if (close)
        a.run("m", "lineTo", {N(points.first().x()), N(points.first().y())});
}

QByteArray controllerFrame()
{
    Actions a;
    const QList<ControllerButton> buttons = controllerButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        const ControllerButton &button = buttons.at(i);
        const QByteArray name = "b" + QByteArray::number(i);
        // A loaded movie's _root is the player's: the buttons go into this clip.
        a.run("this", "createEmptyMovieClip", {S(name), N(i + 1)});
        a.local("m", Actions().var("this").str(name).op(Actions::GetMember));
        a.set("m._x", N(i * 28));
        a.run("m", "beginFill", {N(0x303030), N(85)});
        drawPath(a, {{0, 0}, {26, 0}, {26, 26}, {0, 26}}, true);
        a.run("m", "endFill");
        for (const QVector<QPoint> &points : button.sign) {
            if (button.lines) {
                a.run("m", "lineStyle", {N(3), N(0xFFFFFF), N(100)});
                drawPath(a, points, false);
            } else {
                a.run("m", "lineStyle");
                a.run("m", "beginFill", {N(0xFFFFFF), N(100)});
                drawPath(a, points, true);
                a.run("m", "endFill");
            }
        }
        a.var("m").str("onPress")
            .function({}, Actions().run("_level0.obj", "key", {N(button.key), N(button.character)}))
            .op(Actions::SetMember);
    }
    a.op(Actions::Stop);
    return a.finish() + '\0';
}

} // namespace

QByteArray buildFlash8Controller()
{
    FlashFile swf;
    swf.version = 8;
    swf.width = 28 * int(controllerButtons().size()) - 2;
    swf.height = 26;
    swf.frameRate = 12 * 256;
    swf.tags.append(FTag{FlashFile::FileAttributes, fmUInt32(0)});
    swf.tags.append(FTag{FlashFile::DoAction, controllerFrame()});
    swf.addFrame(int(swf.tags.size()));
    swf.tags.append(FTag{FlashFile::End, QByteArray()});
    return swf.toData(false);
}

QByteArray buildFlash8Template()
{
    FlashFile swf;
    swf.version = 8;
    swf.width = 550;
    swf.height = 400;
    swf.frameRate = 12 * 256;
    QImage placeholder(1, 1, QImage::Format_ARGB32);
    placeholder.fill(Qt::transparent);
    swf.tags.append(FTag{FlashFile::FileAttributes, fmUInt32(0)});
    swf.tags.append(FTag{9, QByteArray("\xFF\xFF\xFF", 3)});
    swf.tags.append(FTag{FlashFile::DoAction, frame1()});
    swf.addBmp(int(swf.tags.size()), 1, placeholder, "pre_dummy.png", false);
    swf.addFrame(int(swf.tags.size()));
    swf.tags.append(FTag{FlashFile::DoAction, frame2()});
    swf.addBmp(int(swf.tags.size()), 4, placeholder, "dummy.png", false);
    swf.addFrame(int(swf.tags.size()));
    swf.tags.append(FTag{FlashFile::DoAction, frame3()});
    swf.addFrame(int(swf.tags.size()));
    swf.tags.append(FTag{FlashFile::End, QByteArray()});
    return swf.toData(false);
}
