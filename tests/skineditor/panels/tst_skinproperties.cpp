/*
 * Drives the SkinProperties panel of a PanelFixture the way a user would, through its named child
 * widgets, and checks the effect on the skin model and the fixture's undo stack. edit() turns a
 * value into the right user action for each widget kind, and the data rows pair each field with a
 * Reader that pulls the matching member out of an element. Other tests cover which groups each
 * selection shows and how mixed values of several elements appear. They also cover fields enabled
 * by other fields, pictures chosen through a replaced file chooser, and the solo, all-open and
 * remembered states of the collapsible groups. init() clears settings and cleanup() restores the
 * prompts, so tests do not leak state into each other.
 */
#include "panelfixture.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwanchorwidget.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "skineditor/panels/collapseheader.h"
#include "skineditor/panels/imagelabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

using Reader = std::function<QVariant(SkinElement *)>;
// Registers the reader type so a std::function can serve as a QTest data column.
Q_DECLARE_METATYPE(Reader)
using Kind = PanelFixture::Kind;

namespace {

// Changes a field the way the user does, so that it reports the change.
void edit(QWidget *widget, const QVariant &value)
{
    if (auto *box = qobject_cast<QSpinBox *>(widget)) {
        box->setValue(value.toInt());
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget)) {
        box->setValue(value.toDouble());
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // Clicks only when the state differs from the wanted one. A partially checked box counts
        // as checked, so asking for true leaves it partial.
        if ((box->checkState() != Qt::Unchecked) != value.toBool())
            box->click();
    } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        // Selecting all first makes the typed text replace the old one, sent one key at a time as
        // a user would type it.
        line->selectAll();
        QTest::keyClicks(line, value.toString());
    } else if (auto *text = qobject_cast<QTextEdit *>(widget)) {
        text->setPlainText(value.toString());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // An Int picks an item by index. The nodeId combo is typed into and confirmed with Return;
        // other combos take their edit text directly.
        if (value.typeId() == QMetaType::Int) {
            combo->setCurrentIndex(value.toInt());
        } else if (combo->objectName() == QLatin1String("nodeId")) {
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), value.toString());
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        } else {
            combo->setEditText(value.toString());
        }
    } else if (auto *button = qobject_cast<BwColorButton *>(widget)) {
        // Sets the colour, then emits signalColorChanged itself so the panel sees it as a user
        // change.
        button->setColor(value.value<QColor>(), false);
        emit button->signalColorChanged(value.value<QColor>());
    } else if (auto *anchor = qobject_cast<BwAnchorWidget *>(widget)) {
        anchor->setCurrentId(value.toInt());
    } else {
        QFAIL("unknown field kind");
    }
}

template<typename K, typename V>
Reader member(V K::*value)
{
    // The static_cast to K is only right when the element really is a K. Each data row pairs a
    // member with its own kind, so member(&SkinElementText::text) appears only in text rows.
    return [value](SkinElement *e) { return QVariant::fromValue(static_cast<K *>(e)->*value); };
}

bool isResizable(Kind kind)
{
    // These four kinds have no width and height rows.
    return kind != Kind::Image && kind != Kind::Button && kind != Kind::Hotspot && kind != Kind::Marker;
}

const char *kindName(Kind kind)
{
    // Indexed by Kind, so the order must match the enumerators; the names title data rows such as
    // "text textColor".
    static const char *const names[] = {"container", "rectangle", "text",     "image",   "button",
                                        "svg",       "swf",       "external", "hotspot", "marker"};
    return names[kind];
}

QStringList shownGroups(SkinProperties *panel)
{
    QStringList groups;
    // isHidden depends only on the header's own flag, not on whether a parent is shown, so this
    // works even when the panel is not on screen.
    for (int g = 0; g < SkinProperties::GroupCount; ++g) {
        if (!panel->header(SkinProperties::Group(g))->isHidden())
            groups << panel->header(SkinProperties::Group(g))->title();
    }
    return groups;
}

} // namespace

class TestSkinProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keywordNames_data();
    void keywordNames();
    void targetKinds();
    void groupsForSelection_data();
    void groupsForSelection();
    void everyPropertyEditsUndoably_data();
    void everyPropertyEditsUndoably();
    void mixedValues();
    void partialCheckBoxSetsAllInOneStep();
    void inheritedOutputLimits();
    void idWarning();
    void gridSnapsPosition();
    void canvasAndSound();
    void marginsFollowTheCanvas_data();
    void marginsFollowTheCanvas();
    void removingPictures();
    void changingPictures();
    void dependentRows();
    void cloneIdsListEveryOtherElement();
    void soloAndAllOpen();
    void rememberedGroupStates();
};

void TestSkinProperties::init()
{
    // Group open states can be stored in settings, so each test starts from empty settings.
    QSettings().clear();
}

