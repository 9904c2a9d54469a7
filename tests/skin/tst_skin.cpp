/*
 * Tests reading and writing skin files: a ZIP archive whose skin.xml member describes the element
 * tree and names media members for pictures, SVG, SWF and sounds. Helpers build a sample skin with
 * every element kind, snapshot the XML and media that xmlString produces, and describe an element
 * as one line of text. The slots cover saving and reloading byte for byte, the record layout,
 * older records and versions, uid assignment, refused archives that leave the current skin
 * untouched, skipped damaged media, and the default folders. initTestCase sets up the config maps
 * and test-mode paths before any of them.
 */
#include "foundation/bwprogress.h"
#include "foundation/zipfile.h"
#include "skin/skin.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skin/skinsound.h"
#include "skin/slmconfigskinelement.h"
#include "testpaths.h"

#include "filesizelimit.h"

#include <QBuffer>
#include <QDomDocument>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 40 x 20 SVG used both raw and compressed, so the sample has an SVG element with two pictures.
const QByteArray svgSource = QByteArrayLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
    "<rect width='40' height='20' fill='#3060c0'/></svg>");

// The transparent top-left pixel keeps the picture from being uniform and makes its alpha channel
// matter when it is saved and read back.
QImage picture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return image;
}

// Unlike the default-skin helper, this leaves position and anchor at the element type's defaults.
template<typename T>
T *add(SkinElement *parent, const QString &id)
{
    auto *e = new T(parent->skin);
    e->id = id;
    parent->addElement(e);
    return e;
}

// A skin holding every kind, actions, modifiers, media and two sounds.
void fillSample(Skin &skin)
{
    // The margins get the distinct values 1 to 4, so a swapped field would show in the snapshot.
    skin.setWindowSize(800, 600);
    skin.grid = 4;
    skin.marginleft = 1;
    skin.marginright = 2;
    skin.margintop = 3;
    skin.marginbottom = 4;

    auto *box = add<SkinElementContainer>(skin.root, QStringLiteral("Box"));
    box->mask = true;
    box->anchor = 7;
    box->relX = -131;
    auto *button = add<SkinElementButton>(box, QStringLiteral("Play"));
    // The button's normal and over pictures become separate members, play0.png and play0__o.png in
    // roundTrip.
    button->image = picture(8, 6, qRgb(200, 10, 10));
    button->imageover = picture(8, 6, qRgb(10, 200, 10));
    auto *action = new SkinElementAction(button);
    action->type = ActionToggleFullscreen;
    action->source = ActionSourceMouseUp;
    action->actionTarget = QStringLiteral("$parent");
    button->actions << action;
    auto *modifier = new SkinElementModifier(button);
    modifier->type = ModifierScaleX;
    modifier->source = ModifierSourceLoading;
    // Such values are written rounded (actionAndModifierRecords shows 0.333333), so roundTrip
    // compares the written XML rather than the float fields.
    modifier->factor = 0.3333333f;
    modifier->offset = 0.1f;
    button->modifiers << modifier;
    // This id differs from the button's only in case, so both lower to play; the image gets play
    // and the button play0, as the member names in roundTrip show.
    auto *image = add<SkinElementImage>(box, QStringLiteral("play"));
    image->image = picture(3, 3, qRgb(1, 2, 3));
    image->imageformat = 1;
    image->quality = 70;

    auto *text = add<SkinElementText>(skin.root, QStringLiteral("Title"));
    // The non-ASCII letters and the markup characters check that the text survives escaping in
    // skin.xml.
    text->text = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f <b>&amp;</b>");
    text->textcolor = QColor(255, 0, 0, 128);
    text->wordwrap = true;
    text->alpha = 0.5f;
    text->angle = 12.5f;
    // An empty id; uids shows such elements get _ or _0.
    auto *rect = add<SkinElementRectangle>(skin.root, QString());
    rect->borderradius = 3;
    rect->backgroundenabled = false;
    rect->guilock = true;
    rect->treeopen = false;
    auto *svg = add<SkinElementSvg>(skin.root, QStringLiteral("svg"));
    svg->image = svgSource;
    // The compressed bytes are stored as the separate member svg__a.svg when saving to an archive.
    svg->imageactive = qCompress(svgSource);
    auto *swf = add<SkinElementSwf>(skin.root, QStringLiteral("movie"));
    // Short SWF bytes, written as the member movie.swf.
    swf->swfdata = QByteArray("FWS\x09\x00\x01", 6);
    auto *external = add<SkinElementExternal>(skin.root, QStringLiteral("ext"));
    external->url = QStringLiteral("http://example.org/a.png");
    auto *hotspot = add<SkinElementHotspot>(skin.root, QStringLiteral("hs"));
    hotspot->distort = true;
    add<SkinElementText>(hotspot, QStringLiteral("hs text"));
    auto *marker = add<SkinElementMarker>(skin.root, QStringLiteral("mark"));
    marker->normalcloneid = QStringLiteral("Box");
    marker->nodeid = QStringLiteral("n1");

    for (int i = 0; i < 2; ++i) {
        auto *sound = new SkinSound(&skin);
        sound->id = QStringLiteral("sound%1").arg(i);
        // Each sound has a different length (100 and 101 bytes), so the two members cannot be
        // swapped unnoticed.
        sound->mp3data = QByteArray(100 + i, char(0xFF));
        sound->level = 0.5f;
        sound->loop = 3;
        sound->frame = 42;
        skin.sounds << sound;
    }
}

