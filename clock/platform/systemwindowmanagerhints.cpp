#include "clock/platform/systemwindowmanagerhints.h"

#include <QGuiApplication>
#include <QList>
#include <QWindow>

#ifdef HV_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#endif

namespace hv {

#ifdef HV_HAVE_XCB
namespace {

constexpr quint32 netWmStateRemove = 0;
constexpr quint32 netWmStateAdd = 1;
constexpr quint32 sourceApplication = 1;

template<typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms of the given names, XCB_ATOM_NONE for any the server does not answer.
template<size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t *connection, const std::array<QByteArrayView, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(names[i].size()), names[i].data());
    std::array<xcb_atom_t, N> atoms{};
    for (size_t i = 0; i < N; ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// A mapped window's states belong to the window manager: it is asked with a client message to
// the root window, as EWMH asks.
void askWindowManager(xcb_connection_t *connection, xcb_window_t window, quint32 action, xcb_atom_t netWmState,
                      xcb_atom_t first, xcb_atom_t second)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    const xcb_window_t root = geometry ? geometry->root : screen->root;

    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = netWmState;
    event.data.data32[0] = action;
    event.data.data32[1] = first;
    event.data.data32[2] = second;
    event.data.data32[3] = sourceApplication;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// A window not yet mapped carries the states it asks for in its own property, which the window
// manager reads when the window comes. Qt merges its own states into what it finds there.
void editProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmState,
                  std::initializer_list<xcb_atom_t> wanted, std::initializer_list<xcb_atom_t> unwanted = {})
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr),
        &std::free);
    QList<xcb_atom_t> atoms;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        atoms = QList<xcb_atom_t>(values, values + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
    }
    for (const xcb_atom_t atom : unwanted)
        atoms.removeAll(atom);
    for (const xcb_atom_t atom : wanted) {
        if (!atoms.contains(atom))
            atoms.append(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.constData());
    xcb_flush(connection);
}

} // namespace
#endif

// Qt's flag would do it too, but a window whose flag changed while it was hidden is made anew
// when it is shown again, and the window manager would place it anew.
void SystemWindowManagerHints::setStaysOnTop(QWindow &window, bool onTop)
{
#ifdef HV_HAVE_XCB
    if (xcb_connection_t *connection = x11Connection()) {
        const auto [netWmState, above, staysOnTop] = internAtoms<3>(
            connection, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP"});
        const auto id = xcb_window_t(window.winId());
        if (window.isVisible())
            askWindowManager(connection, id, onTop ? netWmStateAdd : netWmStateRemove, netWmState, above, staysOnTop);
        else if (onTop)
            editProperty(connection, id, netWmState, {above, staysOnTop});
        else
            editProperty(connection, id, netWmState, {}, {above, staysOnTop});
        return;
    }
#endif
    // Off X11 Qt's flag does it.
    window.setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void SystemWindowManagerHints::setStaysBelow(QWindow &window, bool below)
{
#ifdef HV_HAVE_XCB
    if (xcb_connection_t *connection = x11Connection()) {
        const auto [netWmState, belowState] = internAtoms<2>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_BELOW"});
        const auto id = xcb_window_t(window.winId());
        if (window.isVisible())
            askWindowManager(connection, id, below ? netWmStateAdd : netWmStateRemove, netWmState, belowState,
                             XCB_ATOM_NONE);
        else if (below)
            editProperty(connection, id, netWmState, {belowState});
        else
            editProperty(connection, id, netWmState, {}, {belowState});
        return;
    }
#endif
    window.setFlag(Qt::WindowStaysOnBottomHint, below);
}

void SystemWindowManagerHints::skipTaskbar(QWindow &window)
{
#ifdef HV_HAVE_XCB
    if (xcb_connection_t *connection = x11Connection()) {
        const auto [netWmState, skipTaskbar, skipPager] = internAtoms<3>(
            connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
        const auto id = xcb_window_t(window.winId());
        if (window.isVisible())
            askWindowManager(connection, id, netWmStateAdd, netWmState, skipTaskbar, skipPager);
        else
            editProperty(connection, id, netWmState, {skipTaskbar, skipPager});
    }
#else
    // A tool window has no taskbar button where there is no X11.
    Q_UNUSED(window);
#endif
}

void SystemWindowManagerHints::markAsNotice(QWindow &window)
{
#ifdef HV_HAVE_XCB
    // Qt asks for no minimise and no maximise through the Motif hints, which some window managers
    // (openbox) leave aside for the buttons; those give a torn-off toolbar a close button only.
    // The dialog type stays behind it for window managers that know no toolbars. Read when the
    // window is mapped: Qt writes the type anew whenever the window's flags change.
    if (xcb_connection_t *connection = x11Connection(); connection && !window.isVisible()) {
        const auto [windowType, toolbar, dialog] = internAtoms<3>(
            connection, {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_DIALOG"});
        const std::array<xcb_atom_t, 2> types{toolbar, dialog};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), windowType, XCB_ATOM_ATOM,
                            32, uint32_t(types.size()), types.data());
        xcb_flush(connection);
    }
#else
    Q_UNUSED(window);
#endif
}

std::optional<QPoint> SystemWindowManagerHints::placedAt(const QWindow &window)
{
#ifdef HV_HAVE_XCB
    if (xcb_connection_t *connection = x11Connection(); connection && window.handle()) {
        const auto id = xcb_window_t(window.winId());
        const XcbReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
        if (!geometry)
            return std::nullopt;
        const XcbReply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0),
                                            nullptr),
            &std::free);
        if (origin)
            return QPoint(origin->dst_x, origin->dst_y);
    }
#else
    Q_UNUSED(window);
#endif
    return std::nullopt;
}

} // namespace hv
