/*
 * Tests the configuration tree that SfgConfigObject builds over a DOM element: each node object
 * wraps one element and exposes its child elements as Qt properties. Most tests parse emptyNodes,
 * find a node with nodeNamed, and read a property, which must give its default without touching
 * the document. They then write it, which must create the child element with the expected text.
 * Others check property counts and order, how missing fixed children are created and unknown
 * elements kept, how stored text that matches no keyword or number falls back, and the preview
 * keyword. initTestCase fills the keyword tables before any tree is built, since enum properties
 * are stored as keywords.
 */
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectinputimages.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputflash.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "project/sfgconfigobjectoutputqtvr.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QTest>

namespace {

// Every node kind once, all without values.
const char *const emptyNodes =
    "<spinforgeconfig><object>"
    "<input><images><image/></images></input>"
    "<imageprocessing><guide/><masks><maskpoly/></masks>"
    "<transform><individualtransform/><dewobbletransform/></transform></imageprocessing>"
    "<output><htmlcss><leveltile/></htmlcss><flash/><qtvr/></output>"
    "<hotspots><hotspot><pointitem/><polyitem/></hotspot></hotspots>"
    "</object></spinforgeconfig>";

// Maps the short names used in data rows to node objects of a tree built from emptyNodes. Nodes
// missing from that text, such as control, crop or the loading parts, are created by the tree
// itself. It relies on each list holding at least one item; an unknown name gives nullptr.
BwConfigNode *nodeNamed(SfgConfigObject *root, const QString &name)
{
    // Output items follow document order, so in emptyNodes htmlcss is first, flash second and qtvr
    // third.
    auto *html = static_cast<SfgConfigObjectOutputHtmlCss *>(root->output->items.at(0));
    auto *flash = static_cast<SfgConfigObjectOutputFlash *>(root->output->items.at(1));
    SfgConfigObjectImageProcessing *processing = root->imageProcessing;
    SfgConfigObjectHotspotItem *hotspot = root->hotspots->items.at(0);
    QMap<QString, BwConfigNode *> nodes;
    nodes.insert(QStringLiteral("object"), root);
    nodes.insert(QStringLiteral("input"), root->input);
    nodes.insert(QStringLiteral("image"), root->input->images->items.at(0));
    nodes.insert(QStringLiteral("control"), root->control);
    nodes.insert(QStringLiteral("userdata"), root->userdata);
    nodes.insert(QStringLiteral("crop"), processing->crop);
    nodes.insert(QStringLiteral("levels"), processing->levels);
    nodes.insert(QStringLiteral("sharpen"), processing->sharpen);
    nodes.insert(QStringLiteral("masks"), processing->masks);
    nodes.insert(QStringLiteral("maskpoly"), processing->masks->maskPolys.at(0));
    nodes.insert(QStringLiteral("transform"), processing->transform);
    nodes.insert(QStringLiteral("individualtransform"), processing->transform->individualTransforms.at(0));
    nodes.insert(QStringLiteral("dewobbletransform"), processing->transform->dewobbleTransforms.at(0));
    nodes.insert(QStringLiteral("guide"), processing->guides.at(0));
    nodes.insert(QStringLiteral("htmlcss"), html);
    nodes.insert(QStringLiteral("html"), html->html);
    nodes.insert(QStringLiteral("leveltile"), html->levelTiles.at(0));
    nodes.insert(QStringLiteral("hotspottext"), html->hotspotText);
    nodes.insert(QStringLiteral("hotspotstyle"), html->hotspotStyle);
    nodes.insert(QStringLiteral("flash"), flash);
    nodes.insert(QStringLiteral("loading"), flash->loading);
    nodes.insert(QStringLiteral("loadtext"), flash->loading->text);
    nodes.insert(QStringLiteral("loadbar"), flash->loading->bar);
    nodes.insert(QStringLiteral("loadimage"), flash->loading->image);
    nodes.insert(QStringLiteral("cursor"), flash->cursor);
    nodes.insert(QStringLiteral("qtvr"), root->output->items.at(2));
    nodes.insert(QStringLiteral("hotspots"), root->hotspots);
    nodes.insert(QStringLiteral("hotspot"), hotspot);
    nodes.insert(QStringLiteral("pointitem"), hotspot->pointItems.at(0));
    nodes.insert(QStringLiteral("polyitem"), hotspot->polyItems.at(0));
    return nodes.value(name);
}

// Doubles are compared fuzzily and colours by their RGBA value, alpha included, rather than by
// QColor equality, which also compares the colour spec; everything else uses QVariant equality.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (expected.typeId() == QMetaType::Double)
        return qFuzzyCompare(actual.toDouble(), expected.toDouble());
    if (expected.typeId() == QMetaType::QColor)
        return actual.value<QColor>().rgba() == expected.value<QColor>().rgba();
    return actual == expected;
}

} // namespace