// xml is skin.xml; names and data are the media members in the order xmlString added them, matched
// by index.
struct Snapshot
{
    QByteArray xml;
    QStringList names;
    QList<QByteArray> data;
};

Snapshot snapshot(Skin &skin)
{
    Snapshot shot;
    ZipFile zip;
    shot.xml = skin.xmlString(&zip);
    for (const ZipFileEntry *entry : zip.members) {
        shot.names << entry->name;
        shot.data << entry->data;
    }
    return shot;
}

// Returns the full path; fileName is taken before QFile's destructor closes and flushes the file
// on return.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// One line per element: type keyword, a few common fields, each action as
// source:type:value:value2:target and each modifier as type/source:offset*factor, then the child
// count; legacyRecords compares against these lines.
QString describe(SkinElement *e)
{
    QStringList parts{configKeyword(elementTypeMap, e->elementType())};
    parts << QStringLiteral("alpha=%1").arg(double(e->alpha));
    parts << QStringLiteral("hand=%1").arg(e->handcursor);
    parts << QStringLiteral("anchor=%1").arg(e->anchor);
    parts << QStringLiteral("w=%1").arg(e->w());
    for (const SkinElementAction *a : e->actions) {
        parts << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(configKeyword(actionSourceMap, a->source),
                          configKeyword(actionTypeMap, a->type), a->actionValue, a->actionValue2,
                          a->actionTarget);
    }
    for (const SkinElementModifier *m : e->modifiers) {
        parts << QStringLiteral("%1/%2:%3*%4")
                     .arg(configKeyword(modifierTypeMap, m->type),
                          configKeyword(modifierSourceMap, m->source))
                     .arg(double(m->offset))
                     .arg(double(m->factor));
    }
    parts << QStringLiteral("children=%1").arg(e->children.size());
    return parts.join(QLatin1Char(' '));
}

// Collects reported errors, so the tests can check that a failed or partial load reports one
// message equal to errorString.
class RecordingProgress : public BwProgress
{
public:
    void reportError(const QString &message) override { errors << message; }
    QStringList errors;
};

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptySkin();
    void roundTrip();
    void controlCharactersDoNotLoseTheSkin();
    void recordLayout();
    void inlineMedia();
    void actionAndModifierRecords();
    void legacyRecords_data();
    void legacyRecords();
    void legacyDocumentSavesBack();
    void uids_data();
    void uids();
    void manyElementsOfOneId();
    void badFiles_data();
    void badFiles();
    void damagedMedia_data();
    void damagedMedia();
    void loadsOnlyTheMembersItUses();
    void defaultFolders();
};

void TestSkin::initTestCase()
{
    initConfigMaps();
    // Test mode keeps defaultFolders from creating folders in the user's real locations; the
    // organisation and application names set the QSettings scope that it edits.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("DrVerhoek"));
    QCoreApplication::setApplicationName(QStringLiteral("Wheelcraft"));
}

void TestSkin::emptySkin()
{
    QTemporaryDir dir;
    Skin skin;
    const QString path = dir.filePath(QStringLiteral("empty.bwsk"));
    // An empty skin still writes skin.xml, with grid 1, a 640 x 480 window and no media members.
    QCOMPARE(skin.save(path), 0);
    ZipFile zip;
    QCOMPARE(zip.load(path), 0);
    QCOMPARE(zip.members.size(), 1);
    QCOMPARE(zip.getFileData(QStringLiteral("skin.xml")),
             QByteArray("<?xml version='1.0' encoding='utf-8'?>\n<skin>\n  <elements/>\n"
                        "  <grid>1</grid>\n  <width>640</width>\n  <height>480</height>\n"
                        "  <marginleft>0</marginleft>\n  <marginright>0</marginright>\n"
                        "  <margintop>0</margintop>\n  <marginbottom>0</marginbottom>\n"
                        "  <version>1</version>\n</skin>\n"));
    // save returns 1 when the target folder does not exist, and sets errorString.
    QCOMPARE(skin.save(dir.filePath(QStringLiteral("no/such/folder/x.bwsk"))), 1);
    QVERIFY(!skin.errorString().isEmpty());

    // A write that fails part way (a full disk) keeps the old skin file.
    Skin large;
    fillSample(large);
    QRandomGenerator noise(7);
    for (SkinSound *sound : large.sounds) {
        sound->mp3data.resize(256 * 1024);
        for (char &byte : sound->mp3data)
            byte = char(noise.generate());
    }
    {
        // diskFull lives only inside this block, so the reload below runs without the limit.
        const FileSizeLimit diskFull(64 * 1024);
        QCOMPARE(large.save(path), 1);
    }
    QVERIFY(!large.errorString().isEmpty());
    Skin reread;
    // The empty skin saved earlier at path still loads: a count of 1 is only the root, so the
    // failed save left the old file in place.
    QCOMPARE(reread.load(path), 0);
    QCOMPARE(reread.count(), 1);
}

