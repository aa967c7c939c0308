// libFuzzer target: arbitrary bytes as the program's Durasum.uir, through
// everything LoadPanel does before it asks for a window (readPanelFile). Each
// input gives a panel that a window can be built from, or a refusal of one
// line; never a crash or hang.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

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
        const std::filesystem::path inMemory = "/dev/shm";
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory(inMemory, error)
                                               ? inMemory
                                               : std::filesystem::temp_directory_path();
        directory_ = base / ("resource_fuzz-" + std::to_string(std::random_device()()));
        if (!std::filesystem::create_directory(directory_, error)) fault("cannot make", directory_.string());
        path_ = directory_ / "Durasum.uir";
    }
    ~ResourceFile() {
        std::error_code error;
        std::filesystem::remove_all(directory_, error);
    }
    ResourceFile(const ResourceFile &) = delete;
    ResourceFile &operator=(const ResourceFile &) = delete;

    // The path as the layer takes it: UTF-8 on Windows.
    std::string write(const std::uint8_t *data, std::size_t size) const {
        std::ofstream file(path_, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
        if (!file) fault("cannot write", path_.string());
        const std::u8string utf8 = path_.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

  private:
    std::filesystem::path directory_;
    std::filesystem::path path_;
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
