/*
 * Tests the JavaScriptSkin generator, which turns a Skin tree into lines of browser script and
 * collects the image files those lines refer to. Each test builds a small skin with the
 * SkinJsFixtures helpers, runs getCode, and then compares whole fixture files, single blocks cut
 * out with block(), or chosen lines. Other tests check that generation leaves element uids
 * unchanged, and that image folders outside the allowed places are refused, both in getCode and
 * when saveFiles writes under a BwWriteGuard.
 */
#include "skin/js/javascriptskin.h"
#include "testpaths.h"

#include "skinjsfixtures.h"

#include "foundation/bwwriteguard.h"
#include "skin/skin.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementtext.h"
#include "skin/skintextparser.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace SkinJsFixtures;

namespace {

// A fresh generator for each call, so no image files or error text carry over from an earlier run.
QStringList generate(Skin *skin, const QString &imageFolder = QStringLiteral("images"))
{
    JavaScriptSkin generator(imageFolder);
    return generator.getCode(skin);
}

// The time stamp is the only line that differs between runs.
QStringList masked(QStringList lines)
{
    // Each line starting with "// Generated " is cut down to the bare prefix, so two runs compare
    // equal whatever their time stamps.
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("// Generated ")))
            line = QStringLiteral("// Generated");
    }
    return lines;
}

// The lines of one block of the code, from its opening line to the line
// that closes it at the same indentation, both excluded, unindented.
QStringList block(const QStringList &code, const QString &opening)
{
    // A missing opening gives a one-line marker list instead of an empty one, so the QCOMPARE
    // output names the block that was looked for. The action rows for targets that produce no code
    // expect this marker.
    const int start = code.indexOf(opening);
    if (start < 0)
        return {QStringLiteral("(no block %1)").arg(opening)};
    // The indent is the run of leading tabs. For "\t\tthis._actor.onclick=function () {" it is two
    // tabs, the block ends at "\t\t}", and each body line loses three characters: the two tabs
    // plus the one extra tab of the body.
    const QString indent = opening.left(opening.indexOf(QRegularExpression(QStringLiteral("[^\t]"))));
    QStringList lines;
    for (int i = start + 1; i < code.size(); ++i) {
        if (code.at(i) == indent + QLatin1Char('}'))
            break;
        lines << code.at(i).mid(indent.size() + 1);
    }
    return lines;
}

// A skin for action cases: the actor with one click action, and elements
// to aim at. "inner" sits in a hotspot template, "ghost" is left out of
// the page.
std::unique_ptr<Skin> actionSkin(SkinElementActionType type, const QString &value, const QString &target,
                                 const QString &value2, bool inTemplate)
{
    // The actor, caption, pic and tpl elements are all placed under the root, so a target such as
    // "caption" resolves to an object that is in the page.
    auto skin = std::make_unique<Skin>();
    auto *actor = add<SkinElementRectangle>(skin->root, QStringLiteral("actor"));
    add<SkinElementText>(skin->root, QStringLiteral("caption"));
    add<SkinElementExternal>(skin->root, QStringLiteral("pic"));
    auto *hidden = add<SkinElement>(skin->root, QStringLiteral("hidden"));
    // Setting notinhtml5 on the parent leaves "ghost" out of the page as well, even though "ghost"
    // itself is not marked.
    hidden->notinhtml5 = true;
    add<SkinElement>(hidden, QStringLiteral("ghost"));
    auto *tpl = add<SkinElementHotspot>(skin->root, QStringLiteral("tpl"));
    auto *inner = add<SkinElementText>(tpl, QStringLiteral("inner"));
    // The cast gives both branches of the conditional the same pointer type.
    addAction(inTemplate ? static_cast<SkinElement *>(inner) : actor, ActionSourceClick, type, value, target,
              value2);
    return skin;
}

// Turns all text to upper case, so the tests can tell whether a text went through the skin's
// parser.
class UpperCaseParser : public SkinTextParser
{
public:
    QString parseText(const QString &text) override { return text.toUpper(); }
};

} // namespace

class TestJavaScriptSkin : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test generates code.
    void initTestCase() { initConfigMaps(); }
    void fixtures_data();
    void fixtures();
    void actions_data();
    void actions();
    void accessibleNames_data();
    void accessibleNames();
    void hotspotTemplates();
    void leavesTheSkinUnchanged();
    void reservedUids();
    void headerFileName();
    void textParser();
    void imageFolder_data();
    void imageFolder();
    void imageFiles();
    void saveFiles();
    void saveFilesReportsFailures();
    void elementWithoutPictureHasNoFile();
    void saveFilesWhereTheExportAllows_data();
    void saveFilesWhereTheExportAllows();
};