void TestSkin::roundTrip()
{
    QTemporaryDir dir;
    Skin skin;
    fillSample(skin);
    const Snapshot before = snapshot(skin);
    // Member names come from element uids plus suffixes: __o for the over picture, __a for the
    // active one, and snd_ with the index for sounds.
    QCOMPARE(before.names, (QStringList{"play0.png", "play0__o.png", "play.png", "svg.svg",
                                        "svg__a.svg", "movie.swf", "snd_0.mp3", "snd_1.mp3"}));
    const QString path = dir.filePath(QStringLiteral("sample.bwsk"));
    QCOMPARE(skin.save(path), 0);

    ZipFile written;
    written.load(path);
    // skin.xml is the last member, written after all the media.
    QCOMPARE(written.members.last()->name, QStringLiteral("skin.xml"));

    Skin loaded;
    QCOMPARE(loaded.load(path), 0);
    QVERIFY(loaded.errorString().isEmpty());
    QCOMPARE(loaded.fileName, path);
    QCOMPARE(loaded.version, 1);
    QCOMPARE(loaded.count(), skin.count());
    QCOMPARE(loaded.sounds.size(), 2);
    QCOMPARE(loaded.sounds.at(1)->mp3data, skin.sounds.at(1)->mp3data);
    QCOMPARE(loaded.sounds.at(1)->frame, 42);
    auto *button = dynamic_cast<SkinElementButton *>(loaded.root->findElement(QStringLiteral("Play"), false));
    QVERIFY(button);
    QCOMPARE(button->image.convertToFormat(QImage::Format_ARGB32), picture(8, 6, qRgb(200, 10, 10)));
    // The button had no active picture, so none is written or read back.
    QVERIFY(button->imageactive.isNull());
    auto *svg = dynamic_cast<SkinElementSvg *>(loaded.root->findElement(QStringLiteral("svg"), false));
    QCOMPARE(svg->imageactive, qCompress(svgSource));
    QVERIFY(svg->imageover.isEmpty());

    const Snapshot after = snapshot(loaded);
    // Saving the loaded skin again gives identical XML and media bytes, so loading keeps every
    // field that saving writes.
    QCOMPARE(after.xml, before.xml);
    QCOMPARE(after.names, before.names);
    QCOMPARE(after.data, before.data);
}

// Characters XML cannot hold (pasted into an id or a text) are left out of
// skin.xml instead of making the whole skin unreadable.
void TestSkin::controlCharactersDoNotLoseTheSkin()
{
    QTemporaryDir dir;
    Skin skin;
    fillSample(skin);
    // The control characters in the id and the text, and U+FFFE, are dropped on save while the tab
    // is kept, so the id reads back as badid and the text as ab, tab, c.
    auto *text = add<SkinElementText>(skin.root, QStringLiteral("bad\x01id"));
    text->text = QStringLiteral("a\x02" "b\tc\x1b") + QChar(0xFFFE);
    const QString path = dir.filePath(QStringLiteral("control.bwsk"));
    QCOMPARE(skin.save(path), 0);
    Skin loaded;
    QCOMPARE(loaded.load(path), 0);
    // The same count and both sounds show that the rest of the skin still loads.
    QCOMPARE(loaded.count(), skin.count());
    QCOMPARE(loaded.sounds.size(), 2);
    auto *read = dynamic_cast<SkinElementText *>(loaded.root->findElement(QStringLiteral("badid"), false));
    QVERIFY(read);
    QCOMPARE(read->text, QStringLiteral("ab\tc"));
}