class TestSfgConfigObject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void propertyOrder_data();
    void propertyOrder();
    void treeBuilding();
    void userdataClear();
    void enumFallbacks_data();
    void enumFallbacks();
    void outputPreview_data();
    void outputPreview();
};

void TestSfgConfigObject::initTestCase()
{
    initObjectConfigMaps();
}

// Each row names a node, its property, the child element that stores it, the value read with no
// element, a value to write and the text that write must produce.
void TestSfgConfigObject::values_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QString>("text");

    auto row = [](const char *node, const char *property, const char *element, const QVariant &def,
                  const QVariant &value, const char *text) {
        // Rows are named node.property so a failure points straight at the property.
        QTest::addRow("%s.%s", node, property) << node << property << element << def << value << text;
    };
    const QVariant empty = QString();
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);

    row("object", "filename", "filename", empty, "m.mov", "m.mov");
    row("object", "basePath", "basepath", empty, "../pics", "../pics");
    row("input", "columns", "columns", 12, 36, "36");
    row("input", "rows", "rows", 1, 3, "3");
    row("input", "states", "states", 1, 2, "2");
    row("input", "animations", "animations", 1, 4, "4");
    // Enum properties store a keyword, not the number: input type 3 is written as "sequence".
    row("input", "inputType", "type", 0, 3, "sequence");
    row("input", "sequencePattern", "sequencepattern", "'image_'+ (row) + '_' + (column) + '.jpg'", "'a'", "'a'");
    row("image", "orderId", "orderid", empty, "3,0,1,0", "3,0,1,0");
    row("image", "filename", "filename", empty, "a.jpg", "a.jpg");
    // Booleans are stored as 0 and 1.
    row("control", "wrapHorizontal", "wraphorizontal", true, false, "0");
    row("control", "wrapVertical", "wrapvertical", false, true, "1");
    row("control", "reverseHorizontal", "reversehorizontal", false, true, "1");
    row("control", "reverseVertical", "reversevertical", false, true, "1");
    row("control", "swapVerticalHorizontal", "swapverticalhorizontal", false, true, "1");
    row("control", "startColumn", "startcolumn", 0, -3, "-3");
    row("control", "startRow", "startrow", 0, 2, "2");
    row("control", "startState", "startstate", 0, 1, "1");
    row("control", "controlType", "type", 0, 1, "absolute");
    row("userdata", "title", "title", empty, "Cup", "Cup");
    row("userdata", "description", "description", empty, "d", "d");
    row("userdata", "author", "author", empty, "a", "a");
    row("userdata", "dateTime", "datetime", empty, "today", "today");
    row("userdata", "copyright", "copyright", empty, "c", "c");
    row("userdata", "source", "source", empty, "s", "s");
    row("userdata", "information", "information", empty, "i", "i");
    row("userdata", "comment", "comment", empty, "o", "o");

    row("guide", "id", "id", empty, "g", "g");
    row("guide", "position", "position", 0.0, 12.5, "12.5");
    row("guide", "horizontal", "horizontal", true, false, "0");
    row("guide", "mirrored", "mirrored", false, true, "1");
    row("guide", "locked", "locked", false, true, "1");
    row("guide", "unit", "unit", 0, 1, "percent");
    row("crop", "enable", "enable", false, true, "1");
    row("crop", "xpos", "xpos", 0, 10, "10");
    row("crop", "ypos", "ypos", 0, 20, "20");
    row("crop", "width", "width", 0, 300, "300");
    row("crop", "height", "height", 0, 200, "200");
    // A colour with alpha below 255 gets the alpha after a comma; opaque colours are plain
    // #rrggbb.
    row("crop", "bgColor", "bgcolor", white, QColor(255, 0, 0, 128), "#ff0000,128");
    row("crop", "bgTransparent", "bgtransparent", false, true, "1");
    row("crop", "orientation", "orientation", 0, 270, "270");
    row("levels", "enable", "enable", false, true, "1");
    row("levels", "blackPoint", "blackpoint", 0, 5, "5");
    // Reals are written with six significant digits: 1/3 becomes 0.333333 and 1234567 becomes
    // 1.23457e+06.
    row("levels", "gamma", "gamma", 1.0, 1.0 / 3.0, "0.333333");
    row("levels", "whitePoint", "whitepoint", 255, 250, "250");
    row("levels", "neutralColorRed", "neutralcolorred", 1.0, 0.5, "0.5");
    row("levels", "neutralColorGreen", "neutralcolorgreen", 1.0, 0.25, "0.25");
    row("levels", "neutralColorBlue", "neutralcolorblue", 1.0, 2.0, "2");
    row("sharpen", "enable", "enable", false, true, "1");
    row("sharpen", "amount", "amount", 60.0, 100.0, "100");
    row("sharpen", "threshold", "threshold", 0.0, 3.0, "3");
    row("sharpen", "radius", "radius", 1.2, 1.25, "1.25");
    row("masks", "enable", "enable", false, true, "1");
    row("masks", "feather", "feather", 0, 8, "8");
    row("masks", "color", "color", white, QColor(0, 0, 0), "#000000");
    row("masks", "maskTop", "masktop", false, true, "1");
    row("masks", "maskBottom", "maskbottom", false, true, "1");
    row("masks", "maskLeft", "maskleft", false, true, "1");
    row("masks", "maskRight", "maskright", false, true, "1");
    row("maskpoly", "id", "id", empty, "{x}", "{x}");
    row("maskpoly", "column", "column", 0, 2, "2");
    row("maskpoly", "row", "row", 0, 1, "1");
    row("maskpoly", "state", "state", 0, 1, "1");
    row("maskpoly", "reuseColumn", "reusecolumn", false, true, "1");
    row("maskpoly", "reuseRow", "reuserow", false, true, "1");
    row("maskpoly", "reuseState", "reusestate", false, true, "1");
    row("maskpoly", "polygon", "polygon", empty, "(1,2)(3,4)", "(1,2)(3,4)");
    row("transform", "enable", "enable", false, true, "1");
    row("individualtransform", "column", "column", 0, 4, "4");
    row("individualtransform", "row", "row", 0, 1, "1");
    row("individualtransform", "state", "state", 0, 2, "2");
    row("individualtransform", "offX", "offx", 0, -7, "-7");
    row("individualtransform", "offY", "offy", 0, 9, "9");
    row("dewobbletransform", "row", "row", 0, 1, "1");
    row("dewobbletransform", "state", "state", 0, 1, "1");
    row("dewobbletransform", "anchorImage", "anchorimage", 0, 5, "5");
    row("dewobbletransform", "majorOffX", "majoroffx", 0, 1, "1");
    row("dewobbletransform", "majorOffY", "majoroffy", 0, 2, "2");
    row("dewobbletransform", "minorOffX", "minoroffx", 0, 3, "3");
    row("dewobbletransform", "minorOffY", "minoroffy", 0, 4, "4");
    row("dewobbletransform", "rowOffX", "rowoffx", 0, 5, "5");
    row("dewobbletransform", "rowOffY", "rowoffy", 0, 6, "6");

    row("htmlcss", "filename", "filename", empty, "out/x.html", "out/x.html");
    row("htmlcss", "quality", "quality", 90, 75, "75");
    row("htmlcss", "levelTileEnabled", "leveltileenabled", 0, 1, "1");
    row("htmlcss", "levelTileFormat", "leveltileformat", 0, 2, "2");
    row("htmlcss", "levelTileFilename", "leveltilefilename", "tiles/c%c_l%r_%y_%x.jpg", "t/%x", "t/%x");
    row("htmlcss", "levelTileOverlap", "leveltileoverlap", true, false, "0");
    // The default is compared as the float 0.4 widened to double, which differs from the double
    // 0.4 by more than qFuzzyCompare allows.
    row("htmlcss", "levelSwitchBias", "levelswitchbias", double(0.4f), double(0.4f), "0.4");
    row("htmlcss", "levelMemRaw", "levelmemraw", 300, 100, "100");
    row("htmlcss", "levelMemBmp", "levelmembmp", 200, 100, "100");
    row("htmlcss", "levelQueueRaw", "levelqueueraw", 20, 10, "10");
    row("htmlcss", "levelQueueBmp", "levelqueuebmp", 5, 3, "3");
    row("htmlcss", "levelTileSize", "leveltilesize", 512, 256, "256");
    row("htmlcss", "levelTileGenerateFiles", "leveltilegeneratefiles", 1, 0, "0");
    row("htmlcss", "windowWidth", "windowwidth", 640, 800, "800");
    row("htmlcss", "windowHeight", "windowheight", 480, 600, "600");
    row("htmlcss", "keepWindowAspectRatio", "keepwindowaspectratio", true, false, "0");
    row("htmlcss", "preview", "preview", 1, 2, "color");
    row("htmlcss", "previewResolution", "previewresolution", 4, 8, "8");
    row("htmlcss", "previewQuality", "previewquality", 25, 50, "50");
    row("htmlcss", "repeatLastImage", "repeatlastimage", false, true, "1");
    row("htmlcss", "tileWidth", "tilewidth", 0, 1024, "1024");
    row("htmlcss", "tileWidthAuto", "tilewidthauto", true, false, "0");
    row("htmlcss", "allowZoom", "allowzoom", false, true, "1");
    row("htmlcss", "zoomDefault", "zoomdefault", 1.0, 1.5, "1.5");
    row("htmlcss", "zoomMax", "zoommax", 2.0, 4.0, "4");
    row("htmlcss", "centerX", "centerx", 0.0, 0.5, "0.5");
    row("htmlcss", "centerY", "centery", 0.0, -0.5, "-0.5");
    row("htmlcss", "autoPlay", "autoplay", 0, 2, "pingpong");
    row("htmlcss", "autoPlaySpeed", "autoplayspeed", 1.0, 0.1, "0.1");
    row("htmlcss", "autoPlayDelay", "autoplaydelay", 5.0, 1234567.0, "1.23457e+06");
    row("htmlcss", "massSimulation", "masssimulation", true, false, "0");
    row("htmlcss", "sensitivity", "sensitivity", 10, 20, "20");
    row("htmlcss", "locked", "locked", false, true, "1");
    row("htmlcss", "lockedWheel", "lockedwheel", false, true, "1");
    row("htmlcss", "invertWheel", "invertwheel", false, true, "1");
    row("htmlcss", "speedWheel", "speedwheel", 1.0, 2.5, "2.5");
    row("htmlcss", "trapWheel", "trapwheel", true, false, "0");
    row("htmlcss", "keyboardLocked", "keyboardlocked", false, true, "1");
    row("htmlcss", "mouseLocked", "mouselocked", false, true, "1");
    row("htmlcss", "autoMoveMode", "automovemode", true, false, "0");
    row("htmlcss", "dblclickFullscreen", "dblclickfullscreen", false, true, "1");
    row("htmlcss", "imageFormat", "imageformat", 1, 0, "0");
    row("htmlcss", "imagePath", "imagepath", "images", "pics", "pics");
    row("htmlcss", "preloadImages", "preloadimages", true, false, "0");
    row("htmlcss", "background", "background", true, false, "0");
    row("htmlcss", "backgroundColor", "backgroundcolor", white, QColor(0, 0, 255, 64), "#0000ff,64");
    row("htmlcss", "exportHotspots", "exporthotspots", true, false, "0");
    row("htmlcss", "imageScaling", "imagescaling", 1, 4, "vertical");
    row("htmlcss", "skinFile", "skinfile", empty, "s.bwsk", "s.bwsk");
    row("htmlcss", "skinImagePath", "skinimagepath", "images", "skin", "skin");
    // This element name keeps its capitals, unlike most.
    row("htmlcss", "skinSvgToPng", "skinSvgToPng", false, true, "1");
    row("htmlcss", "customMenuText", "custommenutext", empty, "About", "About");
    row("htmlcss", "customMenuLink", "custommenulink", empty, "http://x", "http://x");
    row("htmlcss", "hideAboutBox", "hideaboutbox", false, true, "1");
    row("html", "enabled", "enabled", true, false, "0");
    row("html", "filename", "filename", "$n.html", "index.html", "index.html");
    row("html", "htmlTemplate", "template", "normal.bwt", "plain.bwt", "plain.bwt");
    row("leveltile", "width", "width", 0, 2048, "2048");
    row("leveltile", "loadStart", "loadstart", false, true, "1");
    row("leveltile", "decodeStart", "decodestart", false, true, "1");
    row("leveltile", "embed", "embed", false, true, "1");
    row("hotspottext", "enabled", "enabled", true, false, "0");
    // Property and element names can differ: autoSize is stored in <auto>.
    row("hotspottext", "autoSize", "auto", false, true, "1");
    row("hotspottext", "width", "width", 180, 200, "200");
    row("hotspottext", "height", "height", 20, 30, "30");
    row("hotspottext", "border", "border", true, false, "0");
    row("hotspottext", "background", "background", true, false, "0");
    row("hotspottext", "backgroundColor", "backgroundcolor", white, QColor(1, 2, 3), "#010203");
    row("hotspottext", "textColor", "textcolor", black, QColor(255, 0, 0), "#ff0000");
    row("hotspottext", "borderColor", "bordercolor", black, QColor(0, 255, 0), "#00ff00");
    row("hotspottext", "continuousMovement", "continuousMovement", true, false, "0");
    row("hotspottext", "borderRadius", "borderradius", 1, 4, "4");
    row("hotspottext", "textWrap", "textwrap", true, false, "0");
    row("hotspotstyle", "backgroundColor", "backgroundcolor", QColor(0, 0, 255, 64), white, "#ffffff");
    row("hotspotstyle", "borderColor", "bordercolor", QColor(0, 0, 255), QColor(0, 0, 255, 0), "#0000ff,0");
    // The value -1 is written as the keyword "disabled".
    row("hotspotstyle", "viewMode", "viewmode", 0, -1, "disabled");
    row("qtvr", "mouseDownState", "mousedownstate", -1, 2, "2");
    row("flash", "version", "version", 9, 8, "8");
    row("flash", "framerate", "framerate", 50, 25, "25");
    row("flash", "skinFile", "skinfile", empty, "f.bwsk", "f.bwsk");
    row("flash", "controllerFile", "controllerfile", empty, "c.swf", "c.swf");
    row("flash", "controllerAlpha", "controlleralpha", 100, 50, "50");
    row("flash", "controllerAnchor", "controlleranchor", 0, 3, "3");
    row("flash", "scaling", "scaling", 1, 4, "showall");
    row("flash", "networkAccess", "networkaccess", false, true, "1");
    row("flash", "bitmapSmoothing", "bitmapsmoothing", true, false, "0");
    row("flash", "fullscreenContext", "fullscreencontext", false, true, "1");
    row("flash", "customMenuText", "custommenutext", empty, "t", "t");
    row("flash", "customMenuLink", "custommenulink", empty, "l", "l");
    row("loading", "enabled", "enabled", false, true, "1");
    row("loading", "anchor", "anchor", 0, 4, "4");
    row("loading", "hideAboutBox", "hideaboutbox", false, true, "1");
    row("loadtext", "left", "left", 10, 11, "11");
    row("loadtext", "top", "top", 10, 12, "12");
    row("loadtext", "color", "color", black, white, "#ffffff");
    row("loadbar", "left", "left", 10, 1, "1");
    row("loadbar", "top", "top", 30, 2, "2");
    row("loadbar", "width", "width", 180, 3, "3");
    row("loadbar", "height", "height", 10, 4, "4");
    // Writing a value equal to the default still creates the element, so its text can be checked.
    row("loadbar", "color", "color", QColor(0, 0, 224, 224), QColor(0, 0, 224, 224), "#0000e0,224");
    row("loadbar", "backColor", "backcolor", QColor(0, 0, 224, 128), QColor(0, 0, 224, 128), "#0000e0,128");
    row("loadimage", "left", "left", 10, 5, "5");
    row("loadimage", "top", "top", 10, 6, "6");
    row("loadimage", "filename", "filename", empty, "l.png", "l.png");
    row("cursor", "ownOnMovement", "ownonmovement", true, false, "0");
    row("cursor", "ownOnDefault", "ownondefault", true, false, "0");
    row("cursor", "imageFile", "imagefile", empty, "c.png", "c.png");

    // reuseType combines flags: the text lists keywords with commas, and reading "column,state"
    // back must give the same three-bit value.
    row("hotspots", "reuseType", "reuse", 0x08, 0x08 | 0x10 | 0x40, "column,state");
    row("hotspots", "enabled", "enabled", false, true, "1");
    row("hotspot", "id", "id", empty, "h", "h");
    row("hotspot", "skinId", "skinid", empty, "k", "k");
    row("hotspot", "title", "title", empty, "T", "T");
    row("hotspot", "url", "url", empty, "u", "u");
    row("hotspot", "target", "target", empty, "_blank", "_blank");
    row("hotspot", "reuseColumn", "reusecolumn", false, true, "1");
    row("hotspot", "reuseRow", "reuserow", false, true, "1");
    row("hotspot", "reuseState", "reusestate", false, true, "1");
    // Item type 2 is stored as the keyword "poly".
    row("hotspot", "itemType", "type", 0, 2, "poly");
    row("pointitem", "column", "column", 0, 1, "1");
    row("pointitem", "row", "row", 0, 2, "2");
    row("pointitem", "state", "state", 0, 3, "3");
    row("pointitem", "xPos", "xpos", 0, 120, "120");
    row("pointitem", "yPos", "ypos", 0, -40, "-40");
    row("polyitem", "column", "column", 0, 1, "1");
    row("polyitem", "row", "row", 0, 2, "2");
    row("polyitem", "state", "state", 0, 3, "3");
}