void TestSkinProperties::cleanup()
{
    // Puts back the default prompts after a test such as changingPictures has replaced the file
    // chooser.
    appPrompts() = AppPrompts();
}

void TestSkinProperties::keywordNames_data()
{
    QTest::addColumn<int>("which"); // 0 action type, 1 action source, 2 modifier type, 3 modifier source
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");

    QTest::newRow("action none") << 0 << 0 << "None";
    QTest::newRow("action 8") << 0 << 8 << "Open next Panorama";
    QTest::newRow("action 13") << 0 << 13 << "Enter Full Screen";
    // Values with no name, whether gaps, past the end or negative, give an empty string.
    QTest::newRow("action 39") << 0 << 39 << "";
    QTest::newRow("action 40") << 0 << 40 << "";
    QTest::newRow("action 53") << 0 << 53 << "Change Polygon Mode";
    QTest::newRow("action 54") << 0 << 54 << "";
    QTest::newRow("action old 1000") << 0 << 1000 << "";
    QTest::newRow("action negative") << 0 << -1 << "";
    QTest::newRow("source 4") << 1 << 4 << "Mouse double-click";
    QTest::newRow("source 15") << 1 << 15 << "Enter Fullscreen";
    QTest::newRow("source 17") << 1 << 17 << "Activate";
    QTest::newRow("source 18") << 1 << 18 << "Deactivate";
    QTest::newRow("source 19") << 1 << 19 << "";
    QTest::newRow("modifier type 2") << 2 << 2 << "Scale";
    QTest::newRow("modifier type 6") << 2 << 6 << "Move Y";
    QTest::newRow("modifier type 7") << 2 << 7 << "";
    QTest::newRow("modifier source 8") << 3 << 8 << "1/tan(FoV)";
    QTest::newRow("modifier source 11") << 3 << 11 << "Loading";
    QTest::newRow("modifier source -3") << 3 << -3 << "";
}

void TestSkinProperties::keywordNames()
{
    QFETCH(int, which);
    QFETCH(int, value);
    QFETCH(QString, name);
    QString actual;
    switch (which) {
    case 0: actual = SkinProperties::getActionTypeString(SkinElementActionType(value)); break;
    case 1: actual = SkinProperties::getActionSourceString(SkinElementActionSource(value)); break;
    case 2: actual = SkinProperties::getModifierTypeString(SkinElementModifierType(value)); break;
    default: actual = SkinProperties::getModifierSourceString(SkinElementModifierSource(value)); break;
    }
    QCOMPARE(actual, name);
}

void TestSkinProperties::targetKinds()
{
    QList<int> elementTargets;
    QList<int> soundTargets;
    // Scanning past both ends of the value range shows that only the listed action types report an
    // element or a sound target.
    for (int type = -2; type <= 1001; ++type) {
        if (SkinProperties::hasActionElementTarget(SkinElementActionType(type)))
            elementTargets << type;
        if (SkinProperties::hasActionSoundTarget(SkinElementActionType(type)))
            soundTargets << type;
    }
    QCOMPARE(elementTargets, (QList<int>{15, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 33, 41, 42, 43}));
    QCOMPARE(soundTargets, (QList<int>{44, 45, 46, 47, 48, 49, 50}));
}

void TestSkinProperties::groupsForSelection_data()
{
    QTest::addColumn<QList<int>>("kinds"); // -1: a sound, no element
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("sizeRows");
    QTest::addColumn<QString>("imageLabel");
    QTest::addColumn<bool>("convertButton");

    const QString image = QStringLiteral("Image:");
    // With nothing selected, the canvas groups show. Actions and Modifiers show only for a single
    // element, and a mixed selection keeps only the groups every selected kind has.
    QTest::newRow("nothing") << QList<int>{} << QStringList{"Canvas", "Margins"} << false << image << false;
    QTest::newRow("sound") << QList<int>{-1} << QStringList{"Sound"} << false << image << false;
    QTest::newRow("text") << QList<int>{Kind::Text}
                          << QStringList{"Position", "Appearance", "Rectangle", "Text", "Advanced", "Actions", "Modifiers"}
                          << true << image << false;
    // A lone button names its first picture "Normal:" and shows the over-picture row; mixed with
    // an image, it is labelled "Image:" like the image.
    QTest::newRow("button") << QList<int>{Kind::Button}
                            << QStringList{"Position", "Appearance", "Image", "Advanced", "Actions", "Modifiers"} << false
                            << "Normal:" << false;
    // Convert to Button appears whenever an image is selected, alone or together with a button.
    QTest::newRow("image") << QList<int>{Kind::Image}
                           << QStringList{"Position", "Appearance", "Image", "Advanced", "Actions", "Modifiers"} << false
                           << image << true;
    QTest::newRow("text and image") << QList<int>{Kind::Text, Kind::Image}
                                    << QStringList{"Position", "Appearance", "Advanced"} << false << image << false;
    QTest::newRow("text and rectangle") << QList<int>{Kind::Text, Kind::Rectangle}
                                        << QStringList{"Position", "Appearance", "Rectangle", "Advanced"} << true << image
                                        << false;
    QTest::newRow("button and image") << QList<int>{Kind::Button, Kind::Image}
                                      << QStringList{"Position", "Appearance", "Image", "Advanced"} << false << image
                                      << true;
    QTest::newRow("svg") << QList<int>{Kind::Svg}
                         << QStringList{"Position", "Appearance", "SVG Image", "Advanced", "Actions", "Modifiers"} << true
                         << image << false;
    QTest::newRow("marker") << QList<int>{Kind::Marker}
                            << QStringList{"Position", "Appearance", "Node Marker", "Advanced", "Actions", "Modifiers"}
                            << false << image << false;
}