void TestSkin::recordLayout()
{
    Skin skin;
    auto *box = add<SkinElementContainer>(skin.root, QStringLiteral("box"));
    add<SkinElementText>(box, QStringLiteral("t"));
    add<SkinElementText>(box, QStringLiteral("u"));
    QDomDocument document;
    document.setContent(skin.xmlString(nullptr));
    // The root's first child is elements, and its first child is the box record.
    const QDomElement record = document.documentElement().firstChildElement().firstChildElement();
    QStringList tags;
    for (QDomElement e = record.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    // The tag order is fixed: common fields (alpha and Alpha both written), then the child element
    // records, then type-specific fields such as mask for a container.
    QCOMPARE(tags, (QStringList{"type", "id", "x", "y", "alpha", "Alpha", "angle", "scalex", "scaley",
                                "visible", "center", "width", "height", "anchor", "handcursor",
                                "notinflash", "notinhtml5", "guihide", "guitreeclose", "guilock",
                                "element", "element", "mask"}));
    const QDomElement text = record.firstChildElement(QStringLiteral("element"));
    QCOMPARE(text.firstChildElement().text(), QStringLiteral("text"));
    // A text record begins with its type and ends with scrollbar.
    QCOMPARE(text.lastChildElement().tagName(), QStringLiteral("scrollbar"));
    QCOMPARE(text.firstChildElement(QStringLiteral("textcolor")).text(), QStringLiteral("#000000"));
    QCOMPARE(text.firstChildElement(QStringLiteral("bordercolor")).text(), QStringLiteral("#000000"));

    // The counter numbers records in pre-order and ends at their number.
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("elements")));
    SlmConfigSkinElement node(doc.documentElement());
    // Starting at -1, the four records root, box, t and u leave the counter at 3.
    int counter = -1;
    skin.root->save(&node, nullptr, &counter);
    QCOMPARE(counter, 3);
}

void TestSkin::inlineMedia()
{
    Skin skin;
    fillSample(skin);
    skin.assignUid();
    QDomDocument doc;
    doc.appendChild(doc.createElement(QStringLiteral("clip")));
    SlmConfigSkinElement node(doc.documentElement());
    int counter = 0;
    for (SkinElement *e : skin.root->children)
        e->save(node.addChildElement(), nullptr, &counter);
    QVERIFY(!doc.toString().contains(QStringLiteral("svg__a")));
    QVERIFY(doc.toString().contains(QString::fromLatin1(svgSource.toBase64())));

    Skin copy;
    // Only element records were saved, so the copy takes window, grid and margins straight from
    // the sample.
    copy.setWindowSize(skin.width, skin.height);
    copy.grid = skin.grid;
    copy.marginleft = skin.marginleft;
    copy.marginright = skin.marginright;
    copy.margintop = skin.margintop;
    copy.marginbottom = skin.marginbottom;
    // loadChild with no archive reads the embedded media back.
    SlmConfigSkinElement reread(doc.documentElement());
    for (SlmConfigSkinElement *child : reread.childElements)
        copy.root->loadChild(child, nullptr);
    // copy borrows the sample's sound pointers only while the snapshots are built, and drops them
    // before it is destroyed.
    copy.sounds = skin.sounds;
    const Snapshot a = snapshot(skin);
    const Snapshot b = snapshot(copy);
    copy.sounds.clear();
    // Embedding and reloading gives the same XML and media as the sample itself.
    QCOMPARE(b.xml, a.xml);
    QCOMPARE(b.data, a.data);
}

void TestSkin::actionAndModifierRecords()
{
    Skin skin;
    auto *e = add<SkinElement>(skin.root, QStringLiteral("e"));
    // An action of type none is left out of the written record, while an action whose source is
    // none is kept; a modifier with either type or source none is left out.
    const struct
    {
        SkinElementActionType type;
        SkinElementActionSource source;
        const char *target;
    } actions[] = {{ActionNone, ActionSourceClick, ""},
                   {ActionHide, ActionSourceClick, "$parent"},
                   {ActionTogglePosition, ActionSourceNone, ""}};
    for (const auto &a : actions) {
        auto *action = new SkinElementAction(e);
        action->type = a.type;
        action->source = a.source;
        action->actionTarget = QLatin1String(a.target);
        e->actions << action;
    }
    const struct
    {
        SkinElementModifierType type;
        SkinElementModifierSource source;
        float offset;
        float factor;
    } modifiers[] = {{ModifierScaleX, ModifierSourceNone, 0, 1},
                     {ModifierNone, ModifierSourceLoading, 0, 1},
                     {ModifierMoveX, ModifierSourcePan, 0.1f, 0.3333333f},
                     {ModifierRotate, ModifierSourceTilt, 1234567.0f, 1}};
    for (const auto &m : modifiers) {
        auto *modifier = new SkinElementModifier(e);
        modifier->type = m.type;
        modifier->source = m.source;
        modifier->offset = m.offset;
        modifier->factor = m.factor;
        e->modifiers << modifier;
    }

    QDomDocument document;
    document.setContent(skin.xmlString(nullptr));
    QString records;
    const QDomElement record = document.documentElement().firstChildElement().firstChildElement();
    for (QDomElement r = record.firstChildElement(); !r.isNull(); r = r.nextSiblingElement()) {
        if (r.tagName() != QLatin1String("action") && r.tagName() != QLatin1String("modifier"))
            continue;
        QTextStream stream(&records);
        // An indent of -1 writes each record on one line, with no whitespace between tags.
        r.save(stream, -1);
    }
    // Floats are written with six significant digits: 0.3333333 as 0.333333 and 1234567 as
    // 1.23457e+06; the toggle position type is written with the keyword toogleposition.
    QCOMPARE(records, QStringLiteral(
        "<action><source>click</source><type>hide</type><actiontarget>$parent</actiontarget></action>"
        "<action><source>none</source><type>toogleposition</type></action>"
        "<modifier><type>movex</type><source>pan</source><offset>0.1</offset><factor>0.333333</factor></modifier>"
        "<modifier><type>rotate</type><source>tilt</source><offset>1.23457e+06</offset><factor>1</factor></modifier>"));
}

