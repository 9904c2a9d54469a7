#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QWindow>

#include <sys/types.h>

// A real X server (Xvfb) on a free display with a window manager (openbox)
// managing it, for the tests that need what a window manager does to a
// window. Started before the application object; stopped on destruction.
class XSession
{
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // Starts the server and the window manager and waits until the window
    // manager manages the screen. Empty when both run, else why not.
    QString start();
    // The display name, such as ":3".
    QByteArray display() const { return m_display; }

    // What the X server holds of a window of this application, asked of it
    // directly: whether it is mapped and the window manager framed it, its
    // place and size on the screen, and its frame's.
    struct Placement
    {
        bool viewable = false;
        bool framed = false;
        QRect window;
        QRect frame;
    };
    static Placement placement(const QWindow *window);
    // Sends the window a report of the place and size given, in screen
    // coordinates, as a window manager does (a synthetic ConfigureNotify).
    static void reportGeometry(const QWindow *window, const QRect &geometry);

private:
    QString waitForWindowManager();

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    QByteArray m_display;
};
