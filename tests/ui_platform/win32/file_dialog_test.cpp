// The system's file dialog, driven from a thread of the test's own: what it
// shows, and what choosing or cancelling gives the program.
#include <gtest/gtest.h>

#include <string>

#include "dialog_watcher.h"
#include "durations/temp_file.h"
#include "ui_platform/ui_platform.h"
#include "window_messages.h"

namespace {

// "파일을 선택하세요." in code page 949.
const char kTitle949[] = "\xC6\xC4\xC0\xCF\xC0\xBB\x20\xBC\xB1\xC5\xC3\xC7\xCF\xBC\xBC\xBF\xE4\x2E";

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
        const NextFileDialog dialog(pressCancel, [&](HWND open) {
            title = windowText(open);
            label = acceptLabel(open);
        });
        char path[64] = "untouched";
        EXPECT_EQ(popup("", GetParam().code, path, sizeof path), VAL_NO_FILE_SELECTED);
        EXPECT_STREQ(path, "untouched");
        ASSERT_TRUE(dialog.wasSeen());
    }
    EXPECT_EQ(title, L"\xD30C\xC77C\xC744 \xC120\xD0DD\xD558\xC138\xC694.");
    EXPECT_EQ(label, GetParam().label);
}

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
    const std::string chosen = directory.write("\xEC\x8B\x9C\xEA\xB0\x84 \xED\x91\x9C", "1:00:00\n");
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

TEST(FileDialog, PathTooLongForTheBufferIsRefusedUntouched) {
    const TempDir directory;
    const std::string chosen = directory.write("durations", "1:00:00\n");
    for (const std::size_t size : {chosen.size(), chosen.size() + 1}) {
        NextFileDialog dialog([&](HWND open) {
            typeFileName(open, chosen);
            pressAccept(open);
        });
        std::string path(chosen.size() + 1, '#');
        const int result = popup("", VAL_SELECT_BUTTON, path.data(), size);
        ASSERT_TRUE(dialog.wasSeen());
        if (size == chosen.size()) {
            EXPECT_EQ(result, UI_ERR_TOO_LONG);
            EXPECT_EQ(path, std::string(chosen.size() + 1, '#'));
        } else {
            EXPECT_EQ(result, VAL_EXISTING_FILE_SELECTED);
            EXPECT_EQ(path.c_str(), chosen);
        }
    }
}

}  // namespace
