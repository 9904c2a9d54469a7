/*
 * Starts a private X server and window manager as child processes for GUI tests, and reads or
 * fakes window placement through the application's own xcb connection. start() spawns the server
 * and takes its display number from a pipe. It then spawns the window manager on that display and
 * polls over a connection of its own until the manager holds the screen; an empty string means
 * success, any other text says what failed. placement() and reportGeometry() do nothing without a
 * native X11 window. The destructor stops the window manager before the server.
 */
#include "xsession.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Only a guard against a hung server or window manager: either normally
// answers in well under a second.
constexpr auto startLimit = std::chrono::minutes(2);

// Runs program with arguments, its output discarded; the child ends with
// this process. 0 when it cannot be started.
pid_t spawn(const QString &program, const std::vector<QByteArray> &arguments, const QByteArray &display = {})
{
    // argv holds pointers into path and arguments, which must outlive the execv call.
    const QByteArray path = program.toLocal8Bit();
    std::vector<char *> argv{const_cast<char *>(path.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    // The parent returns the child's pid, or 0 when fork fails; only the child runs past this
    // test.
    const pid_t pid = fork();
    if (pid != 0)
        return pid < 0 ? 0 : pid;
    // The kernel sends SIGTERM to the child when its parent dies, so a crashed test leaves no
    // server or window manager behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // DISPLAY is set only in the child, leaving the test process's own environment unchanged.
    if (!display.isEmpty())
        setenv("DISPLAY", display.constData(), 1);
    execv(path.constData(), argv.data());
    // Reached only when execv fails; _exit rather than exit keeps the forked copy from running the
    // parent's atexit handlers or flushing its stdio buffers.
    _exit(127);
}

void stop(pid_t &pid)
{
    // pid is zeroed after each stop, so a second call, as from the destructor, does nothing.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

bool exited(pid_t pid)
{
    // WNOHANG returns at once; a match means the child ended and has been reaped, so the caller
    // must not wait on that pid again.
    return waitpid(pid, nullptr, WNOHANG) == pid;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

// The window manager owns the screen's selection and has announced itself
// on the root window.
bool managed(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t selection, xcb_atom_t check)
{
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
    free(owner);
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool announced = property && xcb_get_property_value_length(property) == 4;
    free(property);
    return owned && announced;
}

// The application's own connection when the window has a native one.
xcb_connection_t *connectionOf(const QWindow *window)
{
    // Null when the application is not on the X11 platform or the window has no native handle yet.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && window && window->handle() ? x11->connection() : nullptr;
}

} // namespace

XSession::~XSession()
{
    stop(m_windowManager);
    stop(m_server);
}

QString XSession::start()
{
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString windowManager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (server.isEmpty() || windowManager.isEmpty())
        return QStringLiteral("needs Xvfb and openbox (scripts/install-deps test installs them)");

    // The server writes its display number to the pipe once it accepts clients.
    int ready[2];
    if (pipe(ready) != 0)
        return QStringLiteral("no pipe for Xvfb");
    // -displayfd makes the server choose a free display and write its number and a newline to the
    // write end, which the child inherits across exec.
    m_server = spawn(server, {"-displayfd", QByteArray::number(ready[1]), "-screen", "0", "1280x1024x24",
                              "-nolisten", "tcp"});
    // The parent drops its write end, so if the server dies the pipe reaches end of file and the
    // read loop stops instead of waiting.
    close(ready[1]);
    QByteArray number;
    pollfd wait{ready[0], POLLIN, 0};
    // Each character may take up to the whole start limit; the loop also ends on timeout, error or
    // newline, so the text "1\n" gives the display ":1".
    while (m_server && poll(&wait, 1, int(std::chrono::milliseconds(startLimit).count())) > 0) {
        char c;
        if (read(ready[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(ready[0]);
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not start");
    m_display = ':' + number;

    m_windowManager = spawn(windowManager, {"--sm-disable"}, m_display);
    if (!m_windowManager)
        return QStringLiteral("openbox could not be started");
    return waitForWindowManager();
}

QString XSession::waitForWindowManager()
{
    int screenNumber = 0;
    // xcb_connect returns a connection object even on failure, so it is disconnected on that path
    // too; screenNumber comes from the display name.
    xcb_connection_t *connection = xcb_connect(m_display.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return QStringLiteral("no connection to Xvfb on %1").arg(QString::fromLatin1(m_display));
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t selection = atom(connection, QByteArray("WM_S" + QByteArray::number(screenNumber)).constData());
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    // The window manager's announcement and properties come as events on the root.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    QString problem;
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (!managed(connection, root, selection, check)) {
        if (exited(m_windowManager)) {
            m_windowManager = 0;
            problem = QStringLiteral("openbox ended at its start");
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            problem = QStringLiteral("openbox did not manage the screen");
            break;
        }
        // Events only wake the poll below; their contents are discarded and the state is queried
        // afresh each round.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
        pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
        // Waking after at most a second keeps the exit and deadline checks running while no event
        // arrives.
        poll(&events, 1, 1000);
    }
    xcb_disconnect(connection);
    return problem;
}

XSession::Placement XSession::placement(const QWindow *window)
{
    Placement seen;
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return seen;
    const xcb_window_t id = xcb_window_t(window->winId());
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    seen.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry)
        return seen;
    const xcb_window_t root = geometry->root;
    xcb_translate_coordinates_reply_t *origin =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    // The geometry's own x and y are relative to the parent, which may be a frame, so the origin
    // is translated to root coordinates.
    if (origin)
        seen.window = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    free(origin);
    free(geometry);

    // The frame is the window's ancestor just below the root.
    xcb_window_t top = id;
    // Climbs parents until the next one is the root; a failed query is treated as reaching the
    // root, so the loop stops there too.
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr);
        const xcb_window_t parent = tree ? tree->parent : root;
        free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        top = parent;
    }
    // A window the manager did not reparent is its own top, so framed stays false.
    seen.framed = top != id;
    xcb_get_geometry_reply_t *frame = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr);
    // Width and height exclude the border, added on both sides: 200 by 100 with border 1 gives 202
    // by 102.
    if (frame)
        seen.frame = QRect(frame->x, frame->y, frame->width + 2 * frame->border_width,
                           frame->height + 2 * frame->border_width);
    free(frame);
    return seen;
}

void XSession::reportGeometry(const QWindow *window, const QRect &geometry)
{
    xcb_connection_t *connection = connectionOf(window);
    if (!connection)
        return;
    // A synthetic ConfigureNotify addressed to the window itself, as a window manager sends after
    // a move; the geometry passed in is taken as root coordinates.
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = event.window = xcb_window_t(window->winId());
    event.x = int16_t(geometry.x());
    event.y = int16_t(geometry.y());
    event.width = uint16_t(geometry.width());
    event.height = uint16_t(geometry.height());
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}
