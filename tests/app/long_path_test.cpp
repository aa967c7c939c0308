// Every path the system opens can be chosen and totalled, however long and in
// whatever script; a path the system could not open is refused where it
// enters, leaving the path control as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "app/app_state.h"
#include "dialog_driver.h"
#include "drop_sequence.h"
#include "program_fixture.h"

namespace {

// A data file whose path is `length` bytes long, in directories named with
// `unit` repeated. Made through directory descriptors: a path longer than the
// system's limit can exist although it cannot be opened whole.
class DeepFile {
  public:
    DeepFile(std::size_t length, const std::string &unit, const QByteArray &contents) {
        path_ = QFile::encodeName(root_.path()).toStdString();
        int directory = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (directory >= 0 && length - path_.size() > 1 + kLongestName) {
            const std::string name = nameOf(unit, kLongestName);
            mkdirat(directory, name.c_str(), 0700);
            const int inner = openat(directory, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            close(directory);
            directory = inner;
            path_ += "/" + name;
        }
        const std::string name = nameOf(unit, length - path_.size() - 1);
        const int file =
            directory < 0 ? -1 : openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        made_ = file >= 0 && write(file, contents.constData(), static_cast<std::size_t>(contents.size())) ==
                                 static_cast<ssize_t>(contents.size());
        if (file >= 0) close(file);
        if (directory >= 0) close(directory);
        path_ += "/" + name;
    }

    // QTemporaryDir removes by whole paths, which fail past the limit.
    ~DeepFile() { QProcess::execute("rm", {"-rf", root_.path()}); }

    bool made() const { return made_; }
    const std::string &path() const { return path_; }

  private:
    static constexpr std::size_t kLongestName = 255;  // bytes, as ext4 and tmpfs allow

    // `unit` repeated, then ASCII to make up exactly `bytes`.
    static std::string nameOf(const std::string &unit, std::size_t bytes) {
        std::string name;
        while (name.size() + unit.size() <= bytes) name += unit;
        return name + std::string(bytes - name.size(), 'f');
    }

    QTemporaryDir root_;
    std::string path_;
    bool made_ = false;
};

QByteArray fileUrl(const std::string &path) {
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
}

struct LongPathCase {
    const char *name;
    std::size_t length;
    std::string unit;
};

const LongPathCase kLongPaths[] = {
    {"Latin", UI_MAX_PATH_SIZE - 1, "d"},
    {"Korean", UI_MAX_PATH_SIZE - 1, "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4"},  // 가나다
    {"KoreanPast260Characters", 300 * 3, "\xED\x95\x9C"},                      // 한
};

class LongPath : public Program, public testing::WithParamInterface<LongPathCase> {};

TEST_P(LongPath, DroppedIsTotalled) {
    const DeepFile file(GetParam().length, GetParam().unit, "1:00:00\n0:30:00\n");
    ASSERT_TRUE(file.made());
    ASSERT_EQ(file.path().size(), GetParam().length);
    showEarlierTotal();
    EXPECT_TRUE(
        dragAndDrop(window(), window()->control(PANEL_PATH)->geometry().center(), fileUrl(file.path()))
            .dropped);
    EXPECT_EQ(shown(PANEL_PATH), file.path());
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "1:30:00");
}

TEST_P(LongPath, ChosenByBrowseIsTotalled) {
    const DeepFile file(GetParam().length, GetParam().unit, "2:00:00\n0:00:30\n");
    ASSERT_TRUE(file.made());
    NextFileDialog dialog([&](QFileDialog &open) {
        open.selectFile(QFile::decodeName(QByteArray::fromStdString(file.path())));
        static_cast<QDialog &>(open).accept();  // public in QDialog
    });
    press(kBrowseButton);
    ASSERT_TRUE(dialog.wasSeen());
    EXPECT_EQ(shown(PANEL_PATH), file.path());
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "2:00:30");
}

INSTANTIATE_TEST_SUITE_P(Each, LongPath, testing::ValuesIn(kLongPaths),
                         [](const testing::TestParamInfo<LongPathCase> &info) { return info.param.name; });

TEST_F(Program, DroppedPathTheSystemCannotOpenLeavesBothControls) {
    const DeepFile file(UI_MAX_PATH_SIZE, "d", "1:00:00\n");
    ASSERT_TRUE(file.made());
    showEarlierTotal();
    const std::string path = shown(PANEL_PATH);
    EXPECT_TRUE(
        dragAndDrop(window(), window()->control(PANEL_PATH)->geometry().center(), fileUrl(file.path()))
            .dropped);
    EXPECT_EQ(shown(PANEL_PATH), path);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

}  // namespace