void TestJavaScriptSkin::fixtures_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestJavaScriptSkin::fixtures()
{
    QFETCH(QString, name);
    std::unique_ptr<Skin> skin = SkinJsFixtures::skin(name);
    const QStringList code = generate(skin.get());
    QFile file(TestPaths::source(QStringLiteral("tests/skin/js/data/")) + name + QStringLiteral(".js"));
    // With this variable set, the test writes the current output as the new expected file and
    // skips instead of comparing.
    if (qEnvironmentVariableIsSet("SPINFORGE_WRITE_FIXTURES")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(code.join(QLatin1Char('\n')).toUtf8());
        QSKIP("fixture written");
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList expected = masked(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
    const QStringList actual = masked(code);
    // The comparison runs line by line so a failure names the first differing line; the size check
    // comes afterwards, so a missing or extra tail is still caught.
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QVERIFY2(actual.at(i) == expected.at(i), qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(actual.at(i))));
    QCOMPARE(actual.size(), expected.size());
}

void TestJavaScriptSkin::actions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<bool>("inTemplate");
    QTest::addColumn<QStringList>("expected");

    // The "JavaScript:" prefix is removed and the code is kept as written, except that $p becomes
    // the percent-loaded expression; a semicolon is added at the end.
    QTest::newRow("javascript code as typed")
        << int(ActionGotoUrl) << "JavaScript: alert('$p' + \"a/b\")" << "" << "" << false
        << QStringList{"alert((me.player.getPercentLoaded()*100.0).toFixed(0) + \"a/b\");"};
    // The prefix matches in lower case too, and a trailing semicolon is not doubled.
    QTest::newRow("javascript code ending in a semicolon")
        << int(ActionGotoUrl) << "javascript:go();" << "" << "" << false << QStringList{"go();"};
    // A plain URL goes into a double-quoted literal with slashes escaped as \/, so the apostrophe
    // and the comment marker stay inside the string.
    QTest::newRow("url with apostrophe")
        << int(ActionGotoUrl) << "x');alert(1);//" << "" << "" << false
        << QStringList{"me.player.openUrl(\"x');alert(1);\\/\\/\",\"\");"};
    // The value is split on '/' into pan, tilt and field of view, and value2 is passed as the
    // fourth argument.
    QTest::newRow("move to pan, tilt and field of view")
        << int(ActionMoveTo) << "10/20/30" << "" << "2" << false
        << QStringList{"me.player.moveTo(\"10\",\"20\",\"30\",\"2\");"};
    // A missing field of view becomes an empty string, so the speed keeps its fourth place.
    QTest::newRow("move to pan and tilt keeps the speed fourth")
        << int(ActionMoveTo) << "10/20" << "" << "2" << false
        << QStringList{"me.player.moveTo(\"10\",\"20\",\"\",\"2\");"};
    // "$self" resolves to the actor. The expected lines show the limit direction following the
    // sign of each step: step 10 with limit 100 gives an upper bound, and step -5 with limit -50
    // gives a lower bound.
    QTest::newRow("limits on both axes")
        << int(ActionSetRelativePosition) << "10/-5/100/-50" << "$self" << "" << false
        << QStringList{"me._actor.style[domTransition]='none';",
                       "me._actor.bwParameter.rx+=10;me._actor.bwParameter.ry+=-5;",
                       "if (me._actor.bwParameter.rx>100) me._actor.bwParameter.rx=100;",
                       "if (me._actor.bwParameter.ry<-50) me._actor.bwParameter.ry=-50;",
                       "me._actor.style[domTransform]=parameterToTransform(me._actor.bwParameter);"};
    // A '%' prefix looks the element up by id at run time (regex false). For a toggle, the first
    // match decides the flag and every match is set from it.
    QTest::newRow("toggle by id at run time")
        << int(ActionToggleVisible) << "" << "%caption" << "" << false
        << QStringList{"var list=me.findElements(\"caption\",false);", "if (list.length>0) {",
                       "\tvar e=list[0];", "\tflag=(e.style.visibility=='hidden');", "}",
                       "while(list.length>0) {", "\tvar e=list.pop();", "\te.style[domTransition]='none';",
                       "\te.style.visibility=flag?'inherit':'hidden';", "\te.bwVisible=flag;", "}"};
    // A '#' prefix passes the rest as a pattern (regex true); its slash is escaped like any other
    // string.
    QTest::newRow("pattern at run time")
        << int(ActionHide) << "" << "#capt?ion/?" << "" << false
        << QStringList{"var list=me.findElements(\"capt?ion\\/?\",true);", "while(list.length>0) {",
                       "\tvar e=list.pop();", "\te.style[domTransition]='none';",
                       "\te.style.visibility='hidden';", "\te.bwVisible=false;", "}"};
    // The text is set right away, and any bwUpdateText function the caption has is replaced by one
    // that sets the same fixed text and updates the position only when the text differs.
    const QStringList textOfCaption{
        "me._caption.bwText=\"new\";",
        "me._caption.bwTextDiv.innerHTML=me._caption.bwText;",
        "if (me._caption.bwUpdatePosition) me._caption.bwUpdatePosition();",
        "if (me._caption.bwUpdateText) {",
        "\tme._caption.bwUpdateText=function() {",
        "\t\tvar hs=\"new\";",
        "\t\tif (hs!=me._caption.bwText) {",
        "\t\t\tme._caption.bwText=hs;",
        "\t\t\tme._caption.bwTextDiv.innerHTML=hs;",
        "\t\t\tif (me._caption.bwUpdatePosition) me._caption.bwUpdatePosition();",
        "\t\t}",
        "\t}",
        "}"};
    QTest::newRow("text of a text element") << int(ActionSetText) << "new" << "caption" << "" << false
                                            << textOfCaption;
    // For an external picture the text is the image source, set on its __img child, and no
    // position update follows.
    QTest::newRow("text of an external picture")
        << int(ActionSetText) << "b.png" << "pic" << "" << false
        << QStringList{"me._pic.bwText=\"b.png\";", "me._pic__img.src=me._pic.bwText;",
                       "if (me._pic.bwUpdateText) {", "\tme._pic.bwUpdateText=function() {",
                       "\t\tvar hs=\"b.png\";", "\t\tif (hs!=me._pic.bwText) {", "\t\t\tme._pic.bwText=hs;",
                       "\t\t\tme._pic__img.src=hs;", "\t\t}", "\t}", "}"};
    // Found at run time, the picture is reached through the element's first child instead of the
    // named __img object.
    QTest::newRow("external picture found at run time")
        << int(ActionSetText) << "b.png" << "%pic" << "" << false
        << QStringList{"var list=me.findElements(\"pic\",false);", "while(list.length>0) {",
                       "\tvar e=list.pop();", "\te.bwText=\"b.png\";", "\te.firstChild.src=e.bwText;",
                       "\tif (e.bwUpdateText) {", "\t\te.bwUpdateText=function() {", "\t\t\tvar hs=\"b.png\";",
                       "\t\t\tif (hs!=e.bwText) {", "\t\t\t\te.bwText=hs;", "\t\t\t\te.firstChild.src=hs;",
                       "\t\t\t}", "\t\t}", "\t}", "}"};
    // Targets without an object in the page give no code at all.
    QTest::newRow("the root") << int(ActionHide) << "" << "$parent" << "" << false
                              << QStringList{"(no block \t\tthis._actor.onclick=function () {)"};
    QTest::newRow("left out of the page") << int(ActionHide) << "" << "ghost" << "" << false
                                          << QStringList{"(no block \t\tthis._actor.onclick=function () {)"};
    QTest::newRow("inside a template") << int(ActionHide) << "" << "inner" << "" << false
                                       << QStringList{"(no block \t\tthis._actor.onclick=function () {)"};
    // Inside a template, the template element itself is the instance div me.__div.
    QTest::newRow("template element from inside")
        << int(ActionHide) << "" << "tpl" << "" << true
        << QStringList{"me.__div.style[domTransition]='none';", "me.__div.style.visibility='hidden';",
                       "me.__div.bwVisible=false;"};
    // From a template, skin elements are reached through me.skin.
    QTest::newRow("skin element from a template")
        << int(ActionShow) << "" << "actor" << "" << true
        << QStringList{"me.skin._actor.style[domTransition]='none';", "me.skin._actor.style.visibility='inherit';",
                       "me.skin._actor.bwVisible=true;"};
    // $hu and $ht become the hotspot's url and target fields, without quotes.
    QTest::newRow("template placeholders")
        << int(ActionGotoUrl) << "$hu" << "" << "$ht" << true
        << QStringList{"me.player.openUrl(me.hotspot.url,me.hotspot.target);"};
}

