// Asks a window to close as a window manager would on a click of its close
// box: a WM_DELETE_WINDOW client message sent to the window itself. Works on
// a bare X server, where no window manager carries _NET_CLOSE_WINDOW.
//   close_request WINDOW_ID
// The id is as xwininfo and xdotool print it (decimal or 0x hex).
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

#include "x_atom.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_request WINDOW_ID\n");
        return 2;
    }
    char *end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0) {
        std::fprintf(stderr, "close_request: not a window id: %s\n", argv[1]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "close_request: cannot connect to the X display\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_generic_error_t *error = xcb_request_check(connection, sent);
    const int status = error == nullptr ? 0 : 1;
    if (error != nullptr) std::fprintf(stderr, "close_request: X error %d\n", error->error_code);
    std::free(error);
    xcb_disconnect(connection);
    return status;
}
