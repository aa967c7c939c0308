// Calculate totals the data file named in the path control into the result
// control, and changes nothing when there is no file to total.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QTest>

#include "app/app_state.h"
#include "program_fixture.h"

namespace {

TEST_F(Program, CalculateShowsTheTotalOfTheDurationLines) {
    show(PANEL_PATH, dataFile("laps.txt", "Laps\n1:30:00\n0:45:30\n2:00:00\n").toStdString());
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "4:15:30");
}

TEST_F(Program, EnterCalculatesFromAFieldAndPressesAFocusedButton) {
    show(PANEL_PATH, dataFile("laps.txt", "1:00:00\n0:00:01\n").toStdString());
    window()->activateWindow();
    QCoreApplication::processEvents();
    const auto enterIn = [this](int control) {
        window()->control(control)->setFocus();
        QTest::keyClick(window()->control(control), Qt::Key_Return);
    };
    for (const int field : {PANEL_PATH, PANEL_RESULT}) {
        press(kResetButton);
        enterIn(field);
        EXPECT_EQ(shown(PANEL_RESULT), "1:00:01") << "Enter in control " << field;
    }
    // Reset, focused, empties the total rather than letting Calculate run.
    enterIn(kResetButton);
    EXPECT_EQ(shown(PANEL_RESULT), "");
}

struct UntotalledPath {
    const char *name;
    std::string (*path)(const QTemporaryDir &directory);
};

class NothingToTotal : public Program, public testing::WithParamInterface<UntotalledPath> {};

TEST_P(NothingToTotal, CalculateKeepsTheEarlierTotal) {
    showEarlierTotal();
    const std::string path = GetParam().path(directory_);
    show(PANEL_PATH, path);
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
    EXPECT_EQ(shown(PANEL_PATH), path);
}

// Writes `bytes` to the file `name` in `directory`; gives its path.
std::string writtenFile(const QTemporaryDir &directory, const char *name, const QByteArray &bytes) {
    const QString file = directory.filePath(name);
    QFile data(file);
    data.open(QIODevice::WriteOnly);
    data.write(bytes);
    return QFile::encodeName(file).toStdString();
}

// Not a regular file: a FIFO without a writer would hold the window in its
// open for good, and /dev/zero in its reading.
std::string fifo(const QTemporaryDir &directory) {
    const std::string path = directory.filePath("fifo").toStdString();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

const UntotalledPath kUntotalled[] = {
    {"MissingFile",
     [](const QTemporaryDir &directory) { return directory.filePath("absent.txt").toStdString(); }},
    {"EmptyPath", [](const QTemporaryDir &) { return std::string(); }},
    {"HoursThatDoNotFit",
     [](const QTemporaryDir &directory) {
         return writtenFile(directory, "hours.txt", "1:00:00\n2147483648:00:00\n");
     }},
    {"SumThatDoesNotFit",
     [](const QTemporaryDir &directory) {
         return writtenFile(directory, "sum.txt", QByteArray("2147483647:00:00\n").repeated(1200000));
     }},
    {"Directory", [](const QTemporaryDir &directory) { return directory.path().toStdString(); }},
    {"FifoWithoutWriter", fifo},
    {"DevZero", [](const QTemporaryDir &) { return std::string("/dev/zero"); }},
};

INSTANTIATE_TEST_SUITE_P(Each, NothingToTotal, testing::ValuesIn(kUntotalled),
                         [](const testing::TestParamInfo<UntotalledPath> &info) { return info.param.name; });

TEST_F(Program, ResetEmptiesTheResultAndKeepsThePath) {
    showEarlierTotal();
    const std::string path = shown(PANEL_PATH);
    press(kResetButton);
    EXPECT_EQ(shown(PANEL_RESULT), "");
    EXPECT_EQ(shown(PANEL_PATH), path);
}

}  // namespace