void TestSfgConfigObject::values()
{
    QFETCH(QString, node);
    QFETCH(QString, property);
    QFETCH(QString, element);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, newValue);
    QFETCH(QString, text);

    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(emptyNodes)));
    SfgConfigObject root(document.documentElement().firstChild());
    BwConfigNode *target = nodeNamed(&root, node);
    QVERIFY(target);
    const QByteArray name = property.toLatin1();
    // Fails with the property's name when the node declares no such Qt property, where property()
    // would only give an invalid variant.
    QVERIFY2(target->metaObject()->indexOfProperty(name) >= 0, name.constData());

    const QString before = document.toString();
    QVERIFY2(sameValue(target->property(name), defaultValue),
             qPrintable(target->property(name).toString()));
    // Reading a default must not create elements: the document text before and after the read must
    // match.
    QCOMPARE(document.toString(), before);

    // setProperty returns true only for a declared property; the write creates or fills the named
    // child element.
    QVERIFY(target->setProperty(name, newValue));
    const QDomElement written = target->node().firstChildElement(element);
    QVERIFY(!written.isNull());
    QCOMPARE(written.text(), text);
    // Reals come back as their six-digit text says.
    const QVariant readBack = target->property(name);
    // Compared at float precision against the element text, since 0.333333 no longer fuzzily
    // equals 1/3 as a double.
    if (newValue.typeId() == QMetaType::Double)
        QVERIFY(qFuzzyCompare(float(readBack.toDouble()), text.toFloat()));
    else
        QVERIFY(sameValue(readBack, newValue));
}

