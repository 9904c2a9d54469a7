#pragma once

#include <QString>

class BwObjectProject;

// What the capture window needs of the main window that opened it.
class BwCaptureOwner
{
public:
    virtual ~BwCaptureOwner() = default;

    // The main window's current project.
    virtual BwObjectProject *captureProject() = 0;
    // True when the caller may go on: nothing unsaved, saved or discarded.
    virtual bool checkModifiedSave() = 0;
    virtual QString defaultProjectFilename() = 0;
    // A project opened later from a template goes to a new window.
    virtual void clearNewProjectFlag() = 0;
    virtual void updateLabels() = 0;
    virtual void resetOutputBoxes() = 0;
};
