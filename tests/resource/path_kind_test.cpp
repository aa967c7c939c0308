// What the layer tells of a path before it hands it on (a resource beside
// the program, the file dialog's choice): the same for a path however long
// as for a short one, since the core opens both.
#include <gtest/gtest.h>

#include <string>

#include "app/deep_file.h"
#include "ui_platform/native_file.h"

namespace {

TEST(PathKind, TellsFilesFromFoldersAndWhatIsAbsentAtAnyLength) {
    // Past the classic 260 units of Windows, and past 260 Hangul characters.
    const DeepFile latin(300, "d", "1:00:00\n");
    const DeepFile korean(300 * 3, "\xED\x95\x9C", "1:00:00\n");
    ASSERT_TRUE(latin.made());
    ASSERT_TRUE(korean.made());
    const auto folderOf = [](const std::string &path) {
        return path.substr(0, path.find_last_of(kPathSeparators));
    };
    const struct {
        const char *what;
        std::string path;
        PathKind kind;
    } cases[] = {
        {"a long path's file", latin.path(), PathKind::regularFile},
        {"a long Korean path's file", korean.path(), PathKind::regularFile},
        {"its folder", folderOf(korean.path()), PathKind::other},
        {"a name beside it that is not there", folderOf(latin.path()) + kPathSeparator + "absent.uir",
         PathKind::absent},
        {"an empty path", "", PathKind::absent},
#ifdef _WIN32
        {"not UTF-8", "\xFF.uir", PathKind::absent},
#endif
    };
    for (const auto &t : cases) EXPECT_EQ(pathKind(t.path), t.kind) << t.what;
}

}  // namespace