void TestSfgConfigObject::propertyOrder_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Counts exclude QObject's own properties; each output node's total is 13 + 35 plus its own
    // tail, and first and last fix the order of declaration.
    QTest::newRow("html5") << "htmlcss" << 13 + 35 + 6 << "filename" << "hideAboutBox";
    QTest::newRow("flash") << "flash" << 13 + 35 + 12 << "filename" << "customMenuLink";
    QTest::newRow("qtvr") << "qtvr" << 13 + 35 + 1 << "filename" << "mouseDownState";
    QTest::newRow("hotspots") << "hotspots" << 2 << "reuseType" << "enabled";
    QTest::newRow("crop") << "crop" << 8 << "enable" << "orientation";
}

void TestSfgConfigObject::propertyOrder()
{
    QFETCH(QString, node);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(emptyNodes)));
    SfgConfigObject root(document.documentElement().firstChild());
    const QMetaObject *meta = nodeNamed(&root, node)->metaObject();
    // Indices below this offset belong to QObject, so the node's own properties start there.
    const int offset = QObject::staticMetaObject.propertyCount();
    QCOMPARE(meta->propertyCount() - offset, count);
    QCOMPARE(QString::fromLatin1(meta->property(offset).name()), first);
    QCOMPARE(QString::fromLatin1(meta->property(meta->propertyCount() - 1).name()), last);
}

