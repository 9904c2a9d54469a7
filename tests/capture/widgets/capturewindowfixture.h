#pragma once

#include "capture/widgets/bwcaptureowner.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "project/bwobjectproject.h"

#include <memory>

// A main window as the capture window sees it: one project, saving always
// allowed, label refreshes counted.
struct TestCaptureOwner : BwCaptureOwner
{
    BwObjectProject *captureProject() override { return project; }
    bool checkModifiedSave() override { return true; }
    QString defaultProjectFilename() override { return QString(); }
    void clearNewProjectFlag() override { cleared = true; }
    void updateLabels() override { ++labelUpdates; }
    void resetOutputBoxes() override {}

    BwObjectProject *project = nullptr;
    bool cleared = false;
    int labelUpdates = 0;
};

// A capture window on project; owner (when given) receives the owner's address.
inline DlgObjectControl *makeCaptureWindow(BwObjectProject *project, TestCaptureOwner **owner = nullptr)
{
    auto made = std::make_unique<TestCaptureOwner>();
    made->project = project;
    if (owner)
        *owner = made.get();
    return new DlgObjectControl(std::move(made));
}
