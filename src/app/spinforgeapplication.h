#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>

class ObjectMainWindow;

// The application object: keeps the open main windows and decides which
// window a file is opened in.
class SpinforgeApplication : public QApplication
{
    Q_OBJECT

public:
    SpinforgeApplication(int &argc, char **argv);

public slots:
    // The window that shows filename (a new project when empty), created when needed.
    ObjectMainWindow *newObjectWindow(const QString &filename = QString(), bool show = true,
                                      bool asTemplate = false);

protected slots:
    void removeWindow(QObject *window);

private:
    QList<QObject *> m_windows;
};

// The one application object; null before it exists.
extern SpinforgeApplication *globalApp;