void TestSfgConfigObject::treeBuilding()
{
    // Missing fixed children are appended in creation order; unknown elements stay in place.
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(
        "<r><object><extra>x</extra><image><filename>stray</filename></image>"
        "<output><htmlcss/><other/><qtvr/><flash/></output></object></r>")));
    SfgConfigObject root(document.documentElement().firstChild());
    QStringList tags;
    for (QDomElement e = root.node().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    // extra, image and output keep their places; the five missing fixed children follow in
    // creation order.
    QCOMPARE(tags, QStringList({"extra", "image", "output", "input", "control", "userdata", "imageprocessing",
                                "hotspots"}));
    // An <image> directly under <object> is not inside <input><images>, so no image item is read
    // from it.
    QVERIFY(root.input->images->items.isEmpty());
    QCOMPARE(root.control->objectName(), QStringLiteral("control"));
    QCOMPARE(root.control->parent(), &root);
    // With no element, wrapHorizontal reads its default, true.
    QVERIFY(root.control->wrapHorizontal());

    QStringList processing;
    for (QDomElement e = root.imageProcessing->node().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        processing << e.tagName();
    QCOMPARE(processing, QStringList({"crop", "levels", "sharpen", "masks", "transform"}));

    // The unknown <other> is skipped, leaving three items in document order: htmlcss, qtvr, flash.
    QCOMPARE(root.output->items.size(), 3);
    QVERIFY(qobject_cast<SfgConfigObjectOutputHtmlCss *>(root.output->items[0]));
    QVERIFY(qobject_cast<SfgConfigObjectOutputQtvr *>(root.output->items[1]));
    auto *flash = qobject_cast<SfgConfigObjectOutputFlash *>(root.output->items[2]);
    QVERIFY(flash);
    QStringList children;
    for (QDomElement e = flash->node().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    // All five children are created on the empty <flash/>, in this order.
    QCOMPARE(children, QStringList({"html", "hotspottext", "hotspotstyle", "loading", "cursor"}));
    QStringList loading;
    for (QDomElement e = flash->loading->node().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        loading << e.tagName();
    QCOMPARE(loading, QStringList({"text", "bar", "image"}));
    // The unknown element stays inside the output element.
    QVERIFY(!root.output->node().firstChildElement(QStringLiteral("other")).isNull());

    // Two elements of one name: the first is read and written, the second left alone.
    QDomDocument twice;
    QVERIFY(twice.setContent(QByteArray("<r><object><input><columns>3</columns><columns>9</columns>"
                                        "</input></object></r>")));
    SfgConfigObject second(twice.documentElement().firstChild());
    QCOMPARE(second.input->columns(), 3);
    second.input->setColumns(4);
    // The second columns element still holds 9, so setColumns changed only the first.
    QCOMPARE(second.input->node().lastChildElement(QStringLiteral("columns")).text(), QStringLiteral("9"));
}

void TestSfgConfigObject::userdataClear()
{
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray("<r><object><userdata><title>T</title><comment>C</comment>"
                                           "</userdata></object></r>")));
    SfgConfigObject root(document.documentElement().firstChild());
    // clear() empties the elements that exist but keeps them, and creates none that were absent.
    root.userdata->clear();
    QCOMPARE(root.userdata->title(), QString());
    QCOMPARE(root.userdata->comment(), QString());
    QVERIFY(!root.userdata->node().firstChildElement(QStringLiteral("title")).isNull());
    QVERIFY(root.userdata->node().firstChildElement(QStringLiteral("author")).isNull());
}

void TestSfgConfigObject::enumFallbacks_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("value");

    // Each row stores raw text and reads the property as an int; wrong case, unknown words and
    // empty text give the property's fallback, 0 for input type and 1 for HTML scaling.
    QTest::newRow("input type capital") << "input" << "inputType" << "type" << "Images" << 0;
    QTest::newRow("control type capital") << "control" << "controlType" << "type" << "Grabber" << 0;
    // An exact keyword reads as its number, here 2.
    QTest::newRow("control type known") << "control" << "controlType" << "type" << "joystick" << 2;
    QTest::newRow("flash scaling unknown") << "flash" << "scaling" << "scaling" << "fit" << 1;
    QTest::newRow("html scaling unknown") << "htmlcss" << "imageScaling" << "imagescaling" << "big" << 1;
    QTest::newRow("html scaling empty") << "htmlcss" << "imageScaling" << "imagescaling" << "" << 1;
    QTest::newRow("auto play unknown") << "htmlcss" << "autoPlay" << "autoplay" << "spin" << 0;
    QTest::newRow("view mode disabled") << "hotspotstyle" << "viewMode" << "viewmode" << "disabled" << -1;
    QTest::newRow("view mode unknown") << "hotspotstyle" << "viewMode" << "viewmode" << "Visible" << 0;
    QTest::newRow("hotspot type capital") << "hotspot" << "itemType" << "type" << "Poly" << 0;
    // "polygon" is not the stored keyword, which is "poly", so it falls back to 0.
    QTest::newRow("hotspot type polygon") << "hotspot" << "itemType" << "type" << "polygon" << 0;
    QTest::newRow("guide unit unknown") << "guide" << "unit" << "unit" << "mm" << 0;
    // Digits followed by letters don't parse as a number and give 0, not the default 12.
    QTest::newRow("columns letters") << "input" << "columns" << "columns" << "12abc" << 0;
    // Empty text does give the default 12.
    QTest::newRow("columns empty") << "input" << "columns" << "columns" << "" << 12;
    // Any nonzero number reads as true.
    QTest::newRow("flag other number") << "control" << "wrapVertical" << "wrapvertical" << "5" << 1;
    // Letters read as false even though this flag defaults to true.
    QTest::newRow("flag letters") << "control" << "wrapHorizontal" << "wraphorizontal" << "yes" << 0;
}

