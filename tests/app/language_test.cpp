// The window in the user's interface language: Korean captions, and Korean
// reasons for a Calculate without a total, on a Korean system; the
// resource's own (English) and English reasons on any other. Run as the user's
// system gives it, and once more (app.korean) on a Korean one, where
// DURASUM_TEST_UI_LANGUAGE says which language to expect. The end-to-end
// tests press the mnemonics in Korean.
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "program_fixture.h"
#include "ui_platform/ui_platform.h"
#include "window_driver.h"

namespace {

const int kCaptioned[] = {PANEL_PATH, kBrowseButton, kCalculateButton, kResetButton, PANEL_RESULT};

const char *const kEnglish[] = {"Data file", "&Browse...", "&Calculate", "&Reset", "Total (h:mm:ss)"};

// 데이터 파일, 찾아보기(&B)..., 계산(&C), 지우기(&R), 합계 (h:mm:ss)
const char *const kKorean[] = {
    "\xEB\x8D\xB0\xEC\x9D\xB4\xED\x84\xB0 \xED\x8C\x8C\xEC\x9D\xBC",
    "\xEC\xB0\xBE\xEC\x95\x84\xEB\xB3\xB4\xEA\xB8\xB0(&B)...",
    "\xEA\xB3\x84\xEC\x82\xB0(&C)",
    "\xEC\xA7\x80\xEC\x9A\xB0\xEA\xB8\xB0(&R)",
    "\xED\x95\xA9\xEA\xB3\x84 (h:mm:ss)",
};

// The language the layer read from the system, checked against the one
// the run was started in when it says.
std::string usersLanguage() {
    const std::string language = GetUserInterfaceLanguage();
    const char *expected = std::getenv("DURASUM_TEST_UI_LANGUAGE");
    if (expected != nullptr) {
        EXPECT_EQ(language, expected) << "the system's language was not read";
    }
    return language;
}

// 읽을 수 없음: 파일이 없습니다
const char kNoSuchFileInKorean[] =
    "\xEC\x9D\xBD\xEC\x9D\x84 \xEC\x88\x98 \xEC\x97\x86\xEC\x9D\x8C: "
    "\xED\x8C\x8C\xEC\x9D\xBC\xEC\x9D\xB4 \xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4";

TEST_F(ProgramWindow, ACalculateWithoutATotalSaysWhyInTheUsersLanguage) {
    const char *wanted = usersLanguage() == "ko" ? kNoSuchFileInKorean : "Cannot read: no such file";
    show(PANEL_PATH, utf8_of(files_.path() / "absent.txt"));
    press(kCalculateButton);
    EXPECT_EQ(placeholder(PANEL_RESULT), wanted);
    EXPECT_EQ(shownPlaceholder(panelHandle, PANEL_RESULT), wanted);
}

TEST_F(ProgramWindow, CaptionsAreInTheUsersLanguage) {
    const char *const *wanted = usersLanguage() == "ko" ? kKorean : kEnglish;
    for (std::size_t i = 0; i < std::size(kCaptioned); ++i) {
        EXPECT_EQ(shownCaption(panelHandle, kCaptioned[i]), wanted[i]) << "control " << kCaptioned[i];
    }
}

}  // namespace