void TestSkinProperties::groupsForSelection()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, groups);
    QFETCH(bool, sizeRows);
    QFETCH(QString, imageLabel);
    QFETCH(bool, convertButton);

    PanelFixture f;
    QList<SkinElement *> elements;
    for (int kind : kinds) {
        if (kind < 0) {
            // Kind -1 makes a sound the active item instead of adding an element.
            auto *sound = new SkinSound(&f.model);
            f.model.sounds.append(sound);
            f.model.setActiveSound(sound);
        } else {
            elements << f.add(Kind(kind), QStringLiteral("e%1").arg(elements.size()));
        }
    }
    f.select(elements);
    f.panel->slotUpdateProperties();

    QCOMPARE(shownGroups(f.panel), groups);
    QCOMPARE(!f.field<QSpinBox>("width")->isHidden(), sizeRows);
    bool convertShown = false;
    for (QToolButton *button : f.panel->findChildren<QToolButton *>()) {
        if (button->text() == QLatin1String("Convert to Button"))
            convertShown = !button->isHidden();
    }
    // The over-picture label's parent row is what gets hidden, so its visibility stands for the
    // whole row.
    const bool overShown = !f.field<ImageLabel>("imageOver")->parentWidget()->isHidden();
    QCOMPARE(convertShown, convertButton);
    QCOMPARE(overShown, imageLabel == QLatin1String("Normal:"));
    // The first row of the Image group names the normal picture of a button.
    bool labelFound = false;
    for (QLabel *label : f.panel->findChildren<QLabel *>())
        labelFound = labelFound || label->text() == imageLabel;
    QVERIFY(labelFound);
}

