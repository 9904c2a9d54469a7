#include "publish/flash/flash8template.h"

#include "publish/flash/flashactions.h"
#include "publish/flash/flashbytes.h"
#include "publish/flash/flashfile.h"

#include <QImage>
#include <QMap>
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
        Less2 = 0x48, CallMethod = 0x52, BitAnd = 0x60
    };

    Actions &op(Op code) { bytes += char(code); return *this; }
    Actions &str(const QByteArray &text) { bytes += fmPushStr(text); return *this; }
    Actions &num(qint32 value) { bytes += fmPushInt(value); return *this; }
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
    // Calls a method of the object on the stack top's left: arguments must
    // be pushed first, in reverse order.
    Actions &callMethod(const QByteArray &object, const QByteArray &method, int count)
    {
        num(count).path(object).str(method).op(CallMethod);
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

// obj.<name> = <function>
Actions setMethod(const QByteArray &name, const QList<QByteArray> &params, const Actions &body)
{
    Actions a;
    a.var("obj").str(name).function(params, body).op(Actions::SetMember);
    return a;
}

QByteArray frame1()
{
    Actions a;
    a.str("Main").num(0).str("Object").op(Actions::NewObject).op(Actions::SetVariable);
    a.str("obj").num(0).str("Object").op(Actions::NewObject).op(Actions::SetVariable);
    a.bytes += setMethod("addController", {"file", "anchor", "alpha"}, Actions()).finish();
    // Area hotspots by index: link and target.
    Actions hotspot;
    hotspot.var("obj").str("u").var("id").op(Actions::Add2).var("url").op(Actions::SetMember);
    hotspot.var("obj").str("t").var("id").op(Actions::Add2).var("target").op(Actions::SetMember);
    a.bytes += setMethod("addQtHotspot", {"id", "title", "url", "target"}, hotspot).finish();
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

// Pushes flash.display.BitmapData.loadBitmap(prefix + row + "_" + column).
void loadBitmap(Actions &a, const QByteArray &prefix, const QByteArray &row, const QByteArray &column)
{
    a.str(prefix).path(row).op(Actions::Add2).str("_").op(Actions::Add2).path(column).op(Actions::Add2);
    a.num(1).path("flash.display.BitmapData").str("loadBitmap").op(Actions::CallMethod);
}

// <name> = obj.index(start +/- int((mouse - down) * obj.imgMax<axis> / size) * (obj.rev<axis> ? -1 : 1),
// obj.imgMax<axis>, obj.wrap<axis>), combine choosing + or -.
void dragIndex(Actions &a, const QByteArray &name, const QByteArray &axis, const QByteArray &mouse,
               const QByteArray &down, const QByteArray &start, const QByteArray &size, Actions::Op combine)
{
    a.str(name).path("obj.wrap" + axis).path("obj.imgMax" + axis).path(start)
        .path(mouse).path(down).op(Actions::Subtract)
        .path("obj.imgMax" + axis).op(Actions::Multiply).path(size).op(Actions::Divide).op(Actions::ToInteger)
        .num(1).num(2).path("obj.rev" + axis).op(Actions::Multiply).op(Actions::Subtract).op(Actions::Multiply)
        .op(combine);
    a.callMethod("obj", "index", 3).op(Actions::SetVariable);
}

QByteArray frame3()
{
    Actions a;
    a.op(Actions::Stop);
    a.var("obj").str("c").path("obj.imgStartX").op(Actions::SetMember);
    a.var("obj").str("r").path("obj.imgStartY").op(Actions::SetMember);
    a.num(1).str("view").callMethod("_root", "createEmptyMovieClip", 2).op(Actions::Pop);

    // obj.show(): the view picture of obj.r, obj.c, scaled to the window.
    Actions show;
    show.str("bmp");
    loadBitmap(show, "img_", "obj.r", "obj.c");
    show.op(Actions::SetVariable);
    show.num(1).str("auto").num(1).var("bmp").callMethod("_root.view", "attachBitmap", 4).op(Actions::Pop);
    show.path("_root.view").str("_xscale").num(100).path("obj.windowWidth").op(Actions::Multiply)
        .path("bmp.width").op(Actions::Divide).op(Actions::SetMember);
    show.path("_root.view").str("_yscale").num(100).path("obj.windowHeight").op(Actions::Multiply)
        .path("bmp.height").op(Actions::Divide).op(Actions::SetMember);
    a.bytes += setMethod("show", {}, show).finish();
    a.callMethod("obj", "show", 0).op(Actions::Pop);

    Actions down;
    down.var("obj").str("down").num(1).op(Actions::SetMember);
    down.var("obj").str("moved").num(0).op(Actions::SetMember);
    down.var("obj").str("dx").path("_root._xmouse").op(Actions::SetMember);
    down.var("obj").str("dc").path("obj.c").op(Actions::SetMember);
    down.var("obj").str("dy").path("_root._ymouse").op(Actions::SetMember);
    down.var("obj").str("dr").path("obj.r").op(Actions::SetMember);
    a.var("_root").str("onMouseDown").function({}, down).op(Actions::SetMember);

    // obj.index(v, n, w): v wrapped into 0..n-1 when w, else held there.
    Actions index;
    index.var("w").op(Actions::Not).ifTrue("clamp");
    index.var("v").var("n").op(Actions::Modulo).var("n").op(Actions::Add2).var("n").op(Actions::Modulo)
        .op(Actions::Return);
    index.label("clamp");
    index.var("v").num(0).op(Actions::Less2).op(Actions::Not).ifTrue("low");
    index.num(0).op(Actions::Return);
    index.label("low");
    index.var("v").var("n").op(Actions::Less2).ifTrue("fits");
    index.var("n").num(1).op(Actions::Subtract).op(Actions::Return);
    index.label("fits");
    index.var("v").op(Actions::Return);
    a.bytes += setMethod("index", {"v", "n", "w"}, index).finish();

    // Dragging turns: one window width is one turn, one window height all rows;
    // reversing flips the direction.
    Actions move;
    move.path("obj.down").op(Actions::Not).ifTrue("end");
    dragIndex(move, "n", "X", "_root._xmouse", "obj.dx", "obj.dc", "obj.windowWidth", Actions::Subtract);
    dragIndex(move, "m", "Y", "_root._ymouse", "obj.dy", "obj.dr", "obj.windowHeight", Actions::Add2);
    move.var("n").path("obj.c").op(Actions::Equals2).op(Actions::Not).ifTrue("turn");
    move.var("m").path("obj.r").op(Actions::Equals2).ifTrue("end");
    move.label("turn");
    move.var("obj").str("moved").num(1).op(Actions::SetMember);
    move.var("obj").str("c").var("n").op(Actions::SetMember);
    move.var("obj").str("r").var("m").op(Actions::SetMember);
    move.callMethod("obj", "show", 0).op(Actions::Pop);
    move.label("end");
    a.var("_root").str("onMouseMove").function({}, move).op(Actions::SetMember);

    // A click without dragging follows the link of the area hotspot under
    // the mouse: the grey level of the hotspot picture is its index.
    Actions up;
    up.var("obj").str("down").num(0).op(Actions::SetMember);
    up.path("obj.moved").ifTrue("end");
    up.str("hr").path("obj.r").op(Actions::SetVariable);
    up.str("hc").path("obj.c").op(Actions::SetVariable);
    up.path("obj.hotspotGroups").num(32).op(Actions::BitAnd).op(Actions::Not).ifTrue("row");
    up.str("hr").num(0).op(Actions::SetVariable);
    up.label("row");
    up.path("obj.hotspotGroups").num(16).op(Actions::BitAnd).op(Actions::Not).ifTrue("column");
    up.str("hc").num(0).op(Actions::SetVariable);
    up.label("column");
    up.str("m");
    loadBitmap(up, "hs_", "hr", "hc");
    up.op(Actions::SetVariable);
    up.str("i");
    up.path("_root._ymouse").path("m.height").op(Actions::Multiply).path("obj.windowHeight").op(Actions::Divide)
        .op(Actions::ToInteger);
    up.path("_root._xmouse").path("m.width").op(Actions::Multiply).path("obj.windowWidth").op(Actions::Divide)
        .op(Actions::ToInteger);
    up.num(2).var("m").str("getPixel").op(Actions::CallMethod).num(255).op(Actions::BitAnd)
        .op(Actions::SetVariable);
    up.str("u").var("obj").str("u").var("i").op(Actions::Add2).op(Actions::GetMember).op(Actions::SetVariable);
    up.var("u").op(Actions::Not).ifTrue("end");
    up.var("u").var("obj").str("t").var("i").op(Actions::Add2).op(Actions::GetMember).getUrl();
    up.label("end");
    a.var("_root").str("onMouseUp").function({}, up).op(Actions::SetMember);
    return a.finish() + '\0';
}

} // namespace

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
