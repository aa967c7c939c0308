#include "ui_platform/qt/display_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

std::string environment(const char *name) {
    const char *value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The value of Qt's option `name` ("-name value", or "--name value") in
// `argv`, the last one given winning; `fallback` when there is none.
std::string option(char **argv, std::string_view name, std::string fallback) {
    for (char **arg = argv; arg != nullptr && *arg != nullptr && arg[1] != nullptr; ++arg) {
        std::string_view given = *arg;
        if (given.rfind("--", 0) == 0) given.remove_prefix(1);
        if (given.size() == name.size() + 1 && given[0] == '-' && given.substr(1) == name) fallback = arg[1];
    }
    return fallback;
}

// QT_SCALE_FACTOR read as Qt reads it; a scale of 0 or less would draw the
// window with no size at all.
std::string scaleProblem() {
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double scale = given.toDouble(&isNumber);
    if (!isNumber || (scale > 0 && std::isfinite(scale))) return {};
    return "QT_SCALE_FACTOR is " + given.toStdString() + ", and a scale must be a number above 0";
}

// How long an X server has to answer the probe. A live one answers within
// milliseconds even on a loaded machine; one that accepts the connection and
// never answers (stopped, or not an X server at all) would otherwise keep
// the start waiting for good.
constexpr int kAnswerMilliseconds = 5000;

// The probe connects from a child process: xcb_connect waits for the
// server's answer without a bound, and a child that waits too long can be
// ended, where a thread could only be left waiting. The child says on
// `verdict` what it found, one byte, and a child whose server answered stays
// connected until the parent closes its end: an X server resets when its
// last client leaves, closing every connection made while it does, and Qt
// aborts when its own is closed so. While the child is connected, this
// program has a client on the server and it cannot reset under Qt.
enum Verdict : char { kAnswered = 'y', kNoScreen = 's', kRefused = 'n' };

pid_t heldChild = -1;
int heldSocket = -1;

// A connection that has answered a request, so that it was not made in a
// reset (which would have closed it).
bool answers(xcb_connection_t *connection) {
    if (xcb_connection_has_error(connection) != 0) return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    std::free(reply);
    return reply != nullptr;
}

// The screen that `display` names, as xcb reads it.
std::string screenOf(const std::string &display) {
    char *host = nullptr;
    int number = 0;
    int screen = 0;
    xcb_parse_display(display.c_str(), &host, &number, &screen);
    std::free(host);
    return std::to_string(screen);
}

[[noreturn]] void probeInChild(const std::string &display, int verdict) {
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(display.c_str(), &screen);
    char found = kRefused;
    if (xcb_connection_has_error(connection) == XCB_CONN_CLOSED_INVALID_SCREEN) {
        found = kNoScreen;
    } else if (answers(connection)) {
        found = kAnswered;
    }
    if (write(verdict, &found, 1) == 1 && found == kAnswered) {
        char ignored = 0;
        while (read(verdict, &ignored, 1) < 0 && errno == EINTR) {
        }
    }
    // The kernel closes the connection; nothing of the parent's is run.
    _exit(0);
}

void endChild(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The child's verdict, or 0 when none came by `deadline` (the child is then
// ended).
char awaitVerdict(pid_t child, int socket, std::chrono::steady_clock::time_point deadline) {
    char found = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wanted{socket, POLLIN, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready > 0 && read(socket, &found, 1) == 1) return found;
        break;
    }
    kill(child, SIGKILL);
    return 0;
}

// A connection caught in a reset is tried again: the server answers again
// once it has reset.
std::string xProblem(const std::string &display) {
    constexpr int kAttempts = 3;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMilliseconds);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            return std::string("cannot ask X display \"") + display + "\": " + std::strerror(errno);
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            probeInChild(display, ends[1]);
        }
        const int error = errno;
        close(ends[1]);
        if (child < 0) {
            close(ends[0]);
            return std::string("cannot ask X display \"") + display +
                   "\": no process to ask it from: " + std::strerror(error);
        }
        const char found = awaitVerdict(child, ends[0], deadline);
        if (found == kAnswered) {
            heldChild = child;
            heldSocket = ends[0];
            return {};
        }
        close(ends[0]);
        endChild(child);
        if (found == 0) {
            return "X display \"" + display + "\" did not answer within " +
                   std::to_string(kAnswerMilliseconds / 1000) + " seconds";
        }
        if (found == kNoScreen) return "X display \"" + display + "\" has no screen " + screenOf(display);
    }
    return "cannot connect to X display \"" + display + "\"";
}

bool qtHasWaylandPlugin() {
    for (const QString &directory : QCoreApplication::libraryPaths()) {
        const QStringList plugins = QDir(directory + "/platforms").entryList({"libqwayland*"}, QDir::Files);
        if (!plugins.isEmpty()) return true;
    }
    return false;
}

// The compositor's socket: WAYLAND_DISPLAY itself when it is a path, else a
// name in XDG_RUNTIME_DIR.
std::string waylandSocketProblem(const std::string &display) {
    const std::string path = display[0] == '/' ? display : environment("XDG_RUNTIME_DIR") + "/" + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return "the Wayland socket path is too long: " + path;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    const int error = errno;
    if (fd >= 0) close(fd);
    if (connected) return {};
    return "cannot connect to Wayland display \"" + display + "\": " + std::strerror(error);
}

std::string waylandProblem(const std::string &display) {
    if (!qtHasWaylandPlugin()) return "DISPLAY is not set, and Qt's wayland platform plugin is not installed";
    std::string problem = waylandSocketProblem(display);
    if (problem.empty()) qputenv("QT_QPA_PLATFORM", "wayland");
    return problem;
}

}  // namespace

void releaseDisplayProbe() {
    if (heldChild < 0) return;
    close(heldSocket);
    endChild(heldChild);
    heldChild = -1;
    heldSocket = -1;
}

std::string requestedPlatform(char **argv) {
    const std::string platform = option(argv, "platform", environment("QT_QPA_PLATFORM"));
    return platform.substr(0, platform.find_first_of(";:"));
}

std::string displayProblem(char **argv) {
    std::string scale = scaleProblem();
    if (!scale.empty()) return scale;
    const std::string platform = requestedPlatform(argv);
    if (!platform.empty() && platform != "xcb") return {};
    const std::string display = option(argv, "display", environment("DISPLAY"));
    if (!display.empty()) return xProblem(display);
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (platform.empty() && !wayland.empty()) return waylandProblem(wayland);
    return "DISPLAY is not set";
}
