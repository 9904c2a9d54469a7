/*
 * The run-side slots of the capture window: creating, starting, pausing, single-stepping and
 * aborting runs and quick shoots, connecting cameras, live view, logging and button states.
 * createSequence drops the old run, checks for a camera, a table and an image path, builds a
 * BwTurntableSequence from the widgets and wires its signals. doSequence then adds the finished
 * and aborted handlers and starts it, while doQuickShoot runs it in place. Connecting a camera
 * replaces m_sequence with an idle run that has no turntable, so test shots also reach newImage.
 * Run pictures and live frames are decoded, turned by the project's orientation and shown in the
 * preview. m_sequence and m_camera are QPointers, so each use checks them first.
 */
#include "capture/widgets/dlgobjectcontrol.h"

#include "camera/bwcameracontrol.h"
#include "camera/bwcameralist.h"
#include "camera/widgets/bwcamerapropertywidget.h"
#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/bwcaptureowner.h"
#include "camera/widgets/bwcamerapreview.h"
#include "capture/widgets/bwturntableview.h"
#include "capture/widgets/objectcontrollighttable.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "foundation/widgets/bwmessagebox.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

int milliseconds(double seconds)
{
    // Rounds seconds to the nearest millisecond: 1.2345 s becomes floor(1234.5 + 0.5), which is
    // 1235.
    return int(std::floor(seconds * 1000 + 0.5));
}

// A picture file held in memory, decoded; null when it cannot be read.
std::unique_ptr<BwImage> decode(const QByteArray &data)
{
    std::unique_ptr<BwImage> image(new BwImage);
    // fromData takes a non-const pointer, so it gets a copy. On failure the unique_ptr frees the
    // empty image.
    QByteArray bytes = data;
    if (!image->fromData(&bytes, nullptr))
        return nullptr;
    return image;
}

} // namespace

int DlgObjectControl::triggerMode() const
{
    // Mode numbers are the list positions. Trigger 0 and source 0 are the modes that need a
    // connected camera.
    return m_triggerList->currentIndex();
}

int DlgObjectControl::sourceMode() const
{
    return m_sourceList->currentIndex();
}

void DlgObjectControl::dropSequence()
{
    // The old run may still be on the stack (a quick shoot waits in an event
    // loop): cut it off from everything and delete it later.
    if (!m_sequence)
        return;
    BwTurntableSequence *old = m_sequence;
    // m_sequence is cleared before the abort, so from here on the window sees no run.
    m_sequence = nullptr;
    old->disconnect();
    if (m_camera)
        m_camera->disconnect(old);
    old->abort();
    old->deleteLater();
}

void DlgObjectControl::connectSequence()
{
    BwTurntableSequence *run = m_sequence;
    connect(run, &BwTurntableSequence::debugLog, this, &DlgObjectControl::addDebugLogMsg);
    connect(run, &BwTurntableSequence::messageLog, this, &DlgObjectControl::addLogMsg);
    connect(run, &BwTurntableSequence::errorLog, this, &DlgObjectControl::addErrorLogMsg);
    connect(run, &BwTurntableSequence::currentImageChanged, this, &DlgObjectControl::currentImageChanged);
    // The turntable view receives position changes straight from the run as well as through this
    // window's slots.
    connect(run, &BwTurntableSequence::currentImageChanged, m_turntableView, &BwTurnTableView::currentImageChanged);
    connect(run, &BwTurntableSequence::currentTableChanged, this, &DlgObjectControl::currentTableChanged);
    connect(run, &BwTurntableSequence::currentTableChanged, m_turntableView, &BwTurnTableView::currentTableChanged);
    connect(run, &BwTurntableSequence::stateChanged, this, &DlgObjectControl::sequenceStateChanged);
    // qOverload picks one newImage signature because the signal is overloaded. Finished and
    // aborted are not wired here; doSequence adds them.
    connect(run, qOverload<const QByteArray &, const QString &, int, int, int>(&BwTurntableSequence::newImage), this,
            &DlgObjectControl::newImage);
}