void TestJavaScriptSkin::actions()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(QString, target);
    QFETCH(QString, value2);
    QFETCH(bool, inTemplate);
    QFETCH(QStringList, expected);

    std::unique_ptr<Skin> skin = actionSkin(SkinElementActionType(type), value, target, value2, inTemplate);
    const QStringList code = generate(skin.get());
    // Code for a template element sits one tab deeper than code for skin elements, so the opening
    // line differs.
    const QString opening = inTemplate ? QStringLiteral("\t\t\tthis._inner.onclick=function () {")
                                       : QStringLiteral("\t\tthis._actor.onclick=function () {");
    QCOMPARE(block(code, opening), expected);
}

// Elements that act on a click or a press are buttons in the tab order,
// named by their id for screen readers and as a tooltip; a text element has
// its own text.
void TestJavaScriptSkin::accessibleNames_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("expected");
    // The four lines expected for an element that gets a name: uid in the object name, name in the
    // label and the title.
    const auto named = [](const QString &uid, const QString &name) {
        return QStringList{QStringLiteral("this._%1.setAttribute('role','button');").arg(uid),
                           QStringLiteral("this._%1.setAttribute('tabindex','0');").arg(uid),
                           QStringLiteral("this._%1.setAttribute('aria-label','%2');").arg(uid, name),
                           QStringLiteral("this._%1.setAttribute('title','%2');").arg(uid, name)};
    };
    // The uid keeps underscores, while the readable name turns them into spaces and capitalizes
    // the first letter: "zoom_in" gives "Zoom in".
    QTest::newRow("underscores") << "zoom_in" << false << int(ActionSourceClick) << named("zoom_in", "Zoom in");
    // Camel case splits into words for the name, but the uid is only lower-cased.
    QTest::newRow("camel case, pressed") << "zoomIn" << false << int(ActionSourcePressed) << named("zoomin", "Zoom in");
    QTest::newRow("as written") << "Start or stop rotation" << false << int(ActionSourceClick)
                                << named("start_or_stop_rotation", "Start or stop rotation");
    // The apostrophe and hyphen drop out of the uid, and the apostrophe is escaped inside the
    // single-quoted name.
    QTest::newRow("quote escaped") << "it's-mine" << false << int(ActionSourceMouseDown) << named("itsmine", "It\\'s mine");
    // An enter (hover) action alone does not make the element a button.
    QTest::newRow("no pointer action") << "zoom_in" << false << int(ActionSourceEnter) << QStringList();
    // A text element still becomes a button but gets no label or title.
    QTest::newRow("text names itself") << "caption" << true << int(ActionSourceClick)
                                       << QStringList{"this._caption.setAttribute('role','button');",
                                                      "this._caption.setAttribute('tabindex','0');"};
}

