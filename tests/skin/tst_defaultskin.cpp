// Builds the default skin shipped in resources/skins from the pictures in
// data/defaultskin and checks the shipped file against it. Run with
// SPINFORGE_WRITE_DEFAULT_SKIN=1 to write the file after changing the design.
#include "foundation/zipfile.h"
#include "skin/skin.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementimage.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementtext.h"
#include "testpaths.h"

#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Resource path of the shipped skin; both checks read this compiled-in copy, while initTestCase
// writes the source copy under resources/skins.
const QString shippedPath = QStringLiteral(":/resources/skins/default.bwsk");

// A missing data file gives an empty array rather than failing here; the difference then shows up
// in the snapshot comparison.
QByteArray readData(const QString &name)
{
    QFile file(TestPaths::source(QStringLiteral("tests/skin/data/defaultskin/")) + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Creates an element of type T in the parent's skin, sets its id, anchor and offsets, and hands it
// to parent->addElement; the returned pointer lets the caller set type-specific fields.
template<typename T>
T *add(SkinElement *parent, const QString &id, int anchor, int x, int y)
{
    auto *e = new T(parent->skin);
    e->id = id;
    e->anchor = anchor;
    e->relX = x;
    e->relY = y;
    parent->addElement(e);
    return e;
}

// Appends one action to e; the buttons rely on the empty default target.
void addAction(SkinElement *e, SkinElementActionSource source, SkinElementActionType type,
               const QString &target = QString())
{
    auto *action = new SkinElementAction(e);
    action->source = source;
    action->type = type;
    action->actionTarget = target;
    e->actions << action;
}

// The translucent panel behind the buttons.
QImage controlPanel(int width, int height)
{
    // fill(0) on an ARGB32 image starts fully transparent, so only the rounded shape is visible.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline on pixel centres; a radius of height / 2
    // rounds the ends fully, e.g. 24 for the 48-pixel bar.
    path.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), height / 2.0, height / 2.0);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, QColor(40, 44, 52, 170));
    gradient.setColorAt(1, QColor(10, 12, 16, 190));
    painter.fillPath(path, gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.drawPath(path);
    painter.end();
    return image;
}

