// libFuzzer target: arbitrary bytes as the program's Durasum.uir, through
// everything LoadPanel does before it asks for a window (readPanelFile). Each
// input gives a panel that a window can be built from, or a refusal of one
// line; never a crash or hang.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui_platform/panel_file.h"
#include "ui_platform/ui_platform.h"

namespace {

int panelEvent(int, int, void *, std::intptr_t, int) { return 0; }
int controlEvent(int, int, int, void *, int, int) { return 0; }

}  // namespace

// The program's names, so that its own resource binds.
const UiCallback ProgramCallbacks[] = {
    {"PanelCB", panelEvent, nullptr},
    {"cmdSetBrowse", nullptr, controlEvent},
    {"cmdCalcTime", nullptr, controlEvent},
    {"cmdResetResult", nullptr, controlEvent},
    {nullptr, nullptr, nullptr},
};

namespace {

[[noreturn]] void fault(const char *what, const std::string &detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// A Durasum.uir of the process's own, rewritten for every input.
class ResourceFile {
  public:
    ResourceFile() {
        // In memory where the system has it: rewriting a file on disk for
        // every input costs more than reading it.
        char inMemory[] = "/dev/shm/resource_fuzz-XXXXXX";
        char onDisk[] = "/tmp/resource_fuzz-XXXXXX";
        const char *directory = mkdtemp(inMemory);
        if (directory == nullptr) directory = mkdtemp(onDisk);
        if (directory == nullptr) fault("mkdtemp", std::strerror(errno));
        directory_ = directory;
        path_ = directory_ + "/Durasum.uir";
        fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd_ < 0) fault("open", std::strerror(errno));
    }
    ~ResourceFile() {
        close(fd_);
        unlink(path_.c_str());
        rmdir(directory_.c_str());
    }
    ResourceFile(const ResourceFile &) = delete;
    ResourceFile &operator=(const ResourceFile &) = delete;

    const std::string &write(const std::uint8_t *data, std::size_t size) const {
        if (ftruncate(fd_, 0) != 0) fault("ftruncate", std::strerror(errno));
        std::size_t done = 0;
        while (done < size) {
            const ssize_t wrote = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (wrote <= 0) fault("pwrite", std::strerror(errno));
            done += static_cast<std::size_t>(wrote);
        }
        return path_;
    }

  private:
    std::string directory_;
    std::string path_;
    int fd_ = -1;
};

void expectOneLine(const std::string &message) {
    if (message.empty()) fault("refused without a message", "");
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            fault("message of more than one line or with a control character", message);
    }
}

template <std::size_t N>
void expectTerminated(const char (&text)[N], const char *what) {
    if (std::memchr(text, '\0', N) == nullptr) fault("unterminated", what);
}

// What a backend relies on when it builds the window.
void expectBuildable(const PanelResource &panel) {
    expectTerminated(panel.title, "title");
    expectTerminated(panel.callback, "panel callback");
    if (panel.width < 1 || panel.width > kMaxPanelWidth || panel.height < 1 ||
        panel.height > kMaxPanelHeight) {
        fault("panel size", std::to_string(panel.width) + "x" + std::to_string(panel.height));
    }
    if (panel.controlCount > kMaxControls) fault("control count", std::to_string(panel.controlCount));
    for (std::size_t i = 0; i < panel.controlCount; ++i) {
        const ControlResource &control = panel.controls[i];
        expectTerminated(control.caption, "caption");
        expectTerminated(control.callback, "control callback");
        if (control.left < 0 || control.top < 0 || control.width < 1 || control.height < 1 ||
            control.left + control.width > panel.width || control.top + control.height > panel.height) {
            fault("control outside its panel", std::to_string(control.id));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const ResourceFile file;
    PanelResource panel;
    BoundCallbacks callbacks;
    std::string message;
    if (readPanelFile(file.write(data, size), 1, panel, callbacks, message) < 0) {
        expectOneLine(message);
    } else {
        expectBuildable(panel);
    }
    return 0;
}