void TestJavaScriptSkin::accessibleNames()
{
    QFETCH(QString, id);
    QFETCH(bool, text);
    QFETCH(int, source);
    QFETCH(QStringList, expected);
    Skin skin;
    SkinElement *element = text ? static_cast<SkinElement *>(add<SkinElementText>(skin.root, id))
                                : add<SkinElementRectangle>(skin.root, id);
    addAction(element, SkinElementActionSource(source), ActionHide, QString(), QStringLiteral("$self"));
    // assignUid is called before generation, the same order the fixture test uses.
    skin.assignUid();
    QStringList attributes;
    for (const QString &line : generate(&skin)) {
        // Only the four accessibility attributes are kept, trimmed of indentation, in the order
        // they appear.
        if (line.contains(QLatin1String(".setAttribute('role'")) || line.contains(QLatin1String(".setAttribute('tabindex'"))
            || line.contains(QLatin1String(".setAttribute('aria-label'")) || line.contains(QLatin1String(".setAttribute('title'")))
            attributes << line.trimmed();
    }
    QCOMPARE(attributes, expected);
}

// Templates come only from hotspots that are in the page and not inside another hotspot. They form
// one if/else chain on skinid, in tree order, with an empty default block at the end.
void TestJavaScriptSkin::hotspotTemplates()
{
    Skin skin;
    auto *a = add<SkinElementHotspot>(skin.root, QStringLiteral("a"));
    add<SkinElementHotspot>(a, QStringLiteral("nested"));
    auto *box = add<SkinElement>(skin.root, QStringLiteral("box"));
    auto *hiddenBox = add<SkinElement>(skin.root, QStringLiteral("hiddenbox"));
    hiddenBox->notinhtml5 = true;
    add<SkinElementHotspot>(hiddenBox, QStringLiteral("belowhidden"));
    add<SkinElementHotspot>(skin.root, QStringLiteral("hidden"))->notinhtml5 = true;
    add<SkinElementHotspot>(box, QStringLiteral("b'"));
    add<SkinElementHotspot>(box, QStringLiteral("c"));

    const QStringList code = generate(&skin);
    // The two-tab lines of the class after its findElements delegate.
    QStringList chain;
    // The + 2 skips the delegate line and the brace that closes it.
    const int start = code.indexOf(QStringLiteral("\t\t\treturn me.skin.findElements(id,regex);")) + 2;
    const int end = code.indexOf(QStringLiteral("\t};"), start);
    for (const QString &line : code.mid(start, end - start)) {
        // Only lines indented by exactly two tabs are kept, so the chain's structure is compared
        // without the template bodies.
        if (line.size() > 2 && line.startsWith(QLatin1String("\t\t")) && !line.startsWith(QLatin1String("\t\t\t")))
            chain << line.trimmed();
    }
    QCOMPARE(chain, (QStringList{"if (hotspot.skinid=='a') {", "} else", "if (hotspot.skinid=='b\\'') {", "} else",
                                 "{", "}"}));
    // The quotes around "hidden" keep the check from matching the word where it is used in
    // ordinary output.
    for (const char *absent : {"nested", "belowhidden", "\"hidden\""})
        QVERIFY2(!code.join(QLatin1Char('\n')).contains(QLatin1String(absent)), absent);
}