void TestSkinProperties::everyPropertyEditsUndoably_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Reader>("read");
    QTest::addColumn<QVariant>("expected");

    // Every kind gets the common rows, width and height if it is resizable, and the rows of its
    // own kind. Each value differs from the element's default, which the test checks first.
    for (int k = 0; k < Kind::KindCount; ++k) {
        const Kind kind = Kind(k);
        const auto row = [kind](const char *field, const QVariant &value, const Reader &read, const QVariant &expected) {
            QTest::addRow("%s %s", kindName(kind), field) << int(kind) << QString::fromLatin1(field) << value << read
                                                          << expected;
        };
        row("id", QStringLiteral("renamed"), member(&SkinElement::id), QStringLiteral("renamed"));
        row("x", 40, [](SkinElement *e) { return QVariant(e->x()); }, 40);
        row("y", -12, [](SkinElement *e) { return QVariant(e->y()); }, -12);
        row("anchor", 8, member(&SkinElement::anchor), 8);
        row("scaleX", 2.5, member(&SkinElement::scalex), 2.5f);
        row("scaleY", 0.25, member(&SkinElement::scaley), 0.25f);
        row("center", 0, member(&SkinElement::center), 0);
        row("angle", 45.5, member(&SkinElement::angle), 45.5f);
        row("visible", false, member(&SkinElement::visible), false);
        row("alpha", 0.5, member(&SkinElement::alpha), 0.5f);
        // Buttons are expected to start with the hand cursor on, so their row asks for false and
        // every other kind's row asks for true.
        row("handCursor", kind != Kind::Button, member(&SkinElement::handcursor), kind != Kind::Button);
        row("hotspotProxy", QStringLiteral("proxy"), member(&SkinElement::hotspotproxy), QStringLiteral("proxy"));
        row("notInFlash", true, member(&SkinElement::notinflash), true);
        row("notInHtml5", true, member(&SkinElement::notinhtml5), true);
        if (isResizable(kind)) {
            row("width", 333, [](SkinElement *e) { return QVariant(e->w()); }, 333);
            row("height", 3, [](SkinElement *e) { return QVariant(e->h()); }, 3);
        }
        switch (kind) {
        case Kind::Container:
            row("masking", true, member(&SkinElementContainer::mask), true);
            break;
        case Kind::Text:
            row("text", QStringLiteral("Hello $p"), member(&SkinElementText::text), QStringLiteral("Hello $p"));
            row("textColor", QColor(10, 20, 30), member(&SkinElementText::textcolor), QColor(10, 20, 30));
            row("textAlign", 3, member(&SkinElementText::textalign), 3);
            row("wordWrap", true, member(&SkinElementText::wordwrap), true);
            row("autoSize", true, member(&SkinElementText::autosize), true);
            row("scrollbar", true, member(&SkinElementText::scrollbar), true);
            row("textExecute", true, member(&SkinElementText::textexecute), true);
            // Text rows fall through into the rectangle rows, so text elements also check the
            // background and border fields.
            Q_FALLTHROUGH();
        case Kind::Rectangle:
            row("backgroundEnabled", false, member(&SkinElementRectangle::backgroundenabled), false);
            row("backgroundColor", QColor(1, 2, 3, 4), member(&SkinElementRectangle::backgroundcolor), QColor(1, 2, 3, 4));
            row("borderWidth", 7, member(&SkinElementRectangle::borderwidth), 7);
            row("borderRadius", 12, member(&SkinElementRectangle::borderradius), 12);
            row("borderColor", QColor(200, 0, 0, 128), member(&SkinElementRectangle::bordercolor), QColor(200, 0, 0, 128));
            break;
        case Kind::Image:
        case Kind::Button:
            row("imageFirstFrame", true, member(&SkinElementImage::firstframe), true);
            row("imageFormat", 2, member(&SkinElementImage::imageformat), 2);
            row("quality", 55, member(&SkinElementImage::quality), 55);
            break;
        case Kind::Svg:
            row("svgFirstFrame", true, member(&SkinElementSvg::firstframe), true);
            break;
        case Kind::Swf:
            row("swfFirstFrame", true, member(&SkinElementSwf::firstframe), true);
            row("swfUnloadOnHide", false, member(&SkinElementSwf::unloadonhide), false);
            break;
        case Kind::External:
            row("url", QStringLiteral("https://example.org/a.png"), member(&SkinElementExternal::url),
                QStringLiteral("https://example.org/a.png"));
            row("externalUnloadOnHide", false, member(&SkinElementExternal::unloadonhide), false);
            break;
        case Kind::Hotspot:
            row("distort", true, member(&SkinElementHotspot::distort), true);
            row("distortDistance", 123.5, member(&SkinElementHotspot::distortdistance), 123.5f);
            break;
        case Kind::Marker:
            row("nodeId", QStringLiteral("node7"), member(&SkinElementMarker::nodeid), QStringLiteral("node7"));
            row("normalCloneId", QStringLiteral("look"), member(&SkinElementMarker::normalcloneid), QStringLiteral("look"));
            row("activeCloneId", QStringLiteral("lit"), member(&SkinElementMarker::activecloneid), QStringLiteral("lit"));
            break;
        default:
            break;
        }
    }
}

void TestSkinProperties::everyPropertyEditsUndoably()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(Reader, read);
    QFETCH(QVariant, expected);

    PanelFixture f;
    SkinElement *element = f.add(Kind(kind), QStringLiteral("element"));
    f.add(Kind::Rectangle, QStringLiteral("other"));
    f.select({element});
    // Opens every group that is shown, so the field under test can pass the isVisible check below.
    for (int g = 0; g < SkinProperties::GroupCount; ++g) {
        CollapseHeader *header = f.panel->header(SkinProperties::Group(g));
        header->setIsOpen(true, !header->isHidden());
    }
    const QVariant before = read(element);
    // A value equal to the default would pass without any edit taking place, so that case is ruled
    // out first.
    QVERIFY(before != expected);

    QWidget *widget = f.panel->findChild<QWidget *>(field);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    edit(widget, value);

    QCOMPARE(read(element), expected);
    QCOMPARE(f.stack.count(), 1);   // typed texts merge into one step
    // Undo must bring back the value read before the edit, and redo must bring back the edited
    // one.
    f.stack.undo();
    QCOMPARE(read(element), before);
    f.stack.redo();
    QCOMPARE(read(element), expected);
}

