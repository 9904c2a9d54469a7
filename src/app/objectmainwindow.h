#pragma once

#include <QMainWindow>

class BwObjectProject;

// The window of one open project; owns the project for its whole life.
class ObjectMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    ObjectMainWindow();

    bool isModified();
    // Opens a project file into this window; asTemplate leaves it without file name.
    void loadFile(const QString &fileName, bool asTemplate);

    BwObjectProject *project = nullptr;
    // True while the window shows a new project no opened file has replaced.
    bool untouchedNewProject = true;
};