void TestJavaScriptSkin::leavesTheSkinUnchanged()
{
    std::unique_ptr<Skin> skin = SkinJsFixtures::skin(QStringLiteral("hotspot"));
    // After assignUid, "special" has its uid and the root has none; both must be the same after
    // generating.
    skin->assignUid();
    SkinElement *special = skin->root->findElement(QStringLiteral("special"), false);
    const QStringList first = masked(generate(skin.get()));
    QVERIFY(skin->root->uid.isEmpty());
    QCOMPARE(special->uid, QStringLiteral("special"));
    // A second run gives the same code, so the first run left no state in the skin that changes
    // the output.
    QCOMPARE(masked(generate(skin.get())), first);
}

void TestJavaScriptSkin::reservedUids()
{
    Skin skin;
    // These ids clash with names the generator uses for itself. The checks show them renamed to
    // __div0, __div1 and _rootelement0, so only the template instance's own div is called __div.
    add<SkinElement>(skin.root, QStringLiteral("_div"));
    add<SkinElement>(skin.root, QStringLiteral("RootElement"));
    add<SkinElement>(skin.root, QStringLiteral("_div0"));
    add<SkinElementHotspot>(skin.root, QStringLiteral("spot"));
    const QStringList code = generate(&skin);
    QVERIFY(code.contains(QStringLiteral("\t\tthis.divSkin.appendChild(this.__div0);")));
    QVERIFY(code.contains(QStringLiteral("\t\tthis.divSkin.appendChild(this.__div1);")));
    QVERIFY(code.contains(QStringLiteral("\t\tthis.divSkin.appendChild(this._rootelement0);")));
    // Only the template instance's own div is called __div.
    for (const QString &line : code.mid(0, code.indexOf(QStringLiteral("\tfunction SkinHotspotClass(skinObj,hotspot) {"))))
        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("this\\.__div\\b"))), qPrintable(line));
}

void TestJavaScriptSkin::headerFileName()
{
    Skin skin;
    skin.fileName = QStringLiteral("/skins/odd\nname\u0085\u2028\u00e9.bwsk");
    const QStringList code = generate(&skin);
    QCOMPARE(code.at(2), QStringLiteral("// Filename: odd?name??\u00e9.bwsk"));
}

