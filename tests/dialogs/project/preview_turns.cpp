// Prints, as JSON, the view the viewing-parameter preview shows after each
// control, for every combination of the reverse and swap flags: the rule that
// the published players follow (tests/browser/player_direction.test.js).
//
// Usage: preview_turns <columns> <rows> <column> <row>: the grid, and the
// view every control starts from. A drag goes one step (21 pixels) from the
// middle; "absolute x,y" is a press at that fraction of the preview in
// absolute control.
#include "dialogs/project/bwobjectpreview.h"

#include "dialogtestsupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextStream>

#include <functional>

namespace {

// One pixel beyond the preview's step distance: the smallest drag that turns one step.
constexpr int step = BwObjectPreview::stepDistance + 1;

void drag(BwObjectPreview *preview, QPoint by)
{
    // Presses in the middle, makes one move carrying the whole offset, then releases at the end
    // point.
    const QPoint from = preview->rect().center();
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(preview, from + by);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, from + by);
}

void pressAt(BwObjectPreview *preview, QPointF fraction)
{
    // Fractions become pixels by truncation: 0.3 and 0.2 of the 200 x 200 preview give the point
    // 60, 40.
    const QPoint at(int(fraction.x() * preview->width()), int(fraction.y() * preview->height()));
    // Absolute control reacts to the press position, so it is switched on just for this control;
    // each control gets its own preview, so the setting does not carry over.
    preview->controlType = ObjectControlAbsolute;
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, at);
}

struct Control
{
    QString name;
    // The name becomes the key of this control's view in the JSON output.
    std::function<void(BwObjectPreview *)> act;
};

QList<Control> controls()
{
    QList<Control> list = {
        {QStringLiteral("drag right"), [](BwObjectPreview *p) { drag(p, QPoint(step, 0)); }},
        {QStringLiteral("drag left"), [](BwObjectPreview *p) { drag(p, QPoint(-step, 0)); }},
        {QStringLiteral("drag down"), [](BwObjectPreview *p) { drag(p, QPoint(0, step)); }},
        {QStringLiteral("drag up"), [](BwObjectPreview *p) { drag(p, QPoint(0, -step)); }},
    };
    // The names are the browser key values the players see, paired with the Qt keys sent here.
    const QList<QPair<const char *, Qt::Key>> keys = {
        {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}, {"ArrowUp", Qt::Key_Up}, {"ArrowDown", Qt::Key_Down}};
    // A lambda cannot capture a structured binding before C++20, hence the init-capture of key.
    for (const auto &[name, key] : keys)
        list.append({QString::fromLatin1(name), [key = key](BwObjectPreview *p) { QTest::keyClick(p, key); }});
    for (const QPointF fraction : {QPointF(0.3, 0.2), QPointF(0.7, 0.8), QPointF(0.1, 0.6)}) {
        // QString::arg formats 0.3 as 0.3, giving names such as absolute 0.3,0.2.
        list.append({QStringLiteral("absolute %1,%2").arg(fraction.x()).arg(fraction.y()),
                     [fraction](BwObjectPreview *p) { pressAt(p, fraction); }});
    }
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 4) {
        QTextStream(stderr) << "usage: preview_turns <columns> <rows> <column> <row>\n";
        // Exit code 2 marks a wrong argument count, and nothing is printed to stdout.
        return 2;
    }
    BwObjectProject project;
    loadProject(project, QStringLiteral("<columns>%1</columns><rows>%2</rows>").arg(args[0], args[1]).toUtf8());
    QJsonArray cases;
    // The three low bits of flags pick the flags: 1 reverse horizontal, 2 reverse vertical, 4
    // swap. For example, 5 is reverse horizontal with swap, and all eight combinations run.
    for (int flags = 0; flags < 8; ++flags) {
        QJsonObject views;
        for (const Control &control : controls()) {
            // A fresh preview per control, so every control starts from the given view with only
            // this case's flags.
            BwObjectPreview preview(&project, nullptr);
            preview.resize(200, 200);
            preview.reverseHorizontal = flags & 1;
            preview.reverseVertical = flags & 2;
            preview.swapVerticalHorizontal = flags & 4;
            // toInt gives 0 for text that is not a number.
            preview.currentColumn = args[2].toInt();
            preview.currentRow = args[3].toInt();
            control.act(&preview);
            views.insert(control.name, QJsonArray{preview.currentColumn, preview.currentRow});
        }
        cases.append(QJsonObject{{QStringLiteral("revx"), bool(flags & 1)},
                                 {QStringLiteral("revy"), bool(flags & 2)},
                                 {QStringLiteral("swapxy"), bool(flags & 4)},
                                 {QStringLiteral("views"), views}});
    }
    // One compact line: an array of eight objects, one per flags value.
    QTextStream(stdout) << QJsonDocument(cases).toJson(QJsonDocument::Compact) << '\n';
    return 0;
}
