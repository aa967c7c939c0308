// Loading panels: where resource files are found (beside the program, then
// in its shared data directory, each named with the system's separators),
// how a bad one is refused, and handles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "panel_driver.h"
#include "recorder_panel.h"
#include "support/temp_file.h"
#include "ui_platform/backend.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

namespace {

// Changes only the first occurrence, in a copy of the text. `from` must occur: otherwise find
// gives npos and replace throws std::out_of_range.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    return text.replace(text.find(from), from.size(), to);
}

// `text` is borrowed, so the string behind it must outlive the tests, which run long after the
// table is built.
struct RefusedCase {
    const char *name;
    const char *text;  // null: no file
    int error;
    std::string message;  // after "durasum: " and the path
};

class RefusedPanel : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPanel, GivesItsErrorAndOneLineSayingWhere) {
    const RefusedCase &refused = GetParam();
    const TempDir directory;
    // With no text the path lies in a directory just made and still empty, so the file is sure to
    // be absent while its folder exists.
    const std::string path = refused.text != nullptr ? directory.write("panel.uir", refused.text)
                                                     : utf8_of(directory.path() / "panel.uir");
    // Captures around the load alone, since the comparison below is exact: one more line on stderr
    // would fail it.
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, path.c_str(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, refused.error);
    EXPECT_EQ(said, "durasum: " + path + refused.message + "\n");
}

// These four are named objects, defined before the table, because it keeps their c_str() pointers;
// a temporary's would dangle.
const std::string kUnknownName = replaced(kRecorderResource, "\"recordControl\"", "\"cmdFoo\"");
const std::string kPanelOnControl = replaced(kRecorderResource, "\"recordControl\"", "\"recordPanel\"");
const std::string kControlOnPanel = replaced(kRecorderResource, "\"recordPanel\"", "\"recordControl\"");
// The doubled backslashes put the escapes themselves into the resource, not raw control bytes, so
// the quoted name stays on one line of the file. The message must spell them out again, \x07 and
// \n, to remain a single line.
const std::string kControlCharacters =
    replaced(kRecorderResource, "\"recordControl\"", "\"cmd\\u0007Foo\\nBar\"");

// Positions are line:column, counted from 1: in "title = 5" eight characters precede the value,
// hence 2:9.
const RefusedCase kRefused[] = {
    {"Missing", nullptr, UI_ERR_NO_RESOURCE, ": cannot read: No such file or directory"},
    {"Malformed", "[panel.1]\ntitle = 5\n", UI_ERR_BAD_RESOURCE, ":2:9: \"title\" must be a string"},
    {"UnknownCallback", kUnknownName.c_str(), UI_ERR_NO_CALLBACK,
     ":15:12: no callback named \"cmdFoo\" in this program"},
    {"PanelCallbackOnControl", kPanelOnControl.c_str(), UI_ERR_NO_CALLBACK,
     ":15:12: \"recordPanel\" is a panel callback, not a control callback"},
    {"ControlCallbackOnPanel", kControlOnPanel.c_str(), UI_ERR_NO_CALLBACK,
     ":5:12: \"recordControl\" is a control callback, not a panel callback"},
    {"ControlCharactersInAName", kControlCharacters.c_str(), UI_ERR_NO_CALLBACK,
     ":15:12: no callback named \"cmd\\x07Foo\\nBar\" in this program"},
};

INSTANTIATE_TEST_SUITE_P(Each, RefusedPanel, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

// ../share/durasum from the program's directory, as the system spells it.
std::filesystem::path sharedDirectory() {
    // parent_path drops the last component: /opt/x/bin leads to /opt/x/share/durasum. This relies
    // on programDirectory() having no trailing separator, which would be all that is dropped.
    return path_of(programDirectory()).parent_path() / "share" / "durasum";
}

TEST(ResourceLookup, BareNameIsFoundBesideTheProgram) {
    const int handle = LoadPanel(0, "Durasum.uir", 1);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(shownTitle(handle), "Durasum");
    DiscardPanel(handle);
}

TEST(ResourceLookup, BareNameIsFoundInTheSharedDirectory) {
    const std::filesystem::path shared = sharedDirectory();
    // True only when this call created the directory, so one that was already there is left alone
    // below.
    const bool made = std::filesystem::create_directories(shared);
    const TempDir unique;  // a name no other run uses
    const std::string name = "lookup-" + utf8_of(unique.path().filename()) + ".uir";
    const std::filesystem::path path = shared / name;
    std::ofstream(path, std::ios::binary) << kRecorderResource;
    const int handle = LoadPanel(0, name.c_str(), 1);
    // Cleaned up before the assertions, as a failed ASSERT_GE returns from the test at once.
    std::filesystem::remove(path);
    if (made) {  // only what is empty again: the build keeps its icons in share/
        std::error_code ignored;
        // remove deletes a directory only when it is empty, so the inner one has to go first;
        // failing on a filled one is expected.
        std::filesystem::remove(shared, ignored);
        std::filesystem::remove(shared.parent_path(), ignored);
    }
    ASSERT_GE(handle, 0);
    EXPECT_EQ(shownTitle(handle), "Recorder");
    DiscardPanel(handle);
}

TEST(ResourceLookup, BareNameIsNeverLookedForInTheCurrentDirectory) {
    const TempDir directory;
    directory.write("only-here.uir", kRecorderResource);
    const std::filesystem::path startedIn = std::filesystem::current_path();
    std::filesystem::current_path(directory.path());
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, "only-here.uir", 1);
    const std::string said = testing::internal::GetCapturedStderr();
    // The current directory belongs to the whole process: restored before any check, and before
    // TempDir removes the directory, which Windows refuses while it is current.
    std::filesystem::current_path(startedIn);
    EXPECT_EQ(result, UI_ERR_NO_RESOURCE);
    EXPECT_EQ(said, "durasum: only-here.uir: not found beside the program (in " + programDirectory() +
                        ") nor in " + utf8_of(sharedDirectory()) + "\n");
}

TEST(LoadedPanel, DiscardFreesTheHandle) {
    const TempDir directory;
    const std::string path = directory.write("panel.uir", kRecorderResource);
    const int first = LoadPanel(0, path.c_str(), 1);
    const int second = LoadPanel(0, path.c_str(), 1);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(DiscardPanel(first), 0);
    EXPECT_EQ(panelWindow(first), nullptr);
    EXPECT_EQ(DiscardPanel(first), UI_ERR_BAD_ARGUMENT);
    EXPECT_EQ(DisplayPanel(first), UI_ERR_BAD_ARGUMENT);
    // The freed handle is given out again although `second` is still loaded, so a handle kept
    // after DiscardPanel may come to name another panel.
    EXPECT_EQ(LoadPanel(0, path.c_str(), 1), first);
    DiscardPanel(first);
    DiscardPanel(second);
}

TEST(LoadedPanel, ChildPanelsAreRefused) {
    const RecorderPanel panel;
    EXPECT_EQ(LoadPanel(panel.handle(), panel.resourcePath().c_str(), 1), UI_ERR_BAD_ARGUMENT);
}

}  // namespace
