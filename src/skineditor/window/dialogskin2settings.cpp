// Settings, zoom, snapping and the floating panels of the skin editor window.
#include "skineditor/window/dialogskin2.h"

#include "skineditor/window/floatingdialog.h"
#include "skineditor/window/skineditor2.h"
#include "skineditor/window/skintree.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Passed to QTimer::start, so it is in milliseconds: 600000 ms gives an autobackup call every ten
// minutes.
constexpr int BackupInterval = 600000;

// Indexed by panel kind, 0 for the tree and 1 for the properties; togglePanel stores each panel's
// floating flag under these keys.
const char *const floatingKeys[2] = {"skineditor/treefloating", "skineditor/propertiesfloating"};
// Saved geometry of each floating window, written when a panel docks or in writeSettings and read
// back by detachPanel.
const char *const windowKeys[2] = {"skineditor/treewindow", "skineditor/propertieswindow"};

} // namespace

// Dereferences m_tree, m_properties, the actions and, through slotSnapping, m_canvas, so it must
// run after they are built. Without a saved geometry key the window skips loadSettings and only
// gets the settings name and a size of 1200 by 800.
void DialogSkin2::readSettings()
{
    QSettings settings;
    if (settings.contains(QStringLiteral("skineditor/geometry"))) {
        loadSettings(QStringLiteral("skineditor"));
    } else {
        m_settingsName = QStringLiteral("skineditor");
        resize(1200, 800);
    }

    m_recentFiles = settings.value(QStringLiteral("skineditor/recentfiles")).toStringList();
    // Runs backwards so removeAt never shifts an entry still to be checked; files that no longer
    // exist drop out of the list.
    for (int i = m_recentFiles.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(m_recentFiles.at(i)))
            m_recentFiles.removeAt(i);
    }
    updateRecentFiles();

    m_lastPath = settings.value(QStringLiteral("general/lastpath")).toString();
    if (m_lastPath.isEmpty())
        m_lastPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

    // Autobackup counts as on when the key is absent; the timer is created and started only in
    // that case.
    if (settings.value(QStringLiteral("general/autobackup"), true).toBool()) {
        m_backupTimer = new QTimer(this);
        connect(m_backupTimer, &QTimer::timeout, this, &DialogSkin2::autobackup);
        m_backupTimer->start(BackupInterval);
    }

    // Each restored flag goes to both the widget and its checkable action so the menu and the view
    // agree.
    const bool compact = settings.value(QStringLiteral("skineditor/treecompactview"), false).toBool();
    m_tree->setCompactMode(compact);
    m_compactTreeAct->setChecked(compact);
    const bool solo = settings.value(QStringLiteral("skineditor/propertiessolomode"), false).toBool();
    m_properties->setSoloMode(solo);
    m_soloModeAct->setChecked(solo);
    m_snapGridAct->setChecked(settings.value(QStringLiteral("skineditor/snaptogrid"), false).toBool());
    m_snapGuidesAct->setChecked(settings.value(QStringLiteral("skineditor/snaptoguides"), false).toBool());
    // Hands the two restored snap checks to the canvas.
    slotSnapping();
}

// Writes the keys readSettings reads, taking the live state from the widgets and actions rather
// than from stored copies.
void DialogSkin2::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("general/lastpath"), m_lastPath);
    settings.setValue(QStringLiteral("skineditor/splittervalue"), m_splitter->saveState());
    settings.setValue(QStringLiteral("skineditor/treecompactview"), m_tree->inCompactMode());
    settings.setValue(QStringLiteral("skineditor/propertiessolomode"), m_properties->inSoloMode());
    settings.setValue(QStringLiteral("skineditor/snaptogrid"), m_snapGridAct->isChecked());
    settings.setValue(QStringLiteral("skineditor/snaptoguides"), m_snapGuidesAct->isChecked());
    // A window's geometry is saved only while its panel floats and its window has been made;
    // docked panels keep what togglePanel last wrote.
    if (m_treeFloating && m_floating[0])
        settings.setValue(QLatin1String(windowKeys[0]), m_floating[0]->saveGeometry());
    if (m_propertiesFloating && m_floating[1])
        settings.setValue(QLatin1String(windowKeys[1]), m_floating[1]->saveGeometry());
}