bool DlgObjectControl::createSequence()
{
    // The previous run is always dropped, even when a check below refuses, so a refusal leaves
    // m_sequence null.
    dropSequence();
    const int trigger = triggerMode();
    const int source = sourceMode();
    // A camera is required only when it triggers (trigger 0) or delivers the pictures (source 0).
    if (!m_camera && (trigger == 0 || source == 0)) {
        QMessageBox::critical(this, QString(), tr("No Camera connected!"), QMessageBox::Ok);
        return false;
    }
    if (!m_turntable->isConnected()) {
        QMessageBox::critical(this, QString(), tr("No Turntable connected!"), QMessageBox::Ok);
        return false;
    }
    const bool writesFiles = source == 0 || (source == 1 && m_folderModeList->currentIndex() > 0);
    if (writesFiles && m_imagePath->text().trimmed().isEmpty()) {
        QMessageBox::critical(this, QString(), tr("Please choose the image path first."), QMessageBox::Ok);
        return false;
    }
    m_turntableView->currentImageChanged(0, 0, 0);
    m_turntableView->currentTableChanged(0, 0, 0);
    updateRowsColumns();

    m_sequence = new BwTurntableSequence(project(), m_camera, m_turntable, this);
    m_sequence->fileNamePattern = m_pattern->text();
    m_sequence->renameFiles = m_renameFiles->isChecked();
    // The 1-based boxes become 0-based offsets. A multirow table runs every row with the chosen
    // state; otherwise the run covers one row, so capture row 2 and state 1 give the offset (0, 1,
    // 0).
    if (m_turntable->isMultirow()) {
        m_sequence->setRange(m_columns->value(), m_rows->value(), 1);
        m_sequence->setOffset(0, 0, m_captureState->value() - 1);
    } else {
        m_sequence->setRange(m_columns->value(), 1, 1);
        m_sequence->setOffset(0, m_captureRow->value() - 1, m_captureState->value() - 1);
    }
    m_sequence->imageFolder = m_imagePath->text();
    if (writesFiles)
        QDir().mkpath(m_imagePath->text());
    m_sequence->triggerMode = trigger;
    m_sequence->sourceMode = source;
    // Folder mode and watched folder apply only to source 1.
    if (source == 1) {
        m_sequence->folderMode = m_folderModeList->currentIndex();
        m_sequence->setWatchedFolder(m_watchedFolder->text());
    }
    m_sequence->preTriggerDelay = milliseconds(m_preTriggerDelay->value());
    m_sequence->postTriggerDelay = milliseconds(m_postTriggerDelay->value());
    connectSequence();
    updateProgressText();
    return true;
}

void DlgObjectControl::doSequence()
{
    if (!createSequence())
        return;
    if (m_camera) {
        // Live view is stopped before a run. Shooting to RAM is used only with source 0 and the
        // box checked, and interleaved download is never used for source 2.
        if (m_camera->inLiveView())
            m_camera->stopLiveView();
        m_camera->setSaveToRam(sourceMode() == 0 && m_shootToRam->isChecked());
    }
    m_sequence->interleavedDownload = m_interleaved->isChecked() && sourceMode() != 2;
    // These buttons stay locked until sequenceFinished restores them.
    m_startButton->setEnabled(false);
    m_quickButton->setEnabled(false);
    m_singleStepButton->setEnabled(false);
    m_pauseButton->setEnabled(true);
    connect(m_sequence, &BwTurntableSequence::finished, this, &DlgObjectControl::sequenceFinished);
    // A finished run and an aborted run both end in sequenceFinished.
    connect(m_sequence, &BwTurntableSequence::aborted, this, &DlgObjectControl::sequenceFinished);
    m_sequence->start();
}

void DlgObjectControl::doQuickShoot()
{
    m_startButton->setEnabled(false);
    m_quickButton->setEnabled(false);
    // The warning appears unless trigger mode 1 is chosen.
    if (triggerMode() != 1)
        BwMessageBox::showMessage(tr("In Quickshoot mode the camera is triggered from your turntable.") + QStringLiteral("<br>")
                                      + tr("Please make sure, that you have a trigger connection from your table to the camera!"),
                                  QStringLiteral("quickshoottrigger"));
    if (createSequence()) {
        if (m_camera) {
            if (m_camera->inLiveView())
                m_camera->stopLiveView();
            m_camera->setSaveToRam(false);
        }
        // quickShoot returns only when it is done, as the note in dropSequence says, so the
        // buttons are restored right after, and also when createSequence refuses.
        m_sequence->quickShoot();
    }
    m_startButton->setEnabled(true);
    m_quickButton->setEnabled(true);
    updateButtons();
}