void TestSfgConfigObject::enumFallbacks()
{
    QFETCH(QString, node);
    QFETCH(QString, property);
    QFETCH(QString, element);
    QFETCH(QString, stored);
    QFETCH(int, value);

    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(emptyNodes)));
    SfgConfigObject root(document.documentElement().firstChild());
    BwConfigNode *target = nodeNamed(&root, node);
    QDomElement e = document.createElement(element);
    e.appendChild(document.createTextNode(stored));
    // The element is added after the tree was built, and the property still finds it when read.
    target->node().appendChild(e);
    QCOMPARE(target->property(property.toLatin1()).toInt(), value);

    // A value without a keyword writes the empty text, which reads as the fallback again.
    if (property == QLatin1String("inputType")) {
        // 7 has no keyword in the input type table.
        target->setProperty("inputType", 7);
        QCOMPARE(e.text(), QString());
        QCOMPARE(target->property("inputType").toInt(), 0);
    }
}

void TestSfgConfigObject::outputPreview_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("value");

    // stored is the preview text and present says whether the element exists; missing or empty
    // text reads as 1, but an unknown word such as "Color" reads as 0.
    QTest::newRow("missing") << "" << false << 1;
    QTest::newRow("empty") << "" << true << 1;
    QTest::newRow("none") << "none" << true << 0;
    QTest::newRow("grayscale") << "grayscale" << true << 1;
    QTest::newRow("color") << "color" << true << 2;
    QTest::newRow("sepia") << "sepia" << true << 3;
    QTest::newRow("capital") << "Color" << true << 0;
}

void TestSfgConfigObject::outputPreview()
{
    QFETCH(QString, stored);
    QFETCH(bool, present);
    QFETCH(int, value);

    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(emptyNodes)));
    SfgConfigObject root(document.documentElement().firstChild());
    // The first output item of emptyNodes is the htmlcss node, used here through its player base.
    auto *player = static_cast<SfgConfigObjectOutputPlayer *>(root.output->items.at(0));
    // For the empty row a word is written first and then cleared, so the element surely exists and
    // holds empty text.
    if (present)
        player->writeValueString("preview", stored.isEmpty() ? QStringLiteral("x") : stored);
    if (present && stored.isEmpty())
        player->writeValueString("preview", QString());
    QCOMPARE(int(player->preview()), value);

    // Values outside the table write nothing.
    const QString before = player->readValueString("preview", QStringLiteral("<missing>"));
    player->setPreview(7);
    // Unlike inputType, where a value without a keyword writes empty text, preview keeps its
    // earlier text.
    QCOMPARE(player->readValueString("preview", QStringLiteral("<missing>")), before);
}

QTEST_GUILESS_MAIN(TestSfgConfigObject)
#include "tst_sfgconfigobject.moc"