// With textexecute set, the text goes through the skin's parser and its newline is escaped as \n.
// Plain text turns newlines into <br/>, with the slash escaped.
void TestJavaScriptSkin::textParser()
{
    Skin skin;
    skin.parser = new UpperCaseParser;
    auto *evaluated = add<SkinElementText>(skin.root, QStringLiteral("a"));
    evaluated->text = QStringLiteral("one\ntwo");
    evaluated->textexecute = true;
    add<SkinElementText>(skin.root, QStringLiteral("b"))->text = QStringLiteral("one\ntwo");
    const QStringList code = generate(&skin);
    QVERIFY(code.contains(QStringLiteral("\t\tthis._a__text.innerHTML=\"ONE\\nTWO\";")));
    QVERIFY(code.contains(QStringLiteral("\t\tthis._b__text.innerHTML=\"one<br\\/>two\";")));
}

void TestJavaScriptSkin::imageFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    // A single trailing slash is not doubled, but a second one is kept; an empty folder becomes
    // "./". An empty expected name marks a folder that must be refused.
    QTest::newRow("plain") << "images" << "images/pic.png";
    QTest::newRow("trailing slash") << "images/" << "images/pic.png";
    QTest::newRow("two trailing slashes") << "images//" << "images//pic.png";
    QTest::newRow("nested") << "media/skin" << "media/skin/pic.png";
    QTest::newRow("empty") << "" << "./pic.png";
    QTest::newRow("absolute") << "/tmp/images" << "";
    QTest::newRow("parent") << "../images" << "../images/pic.png";
    QTest::newRow("parent inside") << "a/../../images" << "a/../../images/pic.png";
}

void TestJavaScriptSkin::imageFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);

    Skin skin;
    add<SkinElementImage>(skin.root, QStringLiteral("pic"))->image = QImage(4, 4, QImage::Format_RGB32);
    JavaScriptSkin generator(folder);
    const QStringList code = generator.getCode(&skin);
    // A refused folder gives no code and no image files, and the error text names the folder.
    if (name.isEmpty()) {
        QVERIFY(code.isEmpty());
        QVERIFY(generator.errorString().contains(folder));
        QVERIFY(generator.imageFiles().isEmpty());
        return;
    }
    QVERIFY(generator.errorString().isEmpty());
    QCOMPARE(generator.imageFiles().keys(), QStringList{name});
    QVERIFY(code.contains(QStringLiteral("\t\tthis._pic__img.setAttribute('src',basePath + '%1');").arg(name)));
}

void TestJavaScriptSkin::imageFiles()
{
    const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
    // The button's imageformat of 1 gives JPEG files, which start with the marker FF D8. An SVG
    // always gets a PNG rendering, and the SVG source is kept as well unless svgToPng is set.
    for (bool svgToPng : {false, true}) {
        Skin skin;
        auto *button = add<SkinElementButton>(skin.root, QStringLiteral("b"));
        button->imageformat = 1;
        button->image = button->imageover = button->imageactive = QImage(4, 4, QImage::Format_RGB32);
        auto *vector = add<SkinElementSvg>(skin.root, QStringLiteral("v"));
        vector->image = svg;
        vector->imageactive = svg;
        JavaScriptSkin generator(QStringLiteral("img"));
        generator.setSvgToPng(svgToPng);
        const QStringList code = generator.getCode(&skin);

        QStringList names{"img/b.jpg", "img/b__a.jpg", "img/b__o.jpg", "img/v.png", "img/v__a.png"};
        if (!svgToPng)
            names << "img/v.svg" << "img/v__a.svg";
        // Sorted so the list can be compared with the keys of imageFiles().
        names.sort();
        QCOMPARE(generator.imageFiles().keys(), names);
        QVERIFY(generator.imageFiles().value("img/b__o.jpg").startsWith("\xff\xd8"));
        QVERIFY(generator.imageFiles().value("img/v.png").startsWith("\x89PNG"));
        const QStringList preload = block(code, QStringLiteral("\tthis.preloadImages=function() {"));
        // Preloading covers only the over and active states, in that order; the plain image loads
        // with its element.
        QCOMPARE(preload, (QStringList{"var preLoadImg=new Image();", "preLoadImg.src=basePath + 'img/b__o.jpg';",
                                       "preLoadImg.src=basePath + 'img/b__a.jpg';"}));
        // The active-state source points to the PNG rendering or the SVG file, whichever
        // setSvgToPng selected.
        QVERIFY(code.contains(QStringLiteral("\t\t\tme._v__img.src=basePath + 'img/v__a.%1';")
                                  .arg(svgToPng ? "png" : "svg")));
    }
}

