/*
 * Finds the ICC profile for the screen, taking the X11 root window's "_ICC_PROFILE" property first
 * and the image engine's profile otherwise. x11Profile returns an empty array on any failure, and
 * screenIccProfile treats empty as "no profile".
 */
#include "imageprocessing/screenprofile.h"

#include "image/bwimage.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

QByteArray x11Profile()
{
    // qApp can be null before the application exists, and the X11 interface is null on other
    // platforms, so both cases end in an empty result.
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return QByteArray();
    static const char name[] = "_ICC_PROFILE";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return QByteArray();
    QByteArray profile;
    if (atom->atom != XCB_ATOM_NONE) {
        // Only the first root of the setup is read, whichever screen shows the widget.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // At most 16 MiB, in 32-bit units.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_ANY, 0, 4 << 20),
            nullptr);
        if (reply) {
            const int length = xcb_get_property_value_length(reply);
            // Only 8-bit data counts as profile bytes; any other format or an empty value leaves
            // the result empty.
            if (reply->format == 8 && length > 0)
                profile = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
            // xcb replies are malloc'ed, so they are released with free.
            std::free(reply);
        }
    }
    std::free(atom);
    return profile;
}

} // namespace

QByteArray screenIccProfile(QWidget *widget)
{
    const QByteArray profile = x11Profile();
    return profile.isEmpty() ? BwImage::getScreenIccProfile(widget) : profile;
}
