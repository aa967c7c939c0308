// Counts the bells that the X server rings, as it reports them to clients
// that ask for XKB's bell notices: any client's Bell request, whatever its
// window. Prints "listening" once the server sends the notices, then counts
// until SIGTERM or SIGINT, and prints the count. Before it counts the last
// time it waits for the server to answer a request of its own, so every bell
// that the server rang before the signal is counted.
//   bell_count
#include <poll.h>
#include <xcb/xcb.h>
// The XKB header names a member "explicit", a word that C++ keeps: it is
// renamed while the header is read.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Bell notices read so far; the other events are dropped.
int count_bells(xcb_connection_t *connection, std::uint8_t xkb_event) {
    int bells = 0;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        // The XKB events share one code; the second byte says which.
        const auto *xkb = reinterpret_cast<const xcb_xkb_bell_notify_event_t *>(event);
        if ((event->response_type & 0x7f) == xkb_event && xkb->xkbType == XCB_XKB_BELL_NOTIFY) ++bells;
        std::free(event);
    }
    return bells;
}

// Whether the server sends this client its bell notices from now on.
bool listen_for_bells(xcb_connection_t *connection) {
    xcb_xkb_use_extension_reply_t *use =
        xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr);
    const bool supported = use != nullptr && use->supported != 0;
    std::free(use);
    if (!supported) return false;
    xcb_generic_error_t *error = xcb_request_check(
        connection,
        xcb_xkb_select_events_checked(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0,
                                      XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, nullptr));
    const bool selected = error == nullptr;
    std::free(error);
    return selected;
}

// A round trip: whatever the server sent before its answer is queued then.
void sync_with_server(xcb_connection_t *connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main(int argc, char **) {
    if (argc != 1) {
        std::fprintf(stderr, "usage: bell_count\n");
        return 2;
    }
    // Held back but for the wait, so that a signal between two waits is
    // seen by the next one instead of being lost.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    sigset_t waiting;
    sigprocmask(SIG_BLOCK, &stopping, &waiting);
    // Caught, the signal ends the wait; left to its default it would end the
    // program before the count is printed.
    struct sigaction noted {};
    noted.sa_handler = [](int) {};
    sigaction(SIGTERM, &noted, nullptr);
    sigaction(SIGINT, &noted, nullptr);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "bell_count: cannot connect to the X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (xkb == nullptr || xkb->present == 0 || !listen_for_bells(connection)) {
        std::fprintf(stderr, "bell_count: the X server reports no bells (no XKB)\n");
        xcb_disconnect(connection);
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);

    int bells = 0;
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        bells += count_bells(connection, xkb->first_event);
        if (xcb_connection_has_error(connection) != 0) {
            std::fprintf(stderr, "bell_count: the X display closed the connection\n");
            return 1;
        }
        if (ppoll(&server, 1, nullptr, &waiting) >= 0) continue;
        if (errno == EINTR) break;
        std::perror("bell_count");
        return 1;
    }
    sync_with_server(connection);
    bells += count_bells(connection, xkb->first_event);
    std::printf("%d\n", bells);
    xcb_disconnect(connection);
    return 0;
}
