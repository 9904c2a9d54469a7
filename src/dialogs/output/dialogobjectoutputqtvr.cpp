/*
 * Builds the settings dialog for a QuickTime VR output. The constructor binds the QTVR-specific
 * config, builds image, display, zoom, auto play and file output groups plus the HTML page panel,
 * and lays them out in Settings and HTML tabs. It has no multiresolution tab.
 */
#include "dialogs/output/dialogobjectoutputqtvr.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobjectoutputqtvr.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

DialogObjectOutputQtvr::DialogObjectOutputQtvr(QWidget *parent, BwObjectProject *project,
                                               SfgConfigObjectOutputItem *item)
    : DialogObjectOutput(parent, project)
{
    // Must come first, because m_qtvr is passed to every builder below.
    setConfig(item);
    auto *image = new QGroupBox(tr("Image Settings"));
    auto *imageGrid = new QGridLayout(image);
    addImageWidthRow(imageGrid, 10000);
    addSliderSpin(imageGrid, tr("Image Quality:"), 1, 100, m_qtvr, "quality", QString(), QString());

    auto *display = new QGroupBox(tr("Display"));
    auto *displayGrid = new QGridLayout(display);
    addWindowSizeRows(displayGrid, tr("Window Size:"), m_qtvr);
    // A single-state project has no choice here and keeps its stored value.
    if (project->states > 1) {
        QList<QPair<QString, int>> states{{tr("Default"), -1}};
        for (int s = 0; s < project->states; ++s)
            states.append({tr("State %L1").arg(s), s});
        addEnumCombo(displayGrid, tr("Mouse Down State:"), m_qtvr, "mouseDownState", states);
    }
    createFileOutputGroupBox(tr("QuickTimeVR Movie (*.mov)"));
    QGroupBox *zoom = createZoomGroup(m_qtvr, 0, false);
    QGroupBox *autoPlay = createAutoPlayGroup(m_qtvr, false);
    m_defaultSuffix = QStringLiteral("mov");
    // The kind "qtvr" selects the template subfolder for this output's pages.
    createHtmlWidget(QStringLiteral("qtvr"));
    QDialogButtonBox *buttons = createButtonBox();

    auto *tabs = new QTabWidget;
    auto *settings = new QWidget;
    auto *grid = new QGridLayout(settings);
    grid->addLayout(column({image, display, autoPlay}), 0, 0);
    grid->addLayout(column({zoom}), 0, 1);
    grid->addWidget(m_outputGroup, 1, 0, 1, 2);
    tabs->addTab(settings, tr("Settings"));
    tabs->addTab(m_htmlFrame, tr("HTML"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    setWindowTitle(tr("QuickTime Output"));

    updateDataToUI();
}

void DialogObjectOutputQtvr::setConfig(SfgConfigObjectOutputItem *item)
{
    DialogObjectOutput::setConfig(item);
    m_qtvr = qobject_cast<SfgConfigObjectOutputQtvr *>(item);
}
