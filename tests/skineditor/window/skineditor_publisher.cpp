// Builds a skin from scratch in the skin editor, saves and reloads it, and
// writes its skin.js with images into the folder given: the browser test
// runs the result. Exits non-zero when the reloaded skin differs.
#include "skineditor/skinmodel2.h"
#include "skineditor/window/dialogskin2.h"
#include "skin/js/javascriptskin.h"
#include "skin/skinconfigmaps.h"
#include "skin/skinelementtext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <QUndoStack>

#include <cstdio>

namespace {

// A solid ARGB32 fill of the given size, so each written picture is one plain colour.
QImage picture(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Adds the elements through the editor's own slots, as the user interface would. Each deselect
// makes the next step start with nothing selected.
void build(DialogSkin2 *editor)
{
    SkinModel2 *model = editor->model();
    editor->addDefaultLoadingBar();
    editor->deselect();
    editor->slotCreateElement(SkinElementTools::ToolRectangle, 20, 400, 200, 40);
    editor->deselect();
    editor->slotCreateElement(SkinElementTools::ToolText, 30, 410, 180, 20);
    auto *caption = new SkinElementText(model);
    caption->text = QStringLiteral("Turn me");
    // The caption element only carries the new text; the slot applies its PropText to the selected
    // text element just created.
    editor->slotModifySelectedElements(caption, SkinPropertyIds::PropText);
    editor->deselect();
    editor->slotAddDragDropImage(nullptr, picture(24, 24, qRgb(40, 160, 90)), 560, 20);
    editor->deselect();
    editor->slotAddDragDropImage(nullptr, picture(32, 16, qRgb(200, 80, 40)), 560, 420);
    // Acts on the second picture, which is still selected after its drop.
    editor->slotConvertSelectedToButton();
    editor->deselect();
    editor->slotCreateElement(SkinElementTools::ToolHotspot, 320, 240, 0, 0);
    editor->deselect();
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, since the platform plugin is chosen then, so no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: skineditor_publisher <folder>\n");
        return 2;
    }
    initConfigMaps();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString skinFile = out.filePath(QStringLiteral("built.bwsk"));

    auto *editor = new DialogSkin2(nullptr, nullptr);
    build(editor);
    if (editor->model()->save(skinFile) != 0)
        return 3;
    // The in-memory XML is kept to compare with the reloaded model's XML below.
    const QByteArray built = editor->model()->xmlString(nullptr);
    editor->undoStack()->setClean();
    delete editor;

    SkinModel2 reloaded;
    // A failed load and any XML difference both end with exit code 4.
    if (reloaded.load(skinFile) != 0 || reloaded.xmlString(nullptr) != built) {
        std::fprintf(stderr, "the reloaded skin differs from the saved one\n");
        return 4;
    }

    JavaScriptSkin generator(QStringLiteral("images"));
    const QStringList lines = generator.getCode(&reloaded);
    QFile script(out.filePath(QStringLiteral("skin.js")));
    if (lines.isEmpty() || !script.open(QIODevice::WriteOnly | QIODevice::Text))
        return 5;
    QTextStream(&script) << lines.join(QLatin1Char('\n')) << '\n';
    // Exit codes: 2 usage, 3 failed save, 4 reload mismatch, 5 no code or script not writable, 6
    // image files not saved.
    return generator.saveFiles(out.absolutePath(), nullptr) ? 0 : 6;
}
