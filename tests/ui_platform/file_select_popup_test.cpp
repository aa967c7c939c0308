// The file dialog, driven as a user would: what it shows, and what choosing
// or cancelling gives the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <string>

#include "dialog_driver.h"
#include "test_files.h"
#include "ui_platform/ui_platform.h"

namespace {

// "파일을 선택하세요." in code page 949.
const char kTitle949[] = "\xC6\xC4\xC0\xCF\xC0\xBB\x20\xBC\xB1\xC5\xC3\xC7\xCF\xBC\xBC\xBF\xE4\x2E";

class FileDialog : public testing::Test {
  protected:
    int popup(const char *directory, int label, char *path, std::size_t size) {
        return FileSelectPopupText(directory, "*.*", "*.*", kTitle949, label, 0, 0, 1, 1, path, size);
    }

    // A file without an extension, which "*.*" must not hide.
    QString makeFile(const QString &name) {
        const QString path = QDir(directory_.path()).filePath(name);
        writeFile(pathBytes(path), "1:00:00\n");
        return path;
    }

    QTemporaryDir directory_;
};

TEST_F(FileDialog, ShowsTitleLabelCurrentDirectoryAndEveryFile) {
    const QString startedIn = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory_.path()));
    QString title, label, filter;
    QDir shown;
    NextFileDialog dialog([&](QFileDialog &open) {
        title = open.windowTitle();
        label = open.labelText(QFileDialog::Accept);
        filter = open.selectedNameFilter();
        shown = open.directory();
        open.reject();
    });
    char path[64] = "untouched";
    const int result = popup("", VAL_SELECT_BUTTON, path, sizeof path);
    QDir::setCurrent(startedIn);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(result, VAL_NO_FILE_SELECTED);
    EXPECT_STREQ(path, "untouched");
    EXPECT_EQ(title, QString::fromUtf8("파일을 선택하세요."));
    EXPECT_EQ(label, "Select");
    EXPECT_EQ(shown.canonicalPath(), QDir(directory_.path()).canonicalPath());
    EXPECT_TRUE(QDir::match(filter, "durations"));
    EXPECT_TRUE(QDir::match(filter, "durations.txt"));
}

TEST_F(FileDialog, AcceptLabelFollowsTheCode) {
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
        NextFileDialog dialog([&](QFileDialog &open) {
            label = open.labelText(QFileDialog::Accept);
            open.reject();
        });
        char path[64];
        popup("", code, path, sizeof path);
        EXPECT_EQ(label, expected) << "code " << code;
    }
}

TEST_F(FileDialog, ChoosingAnExistingFileGivesItsPath) {
    const QString chosen = makeFile(QString::fromUtf8("시간"));
    QString opened;
    NextFileDialog dialog([&](QFileDialog &open) {
        opened = open.directory().canonicalPath();
        open.selectFile(chosen);
        static_cast<QDialog &>(open).accept();  // public in QDialog
    });
    char path[256] = "";
    const int result = popup(pathBytes(directory_.path()).constData(), VAL_SELECT_BUTTON, path, sizeof path);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(opened, QDir(directory_.path()).canonicalPath());
    EXPECT_EQ(result, VAL_EXISTING_FILE_SELECTED);
    EXPECT_EQ(std::string(path), pathBytes(chosen).toStdString());
}

TEST_F(FileDialog, PathTooLongForTheBufferIsRefusedUntouched) {
    const QString chosen = makeFile("durations");
    const std::size_t length = static_cast<std::size_t>(pathBytes(chosen).size());
    for (const std::size_t size : {length, length + 1}) {
        NextFileDialog dialog([&](QFileDialog &open) {
            open.selectFile(chosen);
            static_cast<QDialog &>(open).accept();  // public in QDialog
        });
        std::string path(length + 1, '#');
        const int result = popup("", VAL_SELECT_BUTTON, path.data(), size);
        ASSERT_TRUE(dialog.wasSeen());
        if (size == length) {
            EXPECT_EQ(result, UI_ERR_TOO_LONG);
            EXPECT_EQ(path, std::string(length + 1, '#'));
        } else {
            EXPECT_EQ(result, VAL_EXISTING_FILE_SELECTED);
            EXPECT_EQ(path.c_str(), pathBytes(chosen).toStdString());
        }
    }
}

}  // namespace