void TestSkin::legacyRecords_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");

    const QString img = QStringLiteral("<type>image</type>");
    // A missing source defaults by type: tiltup reads as pressed, gotourl as click.
    QTest::newRow("pan without source is pressed")
        << img + "<action><type>tiltup</type></action>" << "1"
        << "image alpha=1 hand=0 anchor=0 w=0 pressed:tiltup::: children=0";
    QTest::newRow("other without source is click")
        << img + "<action><type>gotourl</type><actionvalue>u</actionvalue></action>" << "1"
        << "image alpha=1 hand=0 anchor=0 w=0 click:gotourl:u:: children=0";
    // An unknown type becomes none, but an unknown source keyword is kept as written.
    QTest::newRow("unknown type kept as none")
        << img + "<action><type>bogus</type><source>maouseup</source></action>" << "1"
        << "image alpha=1 hand=0 anchor=0 w=0 maouseup:none::: children=0";
    // The source dectivate is read as deactivate.
    QTest::newRow("dectivate")
        << img + "<action><source>dectivate</source><type>show</type></action>" << "1"
        << "image alpha=1 hand=0 anchor=0 w=0 deactivate:show::: children=0";
    // An empty version means no version tag, read as version 0; there, toggleposition joins its
    // two values with / into actionvalue, while from version 1 they stay apart.
    QTest::newRow("toggle position joined in version 0")
        << img + "<action><type>toggleposition</type><actionvalue>1,2</actionvalue>"
                 "<actionvalue2>3,4</actionvalue2></action>" << ""
        << "image alpha=1 hand=0 anchor=0 w=0 click:toogleposition:1,2/3,4:: children=0";
    QTest::newRow("toggle position apart in version 1")
        << img + "<action><type>toogleposition</type><actionvalue>1,2</actionvalue>"
                 "<actionvalue2>3,4</actionvalue2></action>" << "1"
        << "image alpha=1 hand=0 anchor=0 w=0 click:toogleposition:1,2:3,4: children=0";
    // Old combined types become modifiers placed before the element's own: movexfov gives offset
    // 2.5 and factor 1, scaleytilt takes actionvalue2 as factor 2 and reads from costilt, and the
    // unreadable values x and abc read as 0.
    QTest::newRow("old action becomes modifier, before own modifiers")
        << img + "<modifier><type>rotate</type><source>mousex</source><factor>abc</factor></modifier>"
                 "<action><type>movexfov</type><actionvalue>2.5</actionvalue><source>click</source></action>"
                 "<action><type>scaleytilt</type><actionvalue>x</actionvalue><actionvalue2>2</actionvalue2></action>"
        << "1"
        << "image alpha=1 hand=0 anchor=0 w=0 movex/fov:2.5*1 scaley/costilt:0*2 rotate/mousex:0*0 children=0";
    // Without a type, image plus imageover makes a button with the hand cursor on, and an image
    // alone makes an image.
    QTest::newRow("no type, image and imageover: button")
        << "<image>a</image><imageover>b</imageover>" << "1"
        << "button alpha=1 hand=1 anchor=0 w=0 children=0";
    QTest::newRow("no type, image only: image")
        << "<image>a</image><handcursor>1</handcursor>" << "1"
        << "image alpha=1 hand=1 anchor=0 w=0 children=0";
    // resizeable loads as a plain element, and its width of 300 is not kept: w() reports 5.
    QTest::newRow("resizeable reads as plain element")
        << "<type>resizeable</type><width>300</width>" << "1"
        << "element alpha=1 hand=0 anchor=0 w=5 children=0";
    // Capital Alpha replaces alpha only when alpha is 1.
    QTest::newRow("Alpha replaces alpha of 1")
        << "<type>button</type><alpha>1</alpha><Alpha>0.5</Alpha><handcursor>0</handcursor>" << "1"
        << "button alpha=0.5 hand=0 anchor=0 w=0 children=0";
    // Here anchor 9 and width 3 read back as 0 and 100, and the nested text counts as one child.
    QTest::newRow("alpha other than 1 wins")
        << "<type>container</type><alpha>0.3</alpha><Alpha>0.5</Alpha><anchor>9</anchor>"
           "<width>3</width><element><type>text</type></element>" << "1"
        << "container alpha=0.3 hand=0 anchor=0 w=100 children=1";
}