void buildDefaultSkin(Skin &skin)
{
    // Each call builds the whole tree from scratch, so the designed skin and the written file come
    // from one definition.
    skin.setWindowSize(640, 480);

    // Loading bar in the middle of the player, hidden once the movie is loaded.
    auto *loading = add<SkinElementContainer>(skin.root, QStringLiteral("loadingbar"), 4, -100, -20);
    // The offsets -100 and -20 given above are minus half of this 200 x 40 size.
    loading->width = 200;
    loading->height = 40;
    // $self targets the container itself, so the whole loading group hides when the loaded event
    // fires.
    addAction(loading, ActionSourceLoaded, ActionHide, QStringLiteral("$self"));
    auto *label = add<SkinElementText>(loading, QStringLiteral("loadingtext"), 0, 0, 0);
    label->text = QStringLiteral("Loading...");
    label->width = 200;
    label->height = 20;
    // White on a dark band: readable over any picture or page colour.
    label->textcolor = QColor(255, 255, 255);
    label->borderwidth = 0;
    label->borderradius = 4;
    label->backgroundcolor = QColor(0, 0, 0, 170);
    label->backgroundenabled = true;
    // The frame starts at y 24, 4 pixels below the 20-high label; the fill at 2,26 lies 2 pixels
    // inside the frame on every side (196 x 8 within 200 x 12).
    auto *frame = add<SkinElementRectangle>(loading, QStringLiteral("loadingframe"), 0, 0, 24);
    frame->width = 200;
    frame->height = 12;
    frame->borderradius = 6;
    frame->bordercolor = QColor(255, 255, 255, 200);
    frame->backgroundcolor = QColor(0, 0, 0, 120);
    auto *fill = add<SkinElementRectangle>(loading, QStringLiteral("loadingfill"), 0, 2, 26);
    fill->width = 196;
    fill->height = 8;
    fill->borderwidth = 0;
    fill->borderradius = 4;
    fill->center = 3;
    // The ScaleX modifier driven by the loading source stretches the fill with progress;
    // shippedFileMatchesDesign checks that this modifier survives in the shipped file.
    auto *progress = new SkinElementModifier(fill);
    progress->type = ModifierScaleX;
    progress->source = ModifierSourceLoading;
    fill->modifiers << progress;

    // Control bar in a bottom margin of its own, below the picture: rotate,
    // start or stop the rotation, zoom and full screen. The ids name the
    // buttons for screen readers and tooltips.
    const int buttons = 6;
    // Each button takes a 40-pixel slot after an 8-pixel left margin: 8 + 6 * 40 = 248 pixels
    // wide.
    const int barWidth = 8 + buttons * 40;
    // The bar's y offset of -52 and its height of 48 leave 4 pixels of this 56-pixel margin;
    // -barWidth / 2 is -124 for 248.
    skin.marginbottom = 56;
    auto *bar = add<SkinElementImage>(skin.root, QStringLiteral("controlbar"), 7, -barWidth / 2, -52);
    bar->image = controlPanel(barWidth, 48);
    // The array is sized by buttons, so a seventh row needs buttons raised as well, which also
    // widens the bar.
    const struct
    {
        const char *id;
        const char *picture;
        SkinElementActionSource source;
        SkinElementActionType type;
    } controls[buttons] = {
        {"Rotate left", "rotateleft", ActionSourcePressed, ActionPanLeft},
        {"Rotate right", "rotateright", ActionSourcePressed, ActionPanRight},
        {"Start or stop rotation", "playstop", ActionSourceClick, ActionToggleAutorotate},
        {"Zoom in", "zoomin", ActionSourcePressed, ActionZoomIn},
        {"Zoom out", "zoomout", ActionSourcePressed, ActionZoomOut},
        {"Full screen", "fullscreen", ActionSourceClick, ActionToggleFullscreen},
    };
    for (int i = 0; i < buttons; ++i) {
        const QString picture = QLatin1String(controls[i].picture);
        // Button i sits at x 8 + 40 * i inside the bar, e.g. 128 for the fourth; each 32-pixel
        // button leaves 8 pixels before the next slot.
        auto *button = add<SkinElementSvg>(bar, QLatin1String(controls[i].id), 3, 8 + i * 40, -16);
        button->width = 32;
        button->height = 32;
        button->handcursor = true;
        // Every control needs both name.svg and name_over.svg in the data folder.
        button->image = readData(picture + QStringLiteral(".svg"));
        button->imageover = readData(picture + QStringLiteral("_over.svg"));
        addAction(button, controls[i].source, controls[i].type);
    }
}

// Returns skin.xml as text while xmlString fills zip with the media members; members receives name
// and data alternately, so even indexes are names and odd ones their bytes.
QByteArray snapshot(Skin &skin, QList<QByteArray> *members)
{
    ZipFile zip;
    const QByteArray xml = skin.xmlString(&zip);
    for (const ZipFileEntry *entry : zip.members)
        *members << entry->name.toLatin1() << entry->data;
    return xml;
}

// Compares snapshot members: the same names, PNG pictures alike once decoded
// (anti-aliased drawing differs a little between processors), everything
// else byte for byte.
void compareMembers(const QList<QByteArray> &actual, const QList<QByteArray> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    // Stepping by two walks the name/data pairs; i + 1 < size keeps a trailing name without data
    // from being read past the end.
    for (int i = 0; i + 1 < actual.size(); i += 2) {
        QCOMPARE(actual.at(i), expected.at(i));
        if (!actual.at(i).endsWith(".png")) {
            QCOMPARE(actual.at(i + 1), expected.at(i + 1));
            continue;
        }
        // Converting both to ARGB32 makes every pixel four bytes, so scan lines compare byte by
        // byte whatever format each PNG decoded to.
        const QImage a = QImage::fromData(actual.at(i + 1)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage::fromData(expected.at(i + 1)).convertToFormat(QImage::Format_ARGB32);
        // A null or differently sized picture fails here, before the loops read b's scan lines
        // using a's size.
        QVERIFY2(!a.isNull() && a.size() == b.size(), actual.at(i).constData());
        int worst = 0;
        qint64 total = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto *pa = reinterpret_cast<const uchar *>(a.constScanLine(y));
            const auto *pb = reinterpret_cast<const uchar *>(b.constScanLine(y));
            // Each byte is one channel of one pixel; worst keeps the largest single difference and
            // total sums them for the mean.
            for (int c = 0; c < a.width() * 4; ++c) {
                const int difference = qAbs(int(pa[c]) - int(pb[c]));
                worst = qMax(worst, difference);
                total += difference;
            }
        }
        // Mean over every channel byte, e.g. the 248 x 48 panel has 47616 bytes, so a total of
        // 47616 gives a mean of 1.0 and still passes.
        const double mean = double(total) / (qint64(a.width()) * a.height() * 4);
        // Up to 64 on a single channel and an average of at most 1 per channel are accepted.
        QVERIFY2(worst <= 64 && mean <= 1.0,
                 qPrintable(QStringLiteral("%1: worst %2, mean %3")
                                .arg(QString::fromLatin1(actual.at(i)))
                                .arg(worst)
                                .arg(mean)));
    }
}

} // namespace