void TestSkinProperties::mixedValues()
{
    PanelFixture f;
    auto *a = static_cast<SkinElementRectangle *>(f.add(Kind::Rectangle, QStringLiteral("a")));
    auto *b = static_cast<SkinElementRectangle *>(f.add(Kind::Rectangle, QStringLiteral("b")));
    a->borderwidth = 2;
    b->borderwidth = 5;
    a->borderradius = b->borderradius = 4;
    b->backgroundcolor = Qt::red;
    f.select({a, b});

    // Differing border widths leave the spin box blank, while the shared radius shows 4. The id
    // cannot be edited for several elements, and the differing background colours show as an
    // invalid colour.
    QVERIFY(f.field<QSpinBox>("borderWidth")->text().isEmpty());
    QCOMPARE(f.field<QSpinBox>("borderRadius")->value(), 4);
    QCOMPARE(f.field<QSpinBox>("borderRadius")->text(), QStringLiteral("4"));
    QVERIFY(!f.field<QLineEdit>("id")->isEnabled());
    QVERIFY(f.field<QLineEdit>("id")->text().isEmpty());
    QVERIFY(!f.field<BwColorButton>("backgroundColor")->color().isValid());

    // A text and an image: the image's format is not compared with anything.
    PanelFixture g;
    auto *p = static_cast<SkinElementImage *>(g.add(Kind::Image, QStringLiteral("p")));
    auto *q = static_cast<SkinElementImage *>(g.add(Kind::Image, QStringLiteral("q")));
    q->imageformat = 1;
    g.select({p, q});
    // Differing formats select no item and leave quality enabled. Once both elements use format 0,
    // the index is 0 and quality is disabled. Selecting again refreshes the fields after the
    // members were changed directly.
    QCOMPARE(g.field<QComboBox>("imageFormat")->currentIndex(), -1);
    QVERIFY(g.field<QSpinBox>("quality")->isEnabled());
    q->imageformat = 0;
    g.select({p, q});
    QCOMPARE(g.field<QComboBox>("imageFormat")->currentIndex(), 0);
    QVERIFY(!g.field<QSpinBox>("quality")->isEnabled());
}

void TestSkinProperties::partialCheckBoxSetsAllInOneStep()
{
    PanelFixture f;
    SkinElement *a = f.add(Kind::Rectangle, QStringLiteral("a"));
    SkinElement *b = f.add(Kind::Text, QStringLiteral("b"));
    b->visible = false;
    f.select({a, b});
    auto *visible = f.field<QCheckBox>("visible");
    QCOMPARE(visible->checkState(), Qt::PartiallyChecked);

    // One click on a partial box sets every selected element visible as a single undo step and
    // takes the box out of tristate.
    visible->click();
    QVERIFY(a->visible && b->visible);
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(visible->checkState(), Qt::Checked);
    QVERIFY(!visible->isTristate());
    f.stack.undo();
    QVERIFY(a->visible && !b->visible);
}

void TestSkinProperties::inheritedOutputLimits()
{
    PanelFixture f;
    SkinElement *container = f.add(Kind::Container, QStringLiteral("box"));
    container->notinflash = true;
    SkinElement *child = f.add(Kind::Text, QStringLiteral("child"), container);
    f.select({child});
    // The child shows its container's notInFlash as checked and locked, while the child's own flag
    // stays false.
    QVERIFY(f.field<QCheckBox>("notInFlash")->isChecked());
    QVERIFY(!f.field<QCheckBox>("notInFlash")->isEnabled());
    QVERIFY(!f.field<QCheckBox>("notInHtml5")->isChecked());
    QVERIFY(f.field<QCheckBox>("notInHtml5")->isEnabled());
    QVERIFY(!child->notinflash);
}

void TestSkinProperties::idWarning()
{
    PanelFixture f;
    SkinElement *a = f.add(Kind::Rectangle, QStringLiteral("same"));
    SkinElement *b = f.add(Kind::Rectangle, QStringLiteral("same"));
    SkinElement *c = f.add(Kind::Rectangle, QStringLiteral("unique"));
    // The warning is the label whose tooltip mentions an already assigned id; the first label is
    // only a starting value for the search.
    auto *warning = f.panel->findChildren<QLabel *>().at(0);
    for (QLabel *label : f.panel->findChildren<QLabel *>()) {
        if (label->toolTip().contains(QLatin1String("already assigned")))
            warning = label;
    }
    f.select({a});
    // The warning shows only for a single element whose id another element shares.
    QVERIFY(!warning->isHidden());
    f.select({c});
    QVERIFY(warning->isHidden());
    f.select({a, c});
    QVERIFY(warning->isHidden());
    Q_UNUSED(b);

    // Each keystroke is an edit; the refill leaves the typed text alone.
    f.select({c});
    auto *id = f.field<QLineEdit>("id");
    id->end(false);
    QTest::keyClicks(id, QStringLiteral("42"));
    QCOMPARE(c->id, QStringLiteral("unique42"));
    QCOMPARE(id->text(), QStringLiteral("unique42"));
    // Typing 42 at the end edits the id on each keystroke. Refilling the field keeps the typed
    // text and leaves the cursor after the 8 characters of unique42.
    QCOMPARE(id->cursorPosition(), 8);
}