void TestSkin::legacyRecords()
{
    QFETCH(QString, records);
    QFETCH(QString, version);
    QFETCH(QString, expected);

    // An empty version column leaves out the version tag altogether.
    const QString versionTag = version.isEmpty() ? QString() : QStringLiteral("<version>%1</version>").arg(version);
    const QString xml = QStringLiteral("<skin>%1<elements><element>%2</element>"
                                       "<element><element><type>text</type></element></element>"
                                       "</elements></skin>").arg(versionTag, records);
    Skin skin;
    QCOMPARE(skin.loadXml(xml.toUtf8(), nullptr), 0);
    // The second record, with no type and no images, wraps a text; only the first record is kept
    // as a child of the root.
    QCOMPARE(skin.root->children.size(), 1);
    QCOMPARE(describe(skin.root->children.first()), expected);
}

void TestSkin::legacyDocumentSavesBack()
{
    QFile input(TestPaths::source(QStringLiteral("tests/skin/data/legacy-skin.xml")));
    QVERIFY(input.open(QIODevice::ReadOnly));
    QFile saved(TestPaths::source(QStringLiteral("tests/skin/data/legacy-skin-saved.xml")));
    QVERIFY(saved.open(QIODevice::ReadOnly));

    Skin skin;
    ZipFile noMedia;
    QCOMPARE(skin.loadXml(input.readAll(), &noMedia), 0);
    // A document without a version tag loads as version 0, and saving writes the stored
    // legacy-skin-saved.xml form.
    QCOMPARE(skin.version, 0);
    QCOMPARE(skin.xmlString(&noMedia), saved.readAll());
}

void TestSkin::uids_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("uids");

    // Uids are lowercased with blanks as _, and given from the last element back: START gets
    // start, start button gets start_button, and Start Button gets start_button0.
    QTest::newRow("case and blanks") << QStringList{"Start Button", "start button", "START"}
                                     << QStringList{"start_button0", "start_button", "start"};
    // Walking back, x0 takes x0 and the second x takes x; the first x's counter skips the taken x0
    // and stops at x1.
    QTest::newRow("counter skips taken") << QStringList{"x", "x", "x0"} << QStringList{"x1", "x", "x0"};
    // A leading digit gets _ in front, and an id that keeps no usable character becomes _.
    QTest::newRow("digits") << QStringList{"360"} << QStringList{"_360"};
    QTest::newRow("nothing usable") << QStringList{QString::fromUtf8("\xc3\xa9!")} << QStringList{"_"};
    // A run of blanks becomes a single _.
    QTest::newRow("two blanks") << QStringList{"a  b"} << QStringList{"a_b"};
    QTest::newRow("empty ids") << QStringList{"", ""} << QStringList{"_0", "_"};
    // An id whose own name is a counter name of another base.
    QTest::newRow("own id on the counter") << QStringList{"x", "x1", "x", "x", "x"}
                                           << QStringList{"x2", "x10", "x1", "x0", "x"};
    // Walking back, the three x take x, x0 and x1; the id x0 then finds x0 taken and becomes x00.
    QTest::newRow("counter name as id after the counter")
        << QStringList{"x0", "x", "x", "x"} << QStringList{"x00", "x1", "x0", "x"};
}

void TestSkin::uids()
{
    QFETCH(QStringList, ids);
    QFETCH(QStringList, uids);

    Skin skin;
    for (const QString &id : ids)
        add<SkinElement>(skin.root, id);
    skin.assignUid();
    QStringList given;
    for (const SkinElement *e : skin.root->children)
        given << e->uid;
    QCOMPARE(given, uids);
    // The root never gets a uid.
    QVERIFY(skin.root->uid.isEmpty());
}

