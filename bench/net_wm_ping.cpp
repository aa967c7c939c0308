// net_wm_ping WINDOW_ID SECONDS: how soon a window answers the window
// manager's _NET_WM_PING, by which desktops tell a window that is not
// responding. For SECONDS, pings the window every 100 ms (the next once the
// last is answered) and prints how many were answered, the mean and the
// longest answer, and how long the last one waited unanswered, if it did.
// The id is as xwininfo and xdotool print it (decimal or 0x hex).
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "x_atom.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Pinged {
    xcb_connection_t *connection;
    xcb_window_t window;
    xcb_atom_t protocols;
    xcb_atom_t ping;
};

void send(const Pinged &to, std::uint32_t stamp) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = to.window;
    message.type = to.protocols;
    message.data.data32[0] = to.ping;
    message.data.data32[1] = stamp;
    message.data.data32[2] = to.window;
    xcb_send_event(to.connection, 0, to.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(to.connection);
}

// The answer comes to the root window, as to the window manager.
bool answered(const Pinged &to, std::uint32_t stamp, Clock::time_point until) {
    while (Clock::now() < until) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(to.connection)) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            const bool answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                message->type == to.protocols && message->data.data32[0] == to.ping &&
                                message->data.data32[1] == stamp;
            std::free(event);
            if (answer) return true;
        }
        if (xcb_connection_has_error(to.connection) != 0) return false;
        pollfd wait{xcb_get_file_descriptor(to.connection), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        poll(&wait, 1, static_cast<int>(std::max<long long>(left, 0) + 1));
    }
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: net_wm_ping WINDOW_ID SECONDS\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<long>(std::atof(argv[2]) * 1000));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "net_wm_ping: cannot connect to the X display\n");
        return 1;
    }
    // Answers are sent to the root with the structure-notify mask.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const Pinged to{connection, window, atom(connection, "WM_PROTOCOLS"), atom(connection, "_NET_WM_PING")};
    int answers = 0;
    double sum = 0;
    double longest = 0;
    double unanswered = 0;
    for (std::uint32_t stamp = 1; Clock::now() < until; ++stamp) {
        const Clock::time_point sent = Clock::now();
        send(to, stamp);
        if (!answered(to, stamp, until)) {
            unanswered = milliseconds(Clock::now() - sent);
            break;
        }
        const double took = milliseconds(Clock::now() - sent);
        ++answers;
        sum += took;
        longest = std::max(longest, took);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::printf("%d answered, mean %.1f ms, longest %.1f ms, last unanswered for %.1f ms\n", answers,
                answers > 0 ? sum / answers : 0.0, longest, unanswered);
    xcb_disconnect(connection);
    return 0;
}