void DlgObjectControl::pauseSequence()
{
    if (!m_sequence)
        return;
    // Pause toggles; single-stepping is possible only while paused.
    if (m_sequence->isPaused()) {
        m_sequence->resume();
        m_pauseButton->setToolTip(tr("Pause"));
        m_singleStepButton->setEnabled(false);
    } else {
        m_sequence->pause();
        m_pauseButton->setToolTip(tr("Resume"));
        m_singleStepButton->setEnabled(true);
    }
}

void DlgObjectControl::singleStepSequence()
{
    if (m_sequence)
        m_sequence->singleStep();
}

void DlgObjectControl::sequenceAbort()
{
    // The table is aborted even when no run exists.
    m_turntable->abort();
    if (m_sequence)
        m_sequence->abort();
}

void DlgObjectControl::moveTable()
{
    m_turntable->step();
}

void DlgObjectControl::sequenceFinished()
{
    m_pauseButton->setEnabled(false);
    m_pauseButton->setToolTip(tr("Pause"));
    m_singleStepButton->setEnabled(false);
    m_startButton->setEnabled(true);
    m_quickButton->setEnabled(true);
    updateButtons();
    // A completed run advances the capture position for the next run; an aborted run leaves it
    // alone. With a single-row table, 3 rows and capture row 2, the row becomes 3. At row 3 with 2
    // states and state 1, the state becomes 2 and the row returns to 1. A multirow table advances
    // only the state.
    if (m_sequence && !m_sequence->isAborted()) {
        const int rows = m_rows->value();
        const int states = m_states->value();
        if (m_turntable->isMultirow()) {
            if (states > 1 && m_captureState->value() < states)
                m_captureState->setValue(m_captureState->value() + 1);
        } else if (rows > 1 && m_captureRow->value() < rows) {
            m_captureRow->setValue(m_captureRow->value() + 1);
        } else if (states > 1 && m_captureState->value() < states) {
            m_captureState->setValue(m_captureState->value() + 1);
            m_captureRow->setValue(1);
        }
    }
    if (m_owner)
        m_owner->updateLabels();
    updateProgressText();
}

void DlgObjectControl::triggerCamera()
{
    if (!m_camera) {
        addLogMsg(QStringLiteral("Trigger: No camera connected!"));
        return;
    }
    if (m_camera->inLiveView())
        m_camera->stopLiveView();
    // Here the RAM box is applied without the source check that doSequence makes.
    m_camera->setSaveToRam(m_shootToRam->isChecked());
    // A run whose host() is null gets the current image path, so the shot lands in the folder
    // shown now.
    if (m_sequence && !m_sequence->host())
        m_sequence->imageFolder = m_imagePath->text();
    m_camera->takeImage();
}

void DlgObjectControl::newImage(const QByteArray &data, const QString &name, int column, int row, int state)
{
    // Empty or undecodable data is ignored; the suffix is only logged. The picture is
    // colour-managed for the preview's screen profile.
    if (data.isEmpty())
        return;
    const QString suffix = QFileInfo(name).suffix().toLower();
    qDebug().noquote() << suffix;
    const std::unique_ptr<BwImage> image = turnedForDisplay(decode(data));
    if (!image)
        return;
    m_preview->setImage(image->toQImageCms(BwImage::getScreenIccProfile(m_preview)), column, row, state);
}

void DlgObjectControl::currentImageChanged(int column, int row, int state)
{
    if (BwObjectProject *grid = project()) {
        // Selection follows the run: all images are deselected, then the one at the new position
        // is marked, if it exists.
        grid->setImagesSelected(false);
        if (const QSharedPointer<BwObjectImage> picture = grid->image(column, row, state, 0))
            picture->selected = true;
    }
    m_lightTable->update();
    updateProgressText();
}

void DlgObjectControl::currentTableChanged(int column, int row, int state)
{
    qDebug().noquote() << QStringLiteral("Table changed %1, %2, %3").arg(column).arg(row).arg(state);
    updateProgressText();
}

void DlgObjectControl::sequenceStateChanged()
{
    if (m_sequence)
        m_stateLabel->setText(m_sequence->stateAsString());
    updateProgressText();
}