void TestSkin::manyElementsOfOneId()
{
    // Tens of thousands of elements of one id (a small skin file) get their
    // uids in one pass; counting from zero for each one took minutes.
    constexpr int count = 30000;
    Skin skin;
    auto *group = add<SkinElementContainer>(skin.root, QStringLiteral("Group"));
    for (int i = 0; i < count; ++i)
        add<SkinElement>(i % 2 ? group : skin.root, QStringLiteral("Dot"));
    skin.assignUid();

    // Depth first, last child first: the root's dots come before the group's.
    QStringList expected;
    // The even i put 15000 dots under the root and the odd i 15000 under the group: the root's
    // dots take dot and dot0 to dot14998, and the group's carry on from dot14999 to dot29998.
    for (int n = -1; n < count - 1; ++n)
        expected << (n < 0 ? QStringLiteral("dot") : QStringLiteral("dot%1").arg(n));
    QStringList given;
    for (int i = skin.root->children.size() - 1; i >= 0; --i) {
        if (skin.root->children.at(i) != group)
            given << skin.root->children.at(i)->uid;
    }
    for (int i = group->children.size() - 1; i >= 0; --i)
        given << group->children.at(i)->uid;
    QCOMPARE(given, expected);
    // The group's own id has a separate counter from the dots.
    QCOMPARE(group->uid, QStringLiteral("group"));
}

void TestSkin::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // Wraps xml as the only member, skin.xml, of a new archive.
    auto archive = [](const QByteArray &xml) {
        ZipFile zip;
        zip.addFile(xml, QStringLiteral("skin.xml"));
        return zip.toByteArray();
    };
    QTest::newRow("not a zip") << QByteArray("GIF89a not a skin") << "not a ZIP archive";
    // Both names have the same length, so the replace leaves a readable archive without skin.xml.
    QTest::newRow("no skin.xml") << archive("").replace("skin.xml", "skin.txt") << "holds no skin.xml";
    // The reader's reason keeps its place in a right-to-left sentence.
    QTest::newRow("malformed xml") << archive("<skin>\n<elements>\n</skin>")
                                   << QStringLiteral("\u2068Opening and ending tag mismatch.\u2069\nLine 3, Column");
    QByteArray deep;
    for (int i = 0; i < 2000; ++i)
        deep += "<element>";
    // 2000 unclosed elements fail as malformed XML, so only a location is expected.
    QTest::newRow("nested too deeply") << archive("<skin><elements>" + deep) << "Line";
    QByteArray closing = deep;
    closing.replace("<", "</");
    // The same 2000 levels closed properly reach the depth limit instead.
    QTest::newRow("nested too deeply, well formed")
        << archive("<skin><elements>" + deep + closing + "</elements></skin>")
        << "nested too deeply";
    // Tags other than element count toward the depth too.
    QTest::newRow("nested 200,000 deep")
        << archive("<skin><elements>" + QByteArray("<a>").repeated(200000) + "</elements></skin>")
        << "nested too deeply";
    QByteArray damaged = archive("<skin/>");
    // Flipping bits in one byte of the archive is expected to surface as a CRC error.
    damaged[40] = char(damaged[40] ^ 0x55);
    QTest::newRow("crc mismatch") << damaged << "CRC";
    // A bomb: a skin.xml unpacking past what one member may hold is refused unread.
    QTest::newRow("skin.xml too large")
        << archive("<skin/>" + QByteArray(qsizetype(Skin::MaxMemberSize), ' ')) << "more than the";
    // Empty bytes mark the missing-file row; badFiles then writes no file at all.
    QTest::newRow("missing file") << QByteArray() << "Cannot open";
}

void TestSkin::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QTemporaryDir dir;
    // The missing-file row gets a path that is never written.
    const QString path = QTest::currentDataTag() == QLatin1String("missing file")
        ? dir.filePath(QStringLiteral("missing.bwsk"))
        : writeFile(dir, QStringLiteral("bad.bwsk"), bytes);

    // A child and a sound are in place before the load, to show that a refused file leaves the
    // current skin as it was.
    Skin skin;
    add<SkinElementText>(skin.root, QStringLiteral("kept"));
    skin.sounds << new SkinSound(&skin);
    RecordingProgress progress;
    skin.setProgress(&progress);

    // Every refused file here gives -2, and errorString, starting with Error:, is reported to the
    // progress exactly once.
    QCOMPARE(skin.load(path), -2);
    QVERIFY2(skin.errorString().contains(message), qPrintable(skin.errorString()));
    QVERIFY(skin.errorString().startsWith(QStringLiteral("Error: ")));
    QCOMPARE(progress.errors, QStringList{skin.errorString()});
    // The root and kept, and the single sound, are still there.
    QCOMPARE(skin.count(), 2);
    QCOMPARE(skin.sounds.size(), 1);
    // The load creates no files; only the written input, if any, is in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), bytes.isEmpty() ? 0 : 1);
}

