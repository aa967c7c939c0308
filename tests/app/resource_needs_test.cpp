// The program's panel must have what the program needs, and its resource
// must read: a resource that lacks any of it, or that does not read, gives no
// window the user could not close or use, but one line saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "durations/temp_file.h"
#include "ui_platform/backend.h"
#include "ui_platform/native_file.h"
#include "ui_platform/ui_platform.h"

namespace {

std::string programResource() {
    std::ifstream file(path_of(programDirectory() + kPathSeparator + "Durasum.uir"), std::ios::binary);
    EXPECT_TRUE(file.is_open());
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string without(std::string text, const std::string &line) {
    const std::size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    return at == std::string::npos ? text : text.erase(at, line.size() + 1);
}

std::string replaced(std::string text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Where the program's resource says `text` (from 1), or its line after the
// last when `text` is empty, as ":LINE:COLUMN".
std::string placeOf(const std::string &text, int column) {
    const std::string resource = programResource();
    const std::size_t at = text.empty() ? resource.size() : resource.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    const auto line =
        std::count(resource.begin(), resource.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    return ":" + std::to_string(line) + ":" + std::to_string(column);
}

std::string lacking(const std::string &what) { return ": panel 1 lacks what the program needs: " + what; }

std::string repeated(const std::string &piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct RefusedCase {
    const char *name;
    std::string (*resource)();
    int error;
    std::string (*why)();  // after "durasum: " and the path
};

class RefusedResource : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedResource, GivesNoPanelAndOneLineSayingWhy) {
    const RefusedCase &refused = GetParam();
    const TempDir directory;
    const std::string path = directory.write("Durasum.uir", refused.resource());
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, path.c_str(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, refused.error);
    EXPECT_EQ(said, "durasum: " + path + refused.why() + "\n");
}

const RefusedCase kRefused[] = {
    {"NoPanelCallback", [] { return without(programResource(), "callback = \"PanelCB\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("the panel callback \"PanelCB\""); }},
    {"PathControlIsAButton",
     [] {
         const std::string button =
             replaced(programResource(), "id = 2\nkind = \"text\"", "id = 2\nkind = \"button\"");
         return without(button, "read_only = true");  // the first, control 2's
     },
     UI_ERR_INCOMPLETE, [] { return lacking("text control 2"); }},
    {"NoResultControl", [] { return replaced(programResource(), "id = 7\n", "id = 8\n"); }, UI_ERR_INCOMPLETE,
     [] { return lacking("text control 7"); }},
    {"CalculateCallsNothing", [] { return without(programResource(), "callback = \"cmdCalcTime\""); },
     UI_ERR_INCOMPLETE, [] { return lacking("a button calling \"cmdCalcTime\""); }},
    {"OnlyThePanel",
     [] { return std::string("[panel.1]\ntitle = \"Durasum\"\nwidth = 100\nheight = 100\n"); },
     UI_ERR_INCOMPLETE,
     [] {
         return lacking(
             "the panel callback \"PanelCB\", text control 2, text control 7, a button calling "
             "\"cmdSetBrowse\", "
             "a button calling \"cmdCalcTime\", a button calling \"cmdResetResult\"");
     }},
    {"TitleNotAString", [] { return replaced(programResource(), "title = \"Durasum\"", "title = 5"); },
     UI_ERR_BAD_RESOURCE, [] { return placeOf("title = ", 9) + ": \"title\" must be a string"; }},
    // Deeper than the parser's recursion could go on a thread's stack, after
    // a whole panel.
    {"KeyNestedDeepAfterThePanel", [] { return programResource() + "a" + repeated(".a", 50000) + " = 1\n"; },
     UI_ERR_BAD_RESOURCE, [] { return placeOf("", 32) + ": a key of more than 16 parts"; }},
};

INSTANTIATE_TEST_SUITE_P(Each, RefusedResource, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

TEST(ProgramResource, HasWhatTheProgramNeeds) {
    const int handle = LoadPanel(0, "Durasum.uir", 1);
    EXPECT_GE(handle, 0);
    DiscardPanel(handle);
}

}  // namespace
