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
    // A variable that was unset is unset again, not left empty. The order does not matter as long
    // as each name was set once.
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
        // The old value is copied before the change, since setenv may invalidate the pointer
        // getenv gave.
        const char *old = std::getenv(name.c_str());
        saved_.emplace_back(name, old == nullptr ? std::nullopt : std::optional<std::string>(old));
        // No value and an empty value differ: the first removes the variable, the second leaves it
        // there with nothing in it.
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// In the optional fields nullopt means unset. `arguments` begins with the program's name, as argv
// does.
struct NoDisplayCase {
    const char *name;
    std::optional<std::string> platform, display, wayland, scale;
    std::vector<std::string> arguments;
    std::string reason;  // empty: any reason
};

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, StartFailsWithOneLineSayingWhy) {
    const NoDisplayCase &start = GetParam();
    // Declared before any check, so its destructor restores the variables however the test ends.
    Environment environment;
    // All four are set or unset in every case, so that the desktop the tests run on has no say in
    // the outcome.
    environment.set("QT_QPA_PLATFORM", start.platform);
    environment.set("DISPLAY", start.display);
    environment.set("WAYLAND_DISPLAY", start.wayland);
    environment.set("QT_SCALE_FACTOR", start.scale);
    // No count is passed to InitCVIRTEEx, so the null at the end has to mark where the arguments
    // stop. The pointers lead into the case's own strings, which outlive the call.
    std::vector<char *> argv;
    for (const std::string &argument : start.arguments) argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // Only the start is captured; the checks come after the capture has ended, so their own output
    // is not swallowed.
    testing::internal::CaptureStderr();
    const int started = InitCVIRTEEx(nullptr, argv.data(), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, 0);
    const std::string prefix = "durasum: cannot open a display: ";
    if (start.reason.empty()) {
        // Searching backwards from position 0 can match only at the start, so 0 means the text
        // begins with the prefix. The first newline must also be the last character, which makes
        // it exactly one line: "ab\n" has size 3 and its newline at 2.
        EXPECT_EQ(said.rfind(prefix, 0), 0u) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    } else {
        EXPECT_EQ(said, prefix + start.reason + "\n");
    }
}

// A short name that keeps the columns of the table readable.
const std::nullopt_t unset = std::nullopt;

// The display numbers differ so that the message tells which source was used. With DISPLAY at
// :4242 and --display :4244 the reason must name :4244; with -display given as :4245 and then
// :4246, it must name :4246. The platform works the same way: the variable says offscreen, but the
// argument xcb leads to the complaint about DISPLAY. The scale cases use offscreen, which needs no
// display, so only the scale can be the reason.
const NoDisplayCase kNoDisplay[] = {
    {"NothingSet", unset, unset, unset, unset, {"durasum"}, "DISPLAY is not set"},
    {"EmptyDisplay", unset, "", unset, unset, {"durasum"}, "DISPLAY is not set"},
    {"DeadXDisplay", unset, ":4242", unset, unset, {"durasum"}, "cannot connect to X display \":4242\""},
    {"XAskedForWithWaylandOnly", "xcb", unset, "wayland-0", unset, {"durasum"}, "DISPLAY is not set"},
    {"XAskedForWithOptions", "xcb:nograb", unset, unset, unset, {"durasum"}, "DISPLAY is not set"},
    {"ArgumentOverridesVariable",
     "offscreen",
     unset,
     unset,
     unset,
     {"durasum", "-platform", "xcb"},
     "DISPLAY is not set"},
    {"DoubleDashPlatformArgument",
     "offscreen",
     unset,
     unset,
     unset,
     {"durasum", "--platform", "xcb"},
     "DISPLAY is not set"},
    // Qt's xcb takes the display from its argument before DISPLAY.
    {"DisplayArgument",
     unset,
     unset,
     unset,
     unset,
     {"durasum", "-display", ":4243"},
     "cannot connect to X display \":4243\""},
    {"DisplayArgumentOverridesVariable",
     unset,
     ":4242",
     unset,
     unset,
     {"durasum", "--display", ":4244"},
     "cannot connect to X display \":4244\""},
    {"LastDisplayArgumentWins",
     unset,
     unset,
     unset,
     unset,
     {"durasum", "-display", ":4245", "-display", ":4246"},
     "cannot connect to X display \":4246\""},
    // Whether Qt's wayland plugin is installed decides the reason; either
    // way there is no compositor at this name.
    {"DeadWaylandDisplay", unset, unset, "/nonexistent/durasum-wayland", unset, {"durasum"}, ""},
    // A scale that would draw the window with no size, whatever the platform.
    {"ScaleZero",
     "offscreen",
     unset,
     unset,
     "0",
     {"durasum"},
     "QT_SCALE_FACTOR is 0, and a scale must be a number above 0"},
    {"ScaleNegative",
     "offscreen",
     unset,
     unset,
     "-1.5",
     {"durasum"},
     "QT_SCALE_FACTOR is -1.5, and a scale must be a number above 0"},
    {"ScaleInfinite",
     "offscreen",
     unset,
     unset,
     "inf",
     {"durasum"},
     "QT_SCALE_FACTOR is inf, and a scale must be a number above 0"},
    {"ScaleNotANumber",
     "offscreen",
     unset,
     unset,
     "nan",
     {"durasum"},
     "QT_SCALE_FACTOR is nan, and a scale must be a number above 0"},
};

// The case's name becomes the last part of the test's name and can be used in a filter.
INSTANTIATE_TEST_SUITE_P(Each, NoDisplay, testing::ValuesIn(kNoDisplay),
                         [](const testing::TestParamInfo<NoDisplayCase> &info) { return info.param.name; });

// No panel 1 was ever loaded, yet the expected answer is that the run-time has not started, so
// that check has to come before the one of the handle. The text must stay as it was through both
// calls that are given it as a buffer.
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
