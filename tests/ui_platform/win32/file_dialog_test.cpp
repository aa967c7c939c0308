// The system's file dialog, driven from a thread of the test's own: what it
// shows, and what choosing a file gives the program.
#include <gtest/gtest.h>

#include <string>

#include "dialog_title.h"
#include "dialog_watcher.h"
#include "durations/input/wide_text.h"
#include "support/temp_file.h"
#include "ui_platform/ui_platform.h"
#include "window_messages.h"

namespace {

int popup(const char *directory, int label, char *path, std::size_t size) {
    return FileSelectPopupText(directory, "*.*", "*.*", kTitle949, label, 0, 0, 1, 1, path, size);
}

struct LabelCase {
    const char *name;
    int code;
    const wchar_t *label;
};

class DialogLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(DialogLabel, TitleIsInHangulAndTheAcceptButtonNamedByItsCode) {
    std::wstring title, label;
    {
        // The watcher must be running before the popup opens, because that call returns only after
        // the dialog closes. Leaving this scope joins the thread, so the title and label it wrote
        // can then be read here.
        const NextFileDialog dialog(pressCancel, [&](HWND open) {
            title = windowText(open);
            label = acceptLabel(open);
        });
        // The marker text shows that cancelling leaves the caller's buffer as it was.
        char path[64] = "untouched";
        EXPECT_EQ(popup("", GetParam().code, path, sizeof path), VAL_NO_FILE_SELECTED);
        EXPECT_STREQ(path, "untouched");
        ASSERT_TRUE(dialog.wasSeen());
    }
    EXPECT_EQ(title, Utf16_Of(kTitleUtf8));
    EXPECT_EQ(label, GetParam().label);
}

// The last case gives a code outside the named ones, 9, and expects the OK label.
const LabelCase kLabels[] = {
    {"Ok", VAL_OK_BUTTON, L"OK"},
    {"Select", VAL_SELECT_BUTTON, L"Select"},
    {"Save", VAL_SAVE_BUTTON, L"Save"},
    {"Load", VAL_LOAD_BUTTON, L"Load"},
    {"Unknown", 9, L"OK"},
};

INSTANTIATE_TEST_SUITE_P(Each, DialogLabel, testing::ValuesIn(kLabels),
                         [](const testing::TestParamInfo<LabelCase> &info) { return info.param.name; });

TEST(FileDialog, ChoosingAnExistingFileGivesItsPathInUtf8) {
    const TempDir directory;
    // The name has non-ASCII characters and a space, so the path must survive the trip from UTF-8
    // to the dialog and back.
    const std::string chosen = directory.write("\xEC\x8B\x9C\xEA\xB0\x84 \xED\x91\x9C", "1:00:00\n");
    // The action may run more than once, so it types the whole name again before each press.
    // `chosen` is declared earlier and therefore outlives the thread that refers to it.
    NextFileDialog dialog([&](HWND open) {
        typeFileName(open, chosen);
        pressAccept(open);
    });
    char path[512] = "";
    EXPECT_EQ(popup(utf8_of(directory.path()).c_str(), VAL_SELECT_BUTTON, path, sizeof path),
              VAL_EXISTING_FILE_SELECTED);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(std::string(path), chosen);
}

}  // namespace
