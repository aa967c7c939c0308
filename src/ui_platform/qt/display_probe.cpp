#include "ui_platform/qt/display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cmath>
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

// An X server resets when its last client leaves, and closes every
// connection made while it does; Qt aborts when its own is closed so. The
// probe's connection is therefore kept until Qt has made its own: while it is
// open this program is a client, and the server cannot reset under Qt.
xcb_connection_t *heldConnection = nullptr;

// A connection that has answered a request, so that it was not made in a
// reset (which would have closed it).
bool answers(xcb_connection_t *connection) {
    if (xcb_connection_has_error(connection) != 0) return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    std::free(reply);
    return reply != nullptr;
}

// A connection caught in a reset is tried again: the server answers again
// once it has reset.
std::string xProblem(const std::string &display) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(display.c_str(), &screen);
        if (xcb_connection_has_error(connection) == XCB_CONN_CLOSED_INVALID_SCREEN) {
            xcb_disconnect(connection);
            return "X display \"" + display + "\" has no screen " + std::to_string(screen);
        }
        if (answers(connection)) {
            heldConnection = connection;
            return {};
        }
        xcb_disconnect(connection);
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
    if (heldConnection != nullptr) xcb_disconnect(heldConnection);
    heldConnection = nullptr;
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