void TestSkin::damagedMedia_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QString>("message");

    QImage small(2, 2, QImage::Format_ARGB32);
    small.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    // The same picture claiming 30000 x 30000 pixels, its header's CRC fixed.
    QByteArray huge = png;
    // In the PNG layout the header's width and height are big-endian words at bytes 16 and 20, and
    // its CRC covers the 17 bytes of chunk type and data from byte 12 and sits at byte 29.
    const QByteArray side = QByteArray::fromHex("00007530");
    huge.replace(16, 4, side).replace(20, 4, side);
    const quint32 crc = ZipFile().getCrc(huge.mid(12, 17));
    // Writes the CRC most significant byte first.
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = char(crc >> (24 - 8 * i));
    QTest::newRow("not a picture") << QByteArray("not a picture") << "cannot be read";
    // A valid header claiming a huge size gets the same cannot be read message as data that is no
    // picture at all.
    QTest::newRow("30000 x 30000 pixels") << huge << "cannot be read";
    // A bomb: the member unpacks past what one member may hold.
    QTest::newRow("member too large") << QByteArray(qsizetype(Skin::MaxMemberSize) + 1, '\0') << "was skipped";
}

void TestSkin::damagedMedia()
{
    // The skin is read without the picture, and the reason is told.
    QFETCH(QByteArray, member);
    QFETCH(QString, message);

    ZipFile zip;
    zip.addFile(member, QStringLiteral("play.png"));
    zip.addFile("<skin><elements><element><type>image</type><id>Play</id><image>play.png</image>"
                "</element><element><type>text</type><id>Label</id></element></elements></skin>",
                QStringLiteral("skin.xml"));
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("damaged.bwsk"), zip.toByteArray());

    Skin skin;
    RecordingProgress progress;
    skin.setProgress(&progress);
    // The load returns 0 even though the picture failed; the reason, naming play.png, is in
    // errorString and reported once.
    QCOMPARE(skin.load(path), 0);
    QVERIFY2(skin.errorString().contains(message), qPrintable(skin.errorString()));
    QVERIFY2(skin.errorString().contains(QStringLiteral("play.png")), qPrintable(skin.errorString()));
    QCOMPARE(progress.errors, QStringList{skin.errorString()});
    // The root, Play and Label are all loaded; only the picture is missing.
    QCOMPARE(skin.count(), 3);
    auto *image = dynamic_cast<SkinElementImage *>(skin.root->findElement(QStringLiteral("Play"), false));
    QVERIFY(image);
    QVERIFY(image->image.isNull());

    // A clean read after it tells nothing.
    Skin clean;
    fillSample(clean);
    QCOMPARE(clean.save(path), 0);
    // The same Skin object loads again, and a load without problems leaves errorString empty.
    QCOMPARE(skin.load(path), 0);
    QVERIFY2(skin.errorString().isEmpty(), qPrintable(skin.errorString()));
}

void TestSkin::loadsOnlyTheMembersItUses()
{
    // A member the skin never names is not unpacked, so neither its size nor
    // damage stops the load.
    ZipFile zip;
    // Stored uncompressed, so the member's text can be edited in the archive bytes; the edit no
    // longer matches its CRC.
    zip.setCompress(false);
    zip.addFile("<skin><width>320</width></skin>", QStringLiteral("skin.xml"));
    zip.addFile("unused data", QStringLiteral("unused.bin"));
    const QByteArray archive = zip.toByteArray().replace("unused data", "UNUSED DATA");

    QTemporaryDir dir;
    Skin skin;
    QCOMPARE(skin.load(writeFile(dir, QStringLiteral("extra.bwsk"), archive)), 0);
    QVERIFY2(skin.errorString().isEmpty(), qPrintable(skin.errorString()));
    // A width of 320 shows skin.xml itself was read.
    QCOMPARE(skin.windowWidth(), 320);
}

void TestSkin::defaultFolders()
{
    // With the setting removed, defaultSkinDirectory falls back to a standard location, which
    // exists afterwards.
    QSettings().remove(QStringLiteral("general/skin/dir"));
    const QDir skins = Skin::defaultSkinDirectory();
    QVERIFY(skins.exists());
    QVERIFY(skins.absolutePath().endsWith(QStringLiteral("/Verhoek/Skins")));
    QVERIFY(Skin::defaultControllerDirectory().absolutePath().endsWith(
        QStringLiteral("/Verhoek/Flash8Controller")));
    // A stored path is returned as given even though it does not exist; the setting is removed
    // again so later runs start without it.
    QSettings().setValue(QStringLiteral("general/skin/dir"), QStringLiteral("/no/such/place"));
    QCOMPARE(Skin::defaultSkinDirectory().path(), QStringLiteral("/no/such/place"));
    QSettings().remove(QStringLiteral("general/skin/dir"));
}

QTEST_GUILESS_MAIN(TestSkin)
#include "tst_skin.moc"
