/*
 * Opens the application's single capture window and keeps its project name current. On first use
 * openCaptureWindow creates it with a MainWindowCaptureOwner, which forwards project, save and
 * label requests to the given main window, and routes its user-data request to that window. Every
 * call then shows, raises and activates it.
 */
#include "app/capturewindowopener.h"

#include "app/objectmainwindow.h"
#include "capture/widgets/bwcaptureowner.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "project/bwobjectproject.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// The capture window's view of the main window that opened it.
class MainWindowCaptureOwner : public BwCaptureOwner
{
public:
    explicit MainWindowCaptureOwner(ObjectMainWindow *window) : m_window(window) {}

    BwObjectProject *captureProject() override { return m_window ? m_window->project : nullptr; }
    bool checkModifiedSave() override { return m_window && m_window->checkModifiedSave(); }
    QString defaultProjectFilename() override { return m_window ? m_window->defaultProjectFilename() : QString(); }
    void clearNewProjectFlag() override
    {
        if (m_window)
            m_window->untouchedNewProject = false;
    }
    void updateLabels() override
    {
        if (m_window)
            m_window->updateLabels();
    }
    void resetOutputBoxes() override
    {
        if (m_window)
            m_window->resetOutputBoxes();
    }

private:
    // Guarded pointer: once the main window is destroyed, every forward returns null, false or an
    // empty name, or does nothing.
    QPointer<ObjectMainWindow> m_window;
};

} // namespace

void openCaptureWindow(ObjectMainWindow *window)
{
    if (!dlgObjectControl) {
        dlgObjectControl = new DlgObjectControl(std::make_unique<MainWindowCaptureOwner>(window), window);
        QObject::connect(dlgObjectControl, &DlgObjectControl::editUserData, window, &ObjectMainWindow::openUserdata);
        updateCaptureWindowProjectName(window);
    }
    dlgObjectControl->show();
    dlgObjectControl->raise();
    dlgObjectControl->activateWindow();
}

void updateCaptureWindowProjectName(ObjectMainWindow *window)
{
    // The capture window is given only the file name without its folder, and only while it works
    // on this main window's project.
    if (dlgObjectControl && dlgObjectControl->project() == window->project)
        dlgObjectControl->setProjectFilename(QFileInfo(window->project->fileName).fileName());
}