void DialogSkin2::setEditorWindowSize(int width, int height)
{
    m_canvas->setCanvasSize(width, height);
}

void DialogSkin2::slotZoomChanged(int index)
{
    m_canvas->setZoom(m_zoomBox->itemData(index).toDouble());
}

// Stops at the last entry, as zoom-out stops at the first, so the index stays in range.
void DialogSkin2::slotZoomIn()
{
    if (m_zoomBox->currentIndex() < m_zoomBox->count() - 1)
        m_zoomBox->setCurrentIndex(m_zoomBox->currentIndex() + 1);
}

void DialogSkin2::slotZoomOut()
{
    if (m_zoomBox->currentIndex() > 0)
        m_zoomBox->setCurrentIndex(m_zoomBox->currentIndex() - 1);
}

void DialogSkin2::slotSnapping()
{
    m_canvas->setSnapToGrid(m_snapGridAct->isChecked());
    m_canvas->setSnapToGuides(m_snapGuidesAct->isChecked());
}

void DialogSkin2::slotToggleSoloMode(bool on)
{
    // Updates the check without re-emitting the action's signals, then restores the earlier block
    // state rather than forcing it off.
    const bool blocked = m_soloModeAct->blockSignals(true);
    m_soloModeAct->setChecked(on);
    m_soloModeAct->blockSignals(blocked);
}

// Created on first use and kept in m_floating for later calls. The empty QVBoxLayout is what
// detachPanel adds the panel to, and finished, including the accept from the Ctrl+Alt shortcut,
// runs the matching toggle slot so closing the window docks the panel.
FloatingDialog *DialogSkin2::floatingWindow(int kind)
{
    if (!m_floating[kind]) {
        auto *window = new FloatingDialog(kind, this);
        new QVBoxLayout(window);
        window->setWindowTitle(kind == 0 ? tr("Tree View") : tr("Properties View"));
        connect(window, &QDialog::finished, this,
                kind == 0 ? &DialogSkin2::slotDetachTree : &DialogSkin2::slotDetachProperties);
        m_floating[kind] = window;
    }
    return m_floating[kind];
}

// Moves a panel into its floating window (made on first use) and shows it.
void DialogSkin2::detachPanel(int kind)
{
    QWidget *container = kind == 0 ? m_treeContainer : m_propertiesContainer;
    FloatingDialog *window = floatingWindow(kind);
    // Saved geometry wins; without it the window takes the panel's current size.
    const QByteArray geometry = QSettings().value(QLatin1String(windowKeys[kind])).toByteArray();
    if (!geometry.isEmpty())
        window->restoreGeometry(geometry);
    else
        window->resize(container->size());
    // Adding to the layout moves the container out of the splitter into the window.
    window->layout()->addWidget(container);
    container->show();
    window->show();
}

// Docks a floating panel back into the splitter or detaches a docked one.
void DialogSkin2::togglePanel(int kind)
{
    QSettings settings;
    bool &floating = kind == 0 ? m_treeFloating : m_propertiesFloating;
    QAction *action = kind == 0 ? m_detachTreeAct : m_detachPropertiesAct;
    if (floating) {
        // Geometry is saved before hiding so the next detach reopens the window where it was.
        settings.setValue(QLatin1String(windowKeys[kind]), m_floating[kind]->saveGeometry());
        action->setText(kind == 0 ? tr("Detach Tree View") : tr("Detach Properties View"));
        m_floating[kind]->hide();
        if (kind == 0)
            m_splitter->insertWidget(0, m_treeContainer);
        else
            m_splitter->addWidget(m_propertiesContainer);
    } else {
        action->setText(kind == 0 ? tr("Reattach Tree View") : tr("Reattach Properties View"));
        detachPanel(kind);
    }
    // Flipped after either branch and written under floatingKeys.
    floating = !floating;
    settings.setValue(QLatin1String(floatingKeys[kind]), floating);
}

void DialogSkin2::slotDetachTree()
{
    togglePanel(0);
}

void DialogSkin2::slotDetachProperties()
{
    togglePanel(1);
}