void TestJavaScriptSkin::saveFiles()
{
    std::unique_ptr<Skin> skin = SkinJsFixtures::skin(QStringLiteral("button"));
    JavaScriptSkin generator(QStringLiteral("media/images"));
    QVERIFY(!generator.getCode(skin.get()).isEmpty());
    QTemporaryDir dir;
    QStringList written;
    // Each image is written at its key relative to the given folder, and its absolute path is
    // added to the written list.
    QVERIFY(generator.saveFiles(dir.path(), &written));
    QCOMPARE(written.size(), generator.imageFiles().size());
    for (auto it = generator.imageFiles().cbegin(); it != generator.imageFiles().cend(); ++it) {
        QFile file(dir.filePath(it.key()));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
        QCOMPARE(file.readAll(), it.value());
        QVERIFY(written.contains(QFileInfo(file).absoluteFilePath()));
    }
}

void TestJavaScriptSkin::saveFilesReportsFailures()
{
    Skin skin;
    add<SkinElementImage>(skin.root, QStringLiteral("pic"))->image = QImage(4, 4, QImage::Format_RGB32);
    JavaScriptSkin generator(QStringLiteral("images"));
    generator.getCode(&skin);
    QTemporaryDir dir;
    // A file where the image folder should be.
    QFile blocker(dir.filePath(QStringLiteral("images")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList written{QStringLiteral("earlier")};
    QVERIFY(!generator.saveFiles(dir.path(), &written));
    // On failure nothing is appended; entries already in the list stay.
    QCOMPARE(written, QStringList{QStringLiteral("earlier")});
    QVERIFY(generator.errorString().contains(QLatin1String("pic.png")));
}

// An element without a picture gets no picture file: none is written empty.
void TestJavaScriptSkin::elementWithoutPictureHasNoFile()
{
    Skin skin;
    add<SkinElementImage>(skin.root, QStringLiteral("none"));
    add<SkinElementImage>(skin.root, QStringLiteral("pic"))->image = QImage(4, 4, QImage::Format_RGB32);
    JavaScriptSkin generator(QStringLiteral("images"));
    QVERIFY(!generator.getCode(&skin).isEmpty());
    // The element without an image gets neither a key nor a file on disk.
    QCOMPARE(generator.imageFiles().keys(), QStringList{QStringLiteral("images/pic.png")});
    QTemporaryDir dir;
    QStringList written;
    QVERIFY(generator.saveFiles(dir.path(), &written));
    QCOMPARE(written, QStringList{dir.filePath(QStringLiteral("images/pic.png"))});
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("images/none.png"))));
}

void TestJavaScriptSkin::saveFilesWhereTheExportAllows_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("written");
    // The expected path is relative to the project folder; an empty one means the export must be
    // refused. "../skinimgs/" seen from project/out lands in project/skinimgs, while
    // "../../outside/j/" leaves the project.
    QTest::newRow("beside the script") << "images" << "out/images/pic.png";
    QTest::newRow("up, inside the project") << "../skinimgs/" << "skinimgs/pic.png";
    QTest::newRow("up, outside the project") << "../../outside/j/" << "";
    QTest::newRow("absolute") << "/tmp/images" << "";
}

void TestJavaScriptSkin::saveFilesWhereTheExportAllows()
{
    // The script lies in project/out; the export may write in project only.
    QFETCH(QString, folder);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(project + QStringLiteral("/out")));
    // The guard allows writes only inside the project folder.
    BwWriteGuard guard;
    guard.allowFolder(project);

    Skin skin;
    add<SkinElementImage>(skin.root, QStringLiteral("pic"))->image = QImage(4, 4, QImage::Format_RGB32);
    JavaScriptSkin generator(folder);
    const QStringList code = generator.getCode(&skin);
    QStringList files;
    const bool saved = generator.saveFiles(project + QStringLiteral("/out"), &files);
    if (!written.isEmpty()) {
        QVERIFY(!code.isEmpty());
        QVERIFY(saved);
        QCOMPARE(files, QStringList{project + QLatin1Char('/') + written});
        QVERIFY(QFileInfo(files.value(0)).size() > 0);
        QVERIFY(generator.errorString().isEmpty());
        return;
    }
    // Refused, with the reason kept for the caller, and no folder made.
    QVERIFY(code.isEmpty() || !saved);
    QVERIFY(files.isEmpty());
    QVERIFY2(!generator.errorString().isEmpty(), "no reason given");
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("outside"))));
}

QTEST_GUILESS_MAIN(TestJavaScriptSkin)
#include "tst_javascriptskin.moc"
