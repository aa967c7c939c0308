// Qt's file dialog, driven as a user would: what it shows, and what choosing
// a file gives the program.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <string>

#include "dialog_driver.h"
#include "dialog_title.h"
#include "support/temp_file.h"
#include "ui_platform/ui_platform.h"

namespace {

class QtFileDialog : public testing::Test {
  protected:
    // Fixes everything but the folder, the button and the buffer. The title goes in as kTitle949,
    // and the dialog is expected to show it as kTitleUtf8.
    int popup(const char *directory, int label, char *path, std::size_t size) {
        return FileSelectPopupText(directory, "*.*", "*.*", kTitle949, label, 0, 0, 1, 1, path, size);
    }

    QString folder() const { return QString::fromStdString(utf8_of(directory_.path())); }

    TempDir directory_;
};

TEST_F(QtFileDialog, ShowsTitleLabelCurrentDirectoryAndEveryFile) {
    // The current directory belongs to the whole process, so it is put back right after the call
    // and before the first ASSERT, which returns at once when it fails.
    const std::filesystem::path startedIn = std::filesystem::current_path();
    std::filesystem::current_path(directory_.path());
    QString title, label, filter;
    QDir shown;
    // Set up before popup(), which does not return until this lambda closes the dialog; what is
    // shown is copied out here and checked afterwards.
    NextFileDialog dialog([&](QFileDialog &open) {
        title = open.windowTitle();
        label = open.labelText(QFileDialog::Accept);
        filter = open.selectedNameFilter();
        shown = open.directory();
        open.reject();
    });
    char path[64] = "untouched";
    const int result = popup("", VAL_SELECT_BUTTON, path, sizeof path);
    std::filesystem::current_path(startedIn);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(result, VAL_NO_FILE_SELECTED);
    EXPECT_STREQ(path, "untouched");
    EXPECT_EQ(title, QString::fromUtf8(kTitleUtf8));
    EXPECT_EQ(label, "Select");
    // Canonical paths are compared, since a temporary folder may be reached through a link.
    EXPECT_EQ(shown.canonicalPath(), QDir(folder()).canonicalPath());
    // In Qt a literal *.* needs a dot in the name, so durations matches only if the filter shown
    // takes names without one.
    EXPECT_TRUE(QDir::match(filter, "durations"));
    EXPECT_TRUE(QDir::match(filter, "durations.txt"));
}

TEST_F(QtFileDialog, AcceptLabelFollowsTheCode) {
    const std::pair<int, const char *> kLabels[] = {
        {VAL_OK_BUTTON, "OK"},
        {VAL_SELECT_BUTTON, "Select"},
        {VAL_SAVE_BUTTON, "Save"},
        {VAL_LOAD_BUTTON, "Load"},
        {0, "OK"},
        {9, "OK"},
    };
    for (const auto &[code, expected] : kLabels) {
        QString label;
        // One NextFileDialog serves one dialog, so each pass makes its own.
        NextFileDialog dialog([&](QFileDialog &open) {
            label = open.labelText(QFileDialog::Accept);
            open.reject();
        });
        char path[64];
        popup("", code, path, sizeof path);
        EXPECT_EQ(label, expected) << "code " << code;
    }
}

TEST_F(QtFileDialog, ChoosingAnExistingFileGivesItsPath) {
    // The name is not ASCII, so a path returned in another encoding would differ from chosen.
    const std::string chosen = directory_.write("시간", "1:00:00\n");
    QString opened;
    NextFileDialog dialog([&](QFileDialog &open) {
        opened = open.directory().canonicalPath();
        open.selectFile(QString::fromStdString(chosen));
        // accept() is virtual, so the cast changes only the access check and QFileDialog's version
        // still runs.
        static_cast<QDialog &>(open).accept();  // public in QDialog
    });
    char path[256] = "";
    const int result = popup(utf8_of(directory_.path()).c_str(), VAL_SELECT_BUTTON, path, sizeof path);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(opened, QDir(folder()).canonicalPath());
    EXPECT_EQ(result, VAL_EXISTING_FILE_SELECTED);
    EXPECT_EQ(std::string(path), chosen);
}

}  // namespace