void DlgObjectControl::updateButtons()
{
    // Same camera rule as createSequence. Start and Quick need it and a connected table; Quick is
    // shown only if the table supports quick shoot.
    const bool cameraMet = m_camera || (triggerMode() != 0 && sourceMode() != 0);
    const bool tableConnected = m_turntable->isConnected();
    m_quickButton->setVisible(m_turntable->hasQuickShoot());
    m_startButton->setEnabled(cameraMet && tableConnected);
    m_quickButton->setEnabled(cameraMet && tableConnected);

    m_connectCameraButton->setIcon(QIcon(m_camera ? QStringLiteral(":/images/disconnect.png") : QStringLiteral(":/images/connect.png")));
    m_connectCameraButton->setToolTip(m_camera ? tr("Disconnect Camera") : tr("Connect Camera"));
    m_cameraList->setEnabled(!m_camera);
    m_connectTurntableButton->setIcon(
        QIcon(tableConnected ? QStringLiteral(":/images/disconnect.png") : QStringLiteral(":/images/connect.png")));
    m_connectTurntableButton->setToolTip(tableConnected ? tr("Disconnect Turntable") : tr("Connect Turntable"));
    m_scriptList->setEnabled(!tableConnected);
    // Row options are refreshed only while the table is connected.
    if (tableConnected)
        setRowOptionsVisible();
}

void DlgObjectControl::updateControls()
{
    m_upperTabs->setTabEnabled(m_cameraTab, m_camera);
    // The camera tab is left when it becomes disabled.
    if (!m_camera && m_upperTabs->currentIndex() == m_cameraTab)
        m_upperTabs->setCurrentIndex(0);
    m_captureAct->setEnabled(m_camera);
    m_liveViewAct->setEnabled(m_camera && m_camera->hasLiveView());
}

void DlgObjectControl::addLogMsg(const QString &message)
{
    // The message is quoted in debug output and plain in the log view.
    qDebug().noquote() << QLatin1Char('"') + message + QLatin1Char('"');
    m_logView->append(message);
}

void DlgObjectControl::addDebugLogMsg(const QString &message)
{
    qDebug().noquote() << QLatin1Char('"') + message + QLatin1Char('"');
    // Debug messages reach the log view only when the "capture/showdebuglog" setting is on.
    if (QSettings().value(QStringLiteral("capture/showdebuglog"), false).toBool())
        m_logView->append(message);
}

void DlgObjectControl::addErrorLogMsg(const QString &message)
{
    addLogMsg(message);
    // Errors also bring the last lower tab to the front.
    m_lowerTabs->setCurrentIndex(m_lowerTabs->count() - 1);
}

void DlgObjectControl::connectCamera()
{
    if (m_camera) {
        disconnectCamera();
        return;
    }
    const int index = m_cameraList->currentIndex();
    // The combo box index is valid here because updateCameraList adds items in the same order as
    // visibleCameras. An empty list logs an error; an index out of range only refreshes the
    // buttons.
    const QList<BwCameraControl *> cameras = cameraList.visibleCameras();
    if (cameras.isEmpty())
        addErrorLogMsg(noCameraText());
    if (index < 0 || index >= cameras.size()) {
        updateButtons();
        return;
    }
    m_camera = cameras.at(index);
    connect(m_camera, &BwCameraControl::debugLog, this, &DlgObjectControl::addDebugLogMsg);
    connect(m_camera, &BwCameraControl::messageLog, this, &DlgObjectControl::addLogMsg);
    connect(m_camera, &BwCameraControl::errorLog, this, &DlgObjectControl::addErrorLogMsg);
    connect(m_camera, &BwCameraControl::newLiveViewImage, this, &DlgObjectControl::newLiveViewImage);
    m_camera->openSession();
    m_camera->getDeviceInfo();
    m_camera->getDeviceProperties();
    const QList<QPair<BwCameraPropertyWidget *, BwCameraProperty *>> bindings{
        {m_batteryWidget, m_camera->battery()},           {m_focalLengthWidget, m_camera->focalLength()},
        {m_exposureWidget, m_camera->exposureIndicate()}, {m_shutterWidget, m_camera->shutter()},
        {m_apertureWidget, m_camera->aperature()},        {m_isoWidget, m_camera->iso()},
        {m_programWidget, m_camera->programMode()},       {m_whiteBalanceWidget, m_camera->whiteBalance()},
        {m_imageFormatWidget, m_camera->imageFormat()},   {m_compressionWidget, m_camera->compression()}};
    // Each property widget is bound to the matching camera property.
    for (const auto &binding : bindings)
        binding.first->connectCameraProperty(binding.second, m_camera);
    updateControls();

    // Pictures the camera delivers outside a run (test shots) go through
    // this idle run, which keeps them in the image folder.
    dropSequence();
    m_sequence = new BwTurntableSequence(project(), m_camera, nullptr, this);
    m_sequence->fileNamePattern = m_pattern->text();
    m_sequence->renameFiles = m_renameFiles->isChecked();
    m_sequence->imageFolder = m_imagePath->text();
    connect(m_sequence, qOverload<const QByteArray &, const QString &, int, int, int>(&BwTurntableSequence::newImage),
            this, &DlgObjectControl::newImage);
    connect(m_sequence, &BwTurntableSequence::messageLog, this, &DlgObjectControl::addLogMsg);
    connect(m_sequence, &BwTurntableSequence::errorLog, this, &DlgObjectControl::addErrorLogMsg);
    updateButtons();
}