void TestSkinProperties::gridSnapsPosition()
{
    PanelFixture f;
    f.model.grid = 10;
    SkinElement *e = f.add(Kind::Rectangle, QStringLiteral("r"));
    f.select({e});
    // With a grid of 10, 23 snaps down to 20 and 25 snaps up to 30.
    f.field<QSpinBox>("x")->setValue(23);
    QCOMPARE(e->x(), 20);
    f.field<QSpinBox>("x")->setValue(25);
    QCOMPARE(e->x(), 30);
}

void TestSkinProperties::canvasAndSound()
{
    PanelFixture f;
    f.panel->slotUpdateProperties();
    f.field<QSpinBox>("canvasWidth")->setValue(800);
    f.field<QSpinBox>("canvasWidth")->setValue(1024);
    f.field<QSpinBox>("marginLeft")->setValue(30);
    QCOMPARE(f.model.windowWidth(), 1024);
    QCOMPARE(f.model.marginleft, 30);
    // Three changes give only two steps, because both width values go into one step; two undos
    // therefore return the width to 640.
    QCOMPARE(f.stack.count(), 2);
    f.stack.undo();
    f.stack.undo();
    QCOMPARE(f.model.windowWidth(), 640);
    // The field follows the model back to its value after the undos.
    QCOMPARE(f.field<QSpinBox>("canvasWidth")->value(), 640);

    auto *sound = new SkinSound(&f.model);
    sound->id = QStringLiteral("click");
    sound->frame = 1;
    f.model.sounds.append(sound);
    f.model.setActiveSound(sound);
    auto *firstFrame = f.field<QCheckBox>("soundFirstFrame");
    // Frame 1 shows as unchecked; checking the box sets frame 0, and unchecking it restores 1.
    QVERIFY(!firstFrame->isChecked());
    firstFrame->click();
    QCOMPARE(sound->frame, 0);
    firstFrame->click();
    QCOMPARE(sound->frame, 1);
    f.field<QDoubleSpinBox>("soundLevel")->setValue(0.25);
    QCOMPARE(sound->level, 0.25f);
    // With a sound shown, a canvas field sends nothing.
    const int steps = f.stack.count();
    f.field<QSpinBox>("canvasGrid")->setValue(5);
    QCOMPARE(f.stack.count(), steps);
    QCOMPARE(f.model.grid, 1);
}

void TestSkinProperties::marginsFollowTheCanvas_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The canvas is not mirrored in a right-to-left language, so neither are the
// margin fields: Left on the left, Right on the right, Top and Bottom between.
void TestSkinProperties::marginsFollowTheCanvas()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    // The guard resets the direction even when a check fails and returns early.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    PanelFixture f;
    // Flushes pending layout requests so the boxes have their final positions before they are
    // measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(f.panel->layoutDirection(), direction);
    const auto span = [&f](const char *name) {
        auto *box = f.field<QSpinBox>(name);
        // Global coordinates let boxes with different parents be compared.
        return QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    };
    const QRect left = span("marginLeft");
    const QRect right = span("marginRight");
    const QRect top = span("marginTop");
    const QRect bottom = span("marginBottom");
    // Builds the failure message with all four spans.
    const auto where = [&] {
        return QStringLiteral("left %1..%2, top %3..%4, bottom %5..%6, right %7..%8")
            .arg(left.left()).arg(left.right()).arg(top.left()).arg(top.right())
            .arg(bottom.left()).arg(bottom.right()).arg(right.left()).arg(right.right());
    };
    QVERIFY2(left.right() < right.left(), qPrintable(where()));
    QVERIFY2(left.right() < top.left() && top.right() < right.left(), qPrintable(where()));
    QVERIFY2(left.right() < bottom.left() && bottom.right() < right.left(), qPrintable(where()));
    // Top must sit above Left and Bottom below it.
    QVERIFY(top.bottom() < left.top() && left.bottom() < bottom.top());
}

void TestSkinProperties::removingPictures()
{
    PanelFixture f;
    auto *button = static_cast<SkinElementButton *>(f.add(Kind::Button, QStringLiteral("b")));
    QImage over(30, 10, QImage::Format_ARGB32);
    over.fill(Qt::green);
    button->imageover = over;
    f.select({button});
    QVERIFY(!f.field<ImageLabel>("imageOver")->pixmap().isNull());
    QVERIFY(f.field<ImageLabel>("imageActive")->pixmap().isNull());

    QToolButton *removeOver = nullptr;
    QToolButton *removeActive = nullptr;
    for (QToolButton *tool : f.panel->findChildren<QToolButton *>()) {
        if (tool->text() != QLatin1String("Remove"))
            continue;
        // Each Remove button is told apart by sharing a parent with its picture label.
        if (tool->parentWidget() == f.field<ImageLabel>("imageOver")->parentWidget())
            removeOver = tool;
        if (tool->parentWidget() == f.field<ImageLabel>("imageActive")->parentWidget())
            removeActive = tool;
    }
    QVERIFY(removeOver && removeActive);
    removeActive->click();
    // Removing the empty active picture adds no step; removing the over picture adds one, which
    // undo reverses.
    QCOMPARE(f.stack.count(), 0);
    removeOver->click();
    QCOMPARE(f.stack.count(), 1);
    QVERIFY(button->imageover.isNull());
    f.stack.undo();
    QCOMPARE(button->imageover, over);
}

