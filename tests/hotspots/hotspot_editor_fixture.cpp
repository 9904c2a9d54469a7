// Makes the hotspots of a small project in the hotspot editor, the way a
// user does with the mouse, and writes its HTML5 output into the folder
// given as the first argument (out/movie.html). Used by
// tests/browser/hotspoteditor.test.js. With a second argument the editor's
// tabs are also saved as "<argument>-<tab>.png" before OK.

#include "publishfixture.h"
#include "foundation/bwprogress.h"
#include "hotspots/dialogobjecthotspot.h"
#include "hotspots/hotspotimagewidget.h"
#include "hotspots/hotspotpainter.h"
#include "imageprocessing/imagewidget.h"
#include "publish/bwobjectexport.h"
#include "testprogress.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

namespace {

template <class T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: hotspot_editor_fixture <folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    auto project = PublishFixture::makeProject(folder, 4, 1, 160, 120);
    if (!project)
        return 3;
    PublishFixture::htmlItem(project.get())->setSkinFile(QStringLiteral(":/resources/skins/default.bwsk"));

    auto *dialog = new DialogObjectHotspot(project.get(), nullptr);
    dialog->resize(900, 700);

    // An area painted with the rectangle tool at 100% on column 0.
    child<QCheckBox>(dialog, "enableAreas")->setChecked(true);
    dialog->addHotspot();
    child<QLineEdit>(dialog, "areaTitle")->setText(QStringLiteral("Lid \"<b>\" & co"));
    child<QLineEdit>(dialog, "areaUrl")->setText(QStringLiteral("target.html?from=area"));
    dialog->updateHotspotFields();
    dialog->cbZoomChanged(9);
    dialog->toolSelected(PaintToolRect);
    HotspotPainter *painter = dialog->painter();
    QTest::mousePress(painter, Qt::LeftButton, {}, QPoint(80, 30));
    QTest::mouseMove(painter, QPoint(140, 90));
    QTest::mouseRelease(painter, Qt::LeftButton, {}, QPoint(140, 90));
    // A second area, an ellipse in the lower left corner.
    dialog->addHotspot();
    child<QLineEdit>(dialog, "areaTitle")->setText(QStringLiteral("Foot"));
    dialog->updateHotspotFields();
    dialog->toolSelected(PaintToolEllipse);
    QTest::mousePress(painter, Qt::LeftButton, {}, QPoint(10, 70));
    QTest::mouseRelease(painter, Qt::LeftButton, {}, QPoint(50, 110));

    // A polygon drawn in the point and polygon view on column 0.
    dialog->slotTimer();
    dialog->slotZoom100();
    HotspotImageWidget *view = dialog->view();
    dialog->addPolyHSClicked();
    const QPoint origin(ImageWidget::margin, ImageWidget::margin);
    QTest::mouseDClick(view, Qt::LeftButton, {}, origin + QPoint(10, 10));
    for (const QPoint &p : {QPoint(60, 10), QPoint(60, 50), QPoint(10, 50)})
        QTest::mouseClick(view, Qt::LeftButton, {}, origin + p);
    QTest::mouseClick(view, Qt::RightButton, {}, origin + QPoint(10, 50));
    child<QLineEdit>(dialog, "title")->setText(QStringLiteral("Handle"));
    child<QLineEdit>(dialog, "url")->setText(QStringLiteral("target.html?from=poly"));
    dialog->updatePointUIToData();
    if (argc > 2) {
        dialog->show();
        auto *tabs = child<QTabWidget>(dialog, "tabs");
        const char *names[] = {"points", "areas", "list"};
        for (int tab = 0; tab < 3; ++tab) {
            tabs->setCurrentIndex(tab);
            QTest::qWait(300);
            dialog->grab().save(QString::fromLocal8Bit(argv[2]) + QLatin1Char('-') + QLatin1String(names[tab])
                                + QStringLiteral(".png"));
        }
    }
    dialog->accept();
    delete dialog;

    PrintingProgress progress;
    return BwObjectExport::exportFile(project.get(), PublishFixture::htmlItem(project.get()), &progress);
}
