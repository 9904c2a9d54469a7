#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>

class ObjectMainWindow;
class QMenuBar;

// The application object: keeps the open main windows, decides which window
// a file is opened in and offers the window-less New, Open and Settings.
class SpinforgeApplication : public QApplication
{
    Q_OBJECT

public:
    SpinforgeApplication(int &argc, char **argv);
    ~SpinforgeApplication() override;

    bool event(QEvent *event) override;
    // Handles every event without the write guard of an export that
    // processes events while it runs: a save in another window is not the
    // export's write.
    bool notify(QObject *receiver, QEvent *event) override;

    // The menu bar without window; built once by buildMenuBar(). Where the
    // desktop shows no menu bar of the application's own, it is shown as a
    // small window of its own while no main window is open and the program
    // keeps running without one; closing it ends the program.
    void buildMenuBar();
    QMenuBar *windowlessMenuBar() const { return m_menuBar; }

    // The open main windows in the order they were opened, and the first
    // one (null when it is gone).
    QList<QObject *> windows() const { return m_windows; }
    ObjectMainWindow *mainWindow() const { return m_mainWindow; }

protected slots:
    void removeWindow(QObject *window);

public slots:
    // The window that shows filename (a new project when empty). A window
    // that shows its untouched new project is filled rather than a new one
    // made: asking (the window whose menu was used), else the first window,
    // else a window that a file which did not open left so.
    ObjectMainWindow *newObjectWindow(const QString &filename = QString(), bool show = true,
                                      bool asTemplate = false, ObjectMainWindow *asking = nullptr);
    void clearMainWindow();
    void openSettings();
    void openFile();
    // Closes every main window (each may ask to save; a cancel stops here),
    // then the tool windows, and quits once every window is closed.
    void quitAll();
    // The last window was closed: the program ends unless "Quit with last
    // window closed" is off.
    void quitAfterLastWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool quitWithLastWindow();
    void showWindowlessMenuBar(bool show);
    // Opens a file the desktop handed over as if chosen in Open.
    void openRequestedFile(const QString &file);
    ObjectMainWindow *reusableWindow(ObjectMainWindow *asking) const;

    QList<QObject *> m_windows;
    QPointer<ObjectMainWindow> m_mainWindow;
    // Windows made for a file that did not open.
    QList<QPointer<ObjectMainWindow>> m_leftEmpty;
    QMenuBar *m_menuBar = nullptr;
    // Set while quitAll() closes the windows.
    bool m_quitting = false;
};

// The one application object; null before it exists.
extern SpinforgeApplication *globalApp;
