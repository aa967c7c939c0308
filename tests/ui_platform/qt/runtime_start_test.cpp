// Starting without a display: the program is told why in one line, and
// nothing else works until the run-time has started. Qt is never started in
// this executable, so each case starts from nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ui_platform/ui_platform.h"

namespace {

// Sets or unsets variables for one test and puts them back afterwards.
class Environment {
  public:
    ~Environment() {
        for (const auto &[name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void set(const std::string &name, const std::optional<std::string> &value) {
        const char *old = std::getenv(name.c_str());
        saved_.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct NoDisplayCase {
    const char *name;
    std::optional<std::string> platform, display, wayland;
    std::vector<std::string> arguments;
    std::string reason;  // empty: any reason
};

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, StartFailsWithOneLineSayingWhy) {
    const NoDisplayCase &start = GetParam();
    Environment environment;
    environment.set("QT_QPA_PLATFORM", start.platform);
    environment.set("DISPLAY", start.display);
    environment.set("WAYLAND_DISPLAY", start.wayland);
    std::vector<char *> argv;
    for (const std::string &argument : start.arguments) argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    const int started = InitCVIRTEEx(nullptr, argv.data(), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, 0);
    const std::string prefix = "durasum: cannot open a display: ";
    if (start.reason.empty()) {
        EXPECT_EQ(said.rfind(prefix, 0), 0u) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    } else {
        EXPECT_EQ(said, prefix + start.reason + "\n");
    }
}

const NoDisplayCase kNoDisplay[] = {
    {"NothingSet", std::nullopt, std::nullopt, std::nullopt, {"durasum"}, "DISPLAY is not set"},
    {"EmptyDisplay", std::nullopt, "", std::nullopt, {"durasum"}, "DISPLAY is not set"},
    {"DeadXDisplay",
     std::nullopt,
     ":4242",
     std::nullopt,
     {"durasum"},
     "cannot connect to X display \":4242\""},
    {"XAskedForWithWaylandOnly", "xcb", std::nullopt, "wayland-0", {"durasum"}, "DISPLAY is not set"},
    {"XAskedForWithOptions", "xcb:nograb", std::nullopt, std::nullopt, {"durasum"}, "DISPLAY is not set"},
    {"ArgumentOverridesVariable",
     "offscreen",
     std::nullopt,
     std::nullopt,
     {"durasum", "-platform", "xcb"},
     "DISPLAY is not set"},
    // Whether Qt's wayland plugin is installed decides the reason; either
    // way there is no compositor at this name.
    {"DeadWaylandDisplay", std::nullopt, std::nullopt, "/nonexistent/durasum-wayland", {"durasum"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Each, NoDisplay, testing::ValuesIn(kNoDisplay),
                         [](const testing::TestParamInfo<NoDisplayCase> &info) { return info.param.name; });

TEST(NotStarted, EveryOperationRefuses) {
    char text[16] = "untouched";
    EXPECT_EQ(LoadPanel(0, DURASUM_RESOURCE, 1), UI_ERR_NOT_STARTED);
    EXPECT_EQ(DisplayPanel(1), UI_ERR_NOT_STARTED);
    EXPECT_EQ(DiscardPanel(1), UI_ERR_NOT_STARTED);
    EXPECT_EQ(EnableDragAndDrop(1), UI_ERR_NOT_STARTED);
    EXPECT_EQ(SetCtrlAttribute(1, 2, ATTR_CTRL_VAL, "x"), UI_ERR_NOT_STARTED);
    EXPECT_EQ(GetCtrlAttribute(1, 2, ATTR_CTRL_VAL, text), UI_ERR_NOT_STARTED);
    EXPECT_EQ(FileSelectPopup("", "*.*", "*.*", "t", VAL_OK_BUTTON, 0, 0, 1, 1, text), UI_ERR_NOT_STARTED);
    EXPECT_EQ(RunUserInterface(), UI_ERR_NOT_STARTED);
    EXPECT_EQ(QuitUserInterface(0), UI_ERR_NOT_STARTED);
    EXPECT_STREQ(text, "untouched");
}

}  // namespace
