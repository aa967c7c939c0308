#include "ui_platform/qt/display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

std::string environment(const char *name) {
    const char *value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The first platform Qt would try: "-platform name" (or "--platform") wins
// over QT_QPA_PLATFORM; either may be a list ("wayland;xcb") and a name may
// carry options ("xcb:option").
std::string requestedPlatform(char **argv) {
    std::string platform = environment("QT_QPA_PLATFORM");
    for (char **arg = argv; arg != nullptr && *arg != nullptr && arg[1] != nullptr; ++arg) {
        const std::string_view name = *arg;
        if (name == "-platform" || name == "--platform") platform = arg[1];
    }
    return platform.substr(0, platform.find_first_of(";:"));
}

std::string xProblem(const std::string &display) {
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0) return {};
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

std::string displayProblem(char **argv) {
    const std::string platform = requestedPlatform(argv);
    if (!platform.empty() && platform != "xcb") return {};
    const std::string display = environment("DISPLAY");
    if (!display.empty()) return xProblem(display);
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (platform.empty() && !wayland.empty()) return waylandProblem(wayland);
    return "DISPLAY is not set";
}