void TestSkinProperties::changingPictures()
{
    QTemporaryDir folder;
    QImage red(480, 480, QImage::Format_ARGB32);
    red.fill(qRgb(254, 0, 0));
    QImage speck = red;     // differs in one pixel, same thumbnail
    speck.setPixel(47, 47, qRgb(255, 0, 0));
    const auto thumbnail = [](const QImage &image) {
        // Scales 480 pixels down to 24 with smoothing, so a one-unit difference in a single pixel
        // is averaged away. The extra step for speck.png therefore shows that full images are
        // compared, not thumbnails.
        return image.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    QCOMPARE(thumbnail(speck), thumbnail(red));
    QVERIFY(red.save(folder.filePath(QStringLiteral("red.png"))));
    QVERIFY(speck.save(folder.filePath(QStringLiteral("speck.png"))));

    PanelFixture f;
    auto *image = static_cast<SkinElementImage *>(f.add(Kind::Image, QStringLiteral("picture")));
    f.select({image});
    QToolButton *change = nullptr;
    for (QToolButton *tool : f.panel->findChildren<QToolButton *>()) {
        if (tool->text() == QLatin1String("Change...")
            && tool->parentWidget() == f.field<ImageLabel>("image")->parentWidget())
            change = tool;
    }
    QVERIFY(change);

    // The file chooser answers with the named file of the folder; empty cancels.
    QString answer;
    QStringList openedIn;
    // Replaces the file chooser: it records the start folder it was given and returns the answer
    // file inside the temporary folder, or an empty string, which cancels.
    appPrompts().openFileName = [&](QWidget *, const QString &, const QString &start, const QString &) {
        openedIn << start;
        return answer.isEmpty() ? QString() : folder.filePath(answer);
    };
    const auto choose = [&](const char *file) {
        answer = QLatin1String(file);
        change->click();
    };

    choose("red.png");
    QCOMPARE(image->image.convertToFormat(QImage::Format_ARGB32), red);
    QCOMPARE(f.stack.count(), 1);

    choose("red.png");
    QCOMPARE(f.stack.count(), 1);   // the same picture again is no edit

    choose("speck.png");
    QCOMPARE(f.stack.count(), 2);
    QCOMPARE(image->image.convertToFormat(QImage::Format_ARGB32), speck);

    // Cancelling adds no step.
    choose("");
    QCOMPARE(f.stack.count(), 2);
    choose("");
    // All five clicks opened the chooser, whether the choice was made, repeated or cancelled.
    QCOMPARE(openedIn.size(), 5);
    QCOMPARE(openedIn.last(), QDir(folder.path()).absolutePath());   // a cancelled chooser keeps the folder

    // Two undos remove speck and then red, back to no picture.
    f.stack.undo();
    f.stack.undo();
    QVERIFY(image->image.isNull());
}

void TestSkinProperties::dependentRows()
{
    PanelFixture f;
    auto *wide = static_cast<SkinElementRectangle *>(f.add(Kind::Rectangle, QStringLiteral("wide")));
    auto *none = static_cast<SkinElementRectangle *>(f.add(Kind::Rectangle, QStringLiteral("none")));
    wide->borderwidth = 5;
    none->borderwidth = 0;
    none->backgroundenabled = false;
    f.select({wide});
    // Border radius and border colour need a border width above 0, and the background colour needs
    // the background enabled. Setting the width to 1 enables the radius again.
    QVERIFY(f.field<QSpinBox>("borderRadius")->isEnabled());
    QVERIFY(f.field<BwColorButton>("backgroundColor")->isEnabled());
    f.select({none});
    QVERIFY(!f.field<QSpinBox>("borderRadius")->isEnabled());
    QVERIFY(!f.field<BwColorButton>("borderColor")->isEnabled());
    QVERIFY(!f.field<BwColorButton>("backgroundColor")->isEnabled());
    f.field<QSpinBox>("borderWidth")->setValue(1);
    QVERIFY(f.field<QSpinBox>("borderRadius")->isEnabled());

    auto *text = f.field<QTextEdit>("text");
    auto *expand = f.panel->findChild<QToolButton *>(QStringLiteral("expandText"));
    // Each press of the expand button toggles the text box between 35 and 135 pixels high.
    QCOMPARE(text->height(), 35);
    emit expand->pressed();
    QCOMPARE(text->height(), 135);
    emit expand->pressed();
    QCOMPARE(text->height(), 35);
}

void TestSkinProperties::cloneIdsListEveryOtherElement()
{
    PanelFixture f;
    f.model.root->id = QStringLiteral("root");
    SkinElement *box = f.add(Kind::Container, QStringLiteral("b"));
    f.add(Kind::Text, QString(), box);
    f.add(Kind::Rectangle, QStringLiteral("B"));
    f.add(Kind::Rectangle, QStringLiteral("b"));
    SkinElement *marker = f.add(Kind::Marker, QStringLiteral("marker"), box);
    f.select({marker});
    QSignalSpy edits(f.panel, &SkinProperties::signalModifySelectedElements);
    f.panel->slotUpdateProperties();

    auto *combo = f.field<QComboBox>("normalCloneId");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The list holds an empty first entry, then B, b and b: the root and the marker itself are not
    // listed, and both elements with id b are. Filling the list sends no edit.
    QCOMPARE(items, (QStringList{QString(), "B", "b", "b"}));
    QCOMPARE(edits.count(), 0);
}

void TestSkinProperties::soloAndAllOpen()
{
    PanelFixture f;
    SkinElement *text = f.add(Kind::Text, QStringLiteral("t"));
    f.select({text});
    SkinProperties *panel = f.panel;
    auto *position = panel->header(SkinProperties::GroupPosition);
    auto *textGroup = panel->header(SkinProperties::GroupText);
    auto *actions = panel->header(SkinProperties::GroupActions);
    auto *canvas = panel->header(SkinProperties::GroupCanvas);
    auto *sound = panel->header(SkinProperties::GroupSound);
    textGroup->setIsOpen(true, true);

    // Entering solo mode keeps the first open group, here the hidden Canvas, and closes Position,
    // Text and Actions; Sound is expected to stay open as well.
    panel->setSoloMode(true);
    QVERIFY(canvas->isOpen());  // the first open one stays, hidden or not
    QVERIFY(!position->isOpen() && !textGroup->isOpen() && !actions->isOpen());
    QVERIFY(sound->isOpen());

    // In solo mode, a click opens a group and closes the one that was open; a second click closes
    // it again.
    QTest::mouseClick(textGroup, Qt::LeftButton);
    QVERIFY(textGroup->isOpen());
    QVERIFY(!canvas->isOpen());
    QTest::mouseClick(textGroup, Qt::LeftButton);
    QVERIFY(!textGroup->isOpen());

    QSignalSpy solo(panel, &SkinProperties::signalToggleSoloMode);
    // Ctrl-click leaves solo mode, emits signalToggleSoloMode once and opens every shown group; a
    // second ctrl-click closes them.
    QTest::mouseClick(position, Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(!panel->inSoloMode());
    QCOMPARE(solo.count(), 1);
    QVERIFY(position->isOpen() && textGroup->isOpen() && actions->isOpen());
    QVERIFY(!canvas->isOpen());  // hidden groups keep their state
    QTest::mouseClick(position, Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(!position->isOpen() && !textGroup->isOpen());

    // Show Actions with two elements: the group stays hidden but is open.
    f.select({text, f.add(Kind::Rectangle, QStringLiteral("r"))});
    // The same call also closes Position and leaves Sound open.
    panel->slotShowActions();
    QVERIFY(actions->isHidden());
    QVERIFY(actions->isOpen());
    QVERIFY(!position->isOpen());
    QVERIFY(sound->isOpen());
}

void TestSkinProperties::rememberedGroupStates()
{
    {
        // States changed here do not carry over into the next panel while remembering is off.
        PanelFixture f;
        f.panel->header(SkinProperties::GroupText)->setIsOpen(true, true);
        f.panel->header(SkinProperties::GroupCanvas)->setIsOpen(false, true);
    }
    {
        PanelFixture f;   // the switch is off: construction states
        QVERIFY(!f.panel->header(SkinProperties::GroupText)->isOpen());
        QVERIFY(f.panel->header(SkinProperties::GroupCanvas)->isOpen());
    }
    // With rememberpropertiesopen set, the per-group keys decide each group's starting state.
    QSettings().setValue(QStringLiteral("skineditor/rememberpropertiesopen"), true);
    QSettings().setValue(QStringLiteral("skineditor/textpropertiesopen"), true);
    QSettings().setValue(QStringLiteral("skineditor/canvaspropertiesopen"), false);
    PanelFixture f;
    QVERIFY(f.panel->header(SkinProperties::GroupText)->isOpen());
    QVERIFY(!f.panel->header(SkinProperties::GroupCanvas)->isOpen());
}

QTEST_MAIN(TestSkinProperties)
#include "tst_skinproperties.moc"