class TestDefaultSkin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedFileMatchesDesign();
    void reloadsToSameTree();
};

void TestDefaultSkin::initTestCase()
{
    // Runs before any skin is built, loaded or saved in the test slots.
    initConfigMaps();
    // With the variable set, the source copy of the shipped file is rewritten first; the checks
    // below still read the resource copy compiled into the test.
    if (qEnvironmentVariableIsSet("SPINFORGE_WRITE_DEFAULT_SKIN")) {
        Skin skin;
        buildDefaultSkin(skin);
        // save returns 0 on success, as the other checks expect.
        QCOMPARE(skin.save(TestPaths::source(QStringLiteral("resources/skins/default.bwsk"))), 0);
    }
}

void TestDefaultSkin::shippedFileMatchesDesign()
{
    Skin designed;
    buildDefaultSkin(designed);
    Skin shipped;
    // load returns 0 on success; an empty errorString also rules out a load that went on after
    // skipping media.
    QCOMPARE(shipped.load(shippedPath), 0);
    QVERIFY(shipped.errorString().isEmpty());

    QList<QByteArray> designedMembers;
    QList<QByteArray> shippedMembers;
    // Both sides are written through xmlString, so the XML and members are compared in the same
    // written form rather than against the raw file.
    QCOMPARE(snapshot(shipped, &shippedMembers), snapshot(designed, &designedMembers));
    compareMembers(shippedMembers, designedMembers);
    // QCOMPARE failures inside compareMembers only leave that function; stopping here keeps the
    // lookups below from running on a mismatched tree.
    if (QTest::currentTestFailed())
        return;

    SkinElement *fill = shipped.root->findElement(QStringLiteral("loadingfill"), false);
    QVERIFY(fill);
    QCOMPARE(fill->modifiers.size(), 1);
    QCOMPARE(fill->modifiers.first()->source, ModifierSourceLoading);
    SkinElement *fullscreen = shipped.root->findElement(QStringLiteral("Full screen"), false);
    QVERIFY(fullscreen);
    QCOMPARE(fullscreen->actions.first()->type, ActionToggleFullscreen);
    auto *svg = dynamic_cast<SkinElementSvg *>(fullscreen);
    // updatePreview renders the SVG data; a 32 x 32 preview shows the pictures were read back and
    // sized to the button.
    svg->updatePreview();
    QCOMPARE(svg->preview.size(), QSize(32, 32));
}

void TestDefaultSkin::reloadsToSameTree()
{
    // Load the shipped file, save it to a temporary copy and load that copy; equal snapshots show
    // a save and load lose nothing.
    QTemporaryDir dir;
    Skin skin;
    QCOMPARE(skin.load(shippedPath), 0);
    const QString copy = dir.filePath(QStringLiteral("copy.bwsk"));
    QCOMPARE(skin.save(copy), 0);
    Skin reloaded;
    QCOMPARE(reloaded.load(copy), 0);

    QList<QByteArray> before;
    QList<QByteArray> after;
    QCOMPARE(snapshot(reloaded, &after), snapshot(skin, &before));
    // The flat name/data lists are compared byte for byte here, with no PNG tolerance, since both
    // sides are written by the same build in one run.
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestDefaultSkin)
#include "tst_defaultskin.moc"
