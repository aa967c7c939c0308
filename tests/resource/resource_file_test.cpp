// Reading resource files where every platform can go wrong: files that would
// block or never end, and nesting that would overflow a Windows thread's
// 1 MiB of stack. Built for Linux and for Windows (run under Wine).
#include <gtest/gtest.h>
#include <pthread.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "ui_platform/panel_file.h"
#include "ui_platform/panel_resource.h"
#include "ui_platform/ui_platform.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

// Only reading is tried here: no callback is bound, nothing is needed.
const UiCallback ProgramCallbacks[] = {{nullptr, nullptr, nullptr}};
const PanelNeeds ProgramPanelNeeds[] = {{0, nullptr, {}, {}, {}}};

namespace {

std::string repeated(const std::string &piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Runs `work` on a thread of its own with `bytes` of stack.
void onStackOf(std::size_t bytes, const std::function<void()> &work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void *job) -> void * {
        (*static_cast<const std::function<void()> *>(job))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()> *>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// Lines 1 to 4.
const std::string kPanelHead = "[panel.1]\ntitle = \"T\"\nwidth = 100\nheight = 50\n";

TEST(ResourceNesting, IsRefusedOnAOneMebibyteStack) {
    const std::string path = "panel.uir";
    const std::string deepest =
        "k" + repeated(".k", 15) + " = " + repeated("{k = ", 16) + "1" + repeated("}", 16) + "\n";
    const std::pair<std::string, std::string> deeper[] = {
        {"a" + repeated(".a", 50000) + " = 1\n", ":5:32: a key of more than 16 parts"},
        {"[a" + repeated(".a", 50000) + "]\n", ":5:33: a key of more than 16 parts"},
        {"a = " + repeated("[", 100000) + "\n", ":5:21: nested deeper than 16 arrays and tables"},
    };
    onStackOf(1024 * 1024, [&] {
        PanelResource panel{};
        std::string message;
        EXPECT_EQ(readPanelResource(kPanelHead + deepest, path, 1, panel, message),
                  ResourceStatus::malformed);
        EXPECT_EQ(message, path + ":5:1: unknown key \"k\"");
        for (const auto &[text, where] : deeper) {
            EXPECT_EQ(readPanelResource(kPanelHead + text, path, 1, panel, message),
                      ResourceStatus::malformed);
            EXPECT_EQ(message, path + where);
        }
    });
}

// A directory of the test's own.
class Scratch {
  public:
    Scratch()
        : path_(std::filesystem::temp_directory_path() /
                ("resource_file_test-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directory(path_);
    }
    ~Scratch() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    std::string file(const char *name) const {
        const std::u8string utf8 = (path_ / name).u8string();
        return std::string(utf8.begin(), utf8.end());
    }

  private:
    std::filesystem::path path_;
};

// Far past Windows' classic 260 characters, in Hangul: 3 bytes each in
// UTF-8, one UTF-16 unit each.
TEST(ResourceFile, LongKoreanPathIsRead) {
    const Scratch scratch;
    std::string path = scratch.file("");
    std::string folder;
    for (int i = 0; i < 80; ++i) folder += "\xED\x95\x9C";  // 한, 240 bytes: a name of at most 255
    for (int depth = 0; depth < 4; ++depth) {
        path += folder;
        ASSERT_TRUE(std::filesystem::create_directory(std::filesystem::u8path(path))) << path;
        path += "/";
    }
    path += "Durasum.uir";
    std::ofstream(std::filesystem::u8path(path), std::ios::binary) << kPanelHead;
    std::string text;
    std::string message;
    ASSERT_EQ(readResourceFile(path, text, message), ResourceStatus::ok) << message;
    EXPECT_EQ(text, kPanelHead);
}

// Each would block or never end, or is no file at all. `make` gives the
// path to read, made in `scratch`, or empty when it cannot be made.
struct NotRegularCase {
    const char *name;
    std::string (*make)(const Scratch &scratch);
    const char *why;  // after "PATH: cannot read: "
};

class NotRegularResource : public testing::TestWithParam<NotRegularCase> {};

TEST_P(NotRegularResource, IsRefusedAtOnce) {
    const Scratch scratch;
    const std::string path = GetParam().make(scratch);
    ASSERT_FALSE(path.empty());
    std::string text;
    std::string message;
    EXPECT_EQ(readResourceFile(path, text, message), ResourceStatus::missing);
    EXPECT_EQ(message, path + ": cannot read: " + GetParam().why);
}

std::string directory(const Scratch &scratch) {
    const std::string path = scratch.file("Durasum.uir");
    return std::filesystem::create_directory(std::filesystem::u8path(path)) ? path : std::string();
}

#ifdef _WIN32
const NotRegularCase kNotRegular[] = {
    {"DeviceNul", [](const Scratch &) { return std::string("NUL"); }, "not a regular file"},
    {"DeviceNulInAFolder", [](const Scratch &scratch) { return scratch.file("NUL"); }, "not a regular file"},
    {"Directory", directory, "not a regular file"},
};
#else
std::string linkTo(const Scratch &scratch, const char *target) {
    const std::string path = scratch.file("Durasum.uir");
    return symlink(target, path.c_str()) == 0 ? path : std::string();
}

const NotRegularCase kNotRegular[] = {
    {"FifoWithoutWriter",
     [](const Scratch &scratch) {
         const std::string path = scratch.file("Durasum.uir");
         return mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
     },
     "not a regular file"},
    {"LinkToDevZero", [](const Scratch &scratch) { return linkTo(scratch, "/dev/zero"); },
     "not a regular file"},
    {"LinkToDevNull", [](const Scratch &scratch) { return linkTo(scratch, "/dev/null"); },
     "not a regular file"},
    {"Directory", directory, "not a regular file"},
};
#endif

INSTANTIATE_TEST_SUITE_P(Each, NotRegularResource, testing::ValuesIn(kNotRegular),
                         [](const testing::TestParamInfo<NotRegularCase> &info) { return info.param.name; });

}  // namespace
