// Which paths a drop's text/uri-list names, byte for byte.
#include "ui_platform/qt/dropped_files.h"

#include <gtest/gtest.h>

namespace {

// An empty `paths` means that nothing in the list names a local file.
struct UriListCase {
    const char *name;
    std::string list;
    std::vector<std::string> paths;
};

class UriList : public testing::TestWithParam<UriListCase> {};

// Whole vectors are compared, so an extra path, a missing one or a changed order all fail.
TEST_P(UriList, GivesTheLocalPaths) { EXPECT_EQ(droppedFiles(GetParam().list), GetParam().paths); }

// A list entry that can't be used costs only itself: of a%2, b%zz and c, only /c is expected.
// Percent codes stand for single bytes, whatever their encoding: %E9 has to arrive as the one byte
// E9, though that alone is not valid UTF-8, and %ED%95%9C as three. The order of decoding shows in
// a%23b, which keeps its hash as /a#b, while a plain # cuts the rest away.
const UriListCase kLists[] = {
    {"EmptyHost", "file:///home/ann/times.txt\r\n", {"/home/ann/times.txt"}},
    {"Localhost", "file://localhost/home/ann/times.txt\r\n", {"/home/ann/times.txt"}},
    {"LocalhostAnyCase", "FILE://LocalHost/t.txt\r\n", {"/t.txt"}},
    {"NoAuthority", "file:/t.txt\n", {"/t.txt"}},
    {"RemoteHostLeftOut", "file://fileserver/share/t.txt\r\nfile:///a\r\n", {"/a"}},
    {"OtherSchemesLeftOut", "https://example.org/t.txt\r\nsmb://host/t.txt\r\n", {}},
    {"PercentEncodedSpace", "file:///home/ann/my%20times.txt\r\n", {"/home/ann/my times.txt"}},
    {"PercentEncodedLatin1", "file:///srv/caf%E9/r%e9sum%E9.txt\r\n", {"/srv/caf\xE9/r\xE9sum\xE9.txt"}},
    {"PercentEncodedUtf8", "file:///home/%ED%95%9C.txt\r\n", {"/home/\xED\x95\x9C.txt"}},
    {"EncodedHashKept", "file:///a%23b\r\n", {"/a#b"}},
    {"FragmentDropped", "file:///a#part\r\n", {"/a"}},
    {"CommentsSkipped", "# from the file manager\r\nfile:///a\r\n#file:///b\r\n", {"/a"}},
    {"LfOnlyAndNoFinalNewline", "file:///a\nfile:///b", {"/a", "/b"}},
    {"BlankLinesSkipped", "\r\n\r\nfile:///a\r\n\r\n", {"/a"}},
    {"OrderKept", "file:///c\r\nfile:///a\r\nfile:///b\r\n", {"/c", "/a", "/b"}},
    {"StrayPercentLeftOut", "file:///a%2\r\nfile:///b%zz\r\nfile:///c\r\n", {"/c"}},
    {"EncodedNulLeftOut", "file:///a%00b\r\n", {}},
    {"RelativeLeftOut", "file:a.txt\r\n", {}},
    {"HostWithoutPathLeftOut", "file://localhost\r\n", {}},
};

// The case's name ends the test's name, as in Each/UriList.GivesTheLocalPaths/EmptyHost, so names
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Each, UriList, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<UriListCase> &info) { return info.param.name; });

}  // namespace