void DlgObjectControl::disconnectCamera()
{
    if (m_camera) {
        m_camera->closeSession();
        // Removes every connection from the camera to this window.
        disconnect(m_camera, nullptr, this, nullptr);
    }
    m_camera = nullptr;
    updateButtons();
    updateControls();
}

QString DlgObjectControl::noCameraText()
{
    return tr("No camera found. Connect a camera over USB and switch it on.");
}

void DlgObjectControl::updateCameraList()
{
    m_cameraList->clear();
    const QList<BwCameraControl *> cameras = cameraList.visibleCameras();
    // Shown by the empty list.
    m_cameraList->setPlaceholderText(cameras.isEmpty() ? noCameraText() : QString());
    m_cameraList->setToolTip(cameras.isEmpty() ? noCameraText() : QString());
    bool found = false;
    for (BwCameraControl *camera : cameras) {
        m_cameraList->addItem(QStringLiteral("%1 (%2)").arg(camera->getModel(), camera->getProtocol()));
        if (camera == m_camera) {
            m_cameraList->setCurrentIndex(m_cameraList->count() - 1);
            found = true;
        }
    }
    // A connected camera that is no longer listed is closed and dropped, just as disconnectCamera
    // does.
    if (m_camera && !found) {
        m_camera->closeSession();
        disconnect(m_camera, nullptr, this, nullptr);
        m_camera = nullptr;
        updateControls();
        updateButtons();
    }
}

void DlgObjectControl::toggleLiveView()
{
    if (!m_camera)
        return;
    if (m_camera->inLiveView())
        m_camera->stopLiveView();
    else
        m_camera->startLiveView();
}

void DlgObjectControl::newLiveViewImage(const QByteArray &frame)
{
    if (frame.isEmpty())
        return;
    const std::unique_ptr<BwImage> image = turnedForDisplay(decode(frame));
    // Live frames pass -1 coordinates and skip the colour management used for shots.
    if (image)
        m_preview->setImage(image->toQImage(), -1, -1, -1);
}

void DlgObjectControl::zoomChanged(int index)
{
    m_preview->setZoom(m_zoomList->itemData(index).toDouble());
}

void DlgObjectControl::setZoomValue(double zoom)
{
    // The zoom is floored to two decimals to match the item data, so 0.756 looks up 0.75; with no
    // exact match the list stays unchanged.
    const int index = m_zoomList->findData(std::floor(zoom * 100) / 100);
    if (index >= 0 && index != m_zoomList->currentIndex())
        m_zoomList->setCurrentIndex(index);
}

void DlgObjectControl::displayNormal()
{
    m_preview->setDisplayMode(BwCameraPreview::Normal);
}

void DlgObjectControl::displayHighlights()
{
    m_preview->setDisplayMode(BwCameraPreview::Highlights);
}

void DlgObjectControl::displayShadows()
{
    m_preview->setDisplayMode(BwCameraPreview::Shadows);
}

void DlgObjectControl::setDisplayMode(int mode)
{
    static const char *const icons[] = {":/images/displaymode_normal.png", ":/images/displaymode_highlights.png",
                                        ":/images/displaymode_shadows.png"};
    // Modes outside 0..2 leave the icon unchanged.
    if (mode >= 0 && mode <= 2)
        m_displayModeButton->setIcon(QIcon(QLatin1String(icons[mode])));
}

void DlgObjectControl::shootToRamClicked(int state)
{
    // Shooting to RAM forces renaming on and locks the box; unchecking unlocks it but leaves it
    // checked.
    if (state == Qt::Checked)
        m_renameFiles->setChecked(true);
    m_renameFiles->setEnabled(state != Qt::Checked);
    m_renameLabel->setEnabled(state != Qt::Checked);
}
