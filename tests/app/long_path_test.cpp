// Every path the system opens can be dropped or chosen, and then totalled,
// however long and in whatever script: the program's path buffers count
// bytes of UTF-8, three for each Hangul character. A path that the program
// could not hold is refused where it enters, leaving the path control as it
// was, so that a path on the screen can always be totalled.
#include <string>

#include "app/app_state.h"
#include "deep_file.h"
#include "program_fixture.h"
#include "ui_platform/ui_platform.h"
#include "window_driver.h"

namespace {

bool drop(const std::string &path) { return dropFiles(panelHandle, PANEL_PATH, {path}); }

bool browse(const std::string &path) {
    const NextFileDialogChoice choose(path);
    clickButton(panelHandle, kBrowseButton);
    return choose.wasSeen();
}

struct LongPathCase {
    const char *name;
    // Puts `path` into the path control as a user does; false when the
    // window did not take the user's action at all.
    bool (*enter)(const std::string &path);
    std::size_t length;  // bytes of UTF-8, the whole path
    std::string unit;    // what the names are made of
};

const std::string kHangul = "\xED\x95\x9C";                           // 한
const std::string kHanguls = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4";  // 가나다

#ifdef _WIN32
// Drops pass the system's classic limit of 260 UTF-16 units, which a path
// needs "\\?\" to pass; under Wine the file's Unix path must stay within
// Linux's own limit too. Wine's file dialog overflows a buffer of 260 units
// when it is given a longer name, so Browse is tried below that: with more
// than 512 bytes of UTF-8 all the same.
const LongPathCase kLongPaths[] = {
    {"DroppedLatinPast260Units", drop, 300, "d"},
    {"DroppedKoreanPast260Characters", drop, 300 * 3, kHangul},
    {"DroppedKoreanPast1000Characters", drop, 1000 * 3, kHanguls},
    {"ChosenByBrowseKoreanPast512Bytes", browse, 180 * 3, kHangul},
};
#else
const LongPathCase kLongPaths[] = {
    {"DroppedLatinAtTheLimit", drop, UI_MAX_PATH_SIZE - 1, "d"},
    {"DroppedKoreanAtTheLimit", drop, UI_MAX_PATH_SIZE - 1, kHanguls},
    {"DroppedKoreanPast260Characters", drop, 300 * 3, kHangul},
    {"ChosenByBrowseLatinAtTheLimit", browse, UI_MAX_PATH_SIZE - 1, "d"},
    {"ChosenByBrowseKoreanAtTheLimit", browse, UI_MAX_PATH_SIZE - 1, kHanguls},
    {"ChosenByBrowseKoreanPast260Characters", browse, 300 * 3, kHangul},
};
#endif

class LongPath : public ProgramWindow, public testing::WithParamInterface<LongPathCase> {};

TEST_P(LongPath, IsShownAndTotalled) {
    const DeepFile file(GetParam().length, GetParam().unit, "1:00:00\n0:30:00\n");
    ASSERT_TRUE(file.made()) << file.path();
    ASSERT_EQ(file.path().size(), GetParam().length);
    showEarlierTotal();
    ASSERT_TRUE(GetParam().enter(file.path()));
    EXPECT_EQ(shown(PANEL_PATH), file.path());
    EXPECT_EQ(shown(PANEL_RESULT), "");
    press(kCalculateButton);
    EXPECT_EQ(shown(PANEL_RESULT), "1:30:00");
}

INSTANTIATE_TEST_SUITE_P(Each, LongPath, testing::ValuesIn(kLongPaths),
                         [](const testing::TestParamInfo<LongPathCase> &info) { return info.param.name; });

// One byte more than the program holds with the NUL. Only a drop can bring
// one: Browse gives only a file that the system finds by its whole path,
// which is never this long.
TEST_F(ProgramWindow, DroppedPathTooLongToHoldLeavesBothControls) {
#ifdef _WIN32
    // No Windows path is this long (32,767 UTF-16 units, at most 3 bytes of
    // UTF-8 each), yet a drop's names are only text.
    std::string path = utf8_of(files_.path()) + "\\";
    while (path.size() + kHangul.size() <= UI_MAX_PATH_SIZE) path += kHangul;
    path.resize(UI_MAX_PATH_SIZE, 'f');
#else
    // Linux can have the file, although no call opens it whole.
    const DeepFile file(UI_MAX_PATH_SIZE, "d", "1:00:00\n");
    ASSERT_TRUE(file.made());
    const std::string path = file.path();
#endif
    ASSERT_EQ(path.size(), UI_MAX_PATH_SIZE);
    showEarlierTotal();
    const std::string before = shown(PANEL_PATH);
    EXPECT_TRUE(drop(path));
    EXPECT_EQ(shown(PANEL_PATH), before);
    EXPECT_EQ(shown(PANEL_RESULT), "0:00:12");
}

}  // namespace
