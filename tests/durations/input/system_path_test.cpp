// The one rule by which a UTF-8 path reaches Windows' wide calls: made
// absolute, and marked "\\?\" where the classic limit would refuse it.
#include "durations/input/system_path.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

namespace {

// GetCurrentDirectoryW returns the count of characters without the terminator when the room
// suffices, so resizing to it leaves the bare path, ready for a file name to be appended. The
// "relative" case needs this because its answer depends on where the test is run.
std::wstring current_directory() {
    std::wstring here(MAX_PATH * 4, L'\0');
    here.resize(GetCurrentDirectoryW(static_cast<DWORD>(here.size()), here.data()));
    return here;
}

TEST(SystemPath, IsAbsoluteAndMarkedOnlyPastTheClassicLimit) {
    const std::string deep = "C:\\" + std::string(300, 'd') + "\\a.txt";
    // Under the mark, the two leading backslashes of a UNC path give way to "UNC\", so the
    // expected text below starts two characters into this one.
    const std::string unc = "\\\\server\\share\\" + std::string(300, 'u');
    // 100 of 한: 300 bytes of UTF-8, but 103 units, under the limit.
    std::string korean = "C:\\";
    for (int i = 0; i < 100; ++i) korean += "\xED\x95\x9C";
    const std::wstring korean_wide = L"C:\\" + std::wstring(100, L'\uD55C');
    // With MAX_PATH at 260 this is 3 + 256 = 259 units, which with the terminator just fills the
    // classic limit. One more "n" makes 260 and brings the mark.
    const std::string near_limit = "C:\\" + std::string(MAX_PATH - 4, 'n');  // MAX_PATH - 1 units
    const struct {
        const char *what;
        std::string path;
        std::wstring system;
    } cases[] = {
        {"relative", "a.txt", current_directory() + L"\\a.txt"},
        {"dots taken away", "C:\\x\\..\\y\\.\\a.txt", L"C:\\y\\a.txt"},
        {"one unit under the limit", near_limit, std::wstring(near_limit.begin(), near_limit.end())},
        {"at the limit", near_limit + "n",
         L"\\\\?\\" + std::wstring(near_limit.begin(), near_limit.end()) + L"n"},
        {"long", deep, L"\\\\?\\" + std::wstring(deep.begin(), deep.end())},
        {"long UNC", unc, L"\\\\?\\UNC\\" + std::wstring(unc.begin() + 2, unc.end())},
        {"Korean counted in units, not bytes", korean, korean_wide},
        {"marked already", "\\\\?\\C:\\" + std::string(300, 'm'), L"\\\\?\\C:\\" + std::wstring(300, L'm')},
        {"a device name", "NUL", L"\\\\.\\NUL"},
    };
    const auto room = std::make_unique<SystemPathRoom>();
    for (const auto &t : cases) {
        const wchar_t *system = System_Path(t.path.c_str(), room.get());
        // Stops the test here, since building a std::wstring from a null pointer is undefined.
        ASSERT_NE(system, nullptr) << t.what;
        EXPECT_EQ(std::wstring(system), t.system) << t.what;
    }
}

TEST(SystemPath, RefusesWhatNoNameCanBe) {
    const struct {
        const char *what;
        std::string path;
        int error;
    } cases[] = {
        {"not UTF-8", "C:\\\xFF.txt", EILSEQ},
        {"empty", "", ENOENT},
        {"longer than the system takes", "C:\\" + std::string(SYSTEM_PATH_UNITS, 'x'), ENAMETOOLONG},
    };
    const auto room = std::make_unique<SystemPathRoom>();
    for (const auto &t : cases) {
        // Cleared before each call, or a code left by the case before could pass for this one's.
        errno = 0;
        EXPECT_EQ(System_Path(t.path.c_str(), room.get()), nullptr) << t.what;
        EXPECT_EQ(errno, t.error) << t.what;
    }
}

}  // namespace
