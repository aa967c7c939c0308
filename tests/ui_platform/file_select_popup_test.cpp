// What the file dialog's choice gives the program: a path that does not fit
// the program's buffer is refused, the buffer left untouched, never cut.
#include <gtest/gtest.h>

#include <string>

#include "dialog_title.h"
#include "panel_driver.h"
#include "support/temp_file.h"
#include "ui_platform/ui_platform.h"

namespace {

TEST(FileDialog, PathTooLongForTheBufferIsRefusedUntouched) {
    const TempDir directory;
    // A file without an extension, which "*.*" must not hide.
    const std::string chosen = directory.write("durations", "1:00:00\n");
    for (const std::size_t size : {chosen.size(), chosen.size() + 1}) {
        const NextFileDialogChoice dialog(chosen);
        std::string path(chosen.size() + 1, '#');
        const int result = FileSelectPopupText("", "*.*", "*.*", kTitle949, VAL_SELECT_BUTTON, 0, 0, 1, 1,
                                               path.data(), size);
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
