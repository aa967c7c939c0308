// The program's panel must have what the program needs: a resource that
// lacks any of it gives no window the user could not close or use.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "test_files.h"
#include "ui_platform/ui_platform.h"

namespace {

std::string programResource() {
    QFile file(QCoreApplication::applicationDirPath() + "/Durasum.uir");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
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

struct LackingCase {
    const char *name;
    std::string (*resource)();
    std::string missing;
};

class LackingResource : public testing::TestWithParam<LackingCase> {};

TEST_P(LackingResource, IsRefusedNamingWhatIsMissing) {
    const LackingCase &lacking = GetParam();
    QTemporaryDir directory;
    const QByteArray path = pathBytes(directory.filePath("Durasum.uir"));
    writeFile(path, QByteArray::fromStdString(lacking.resource()));
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, path.constData(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, UI_ERR_INCOMPLETE);
    EXPECT_EQ(said, "durasum: " + path.toStdString() +
                        ": panel 1 lacks what the program needs: " + lacking.missing + "\n");
}

const LackingCase kLacking[] = {
    {"NoPanelCallback", [] { return without(programResource(), "callback = \"PanelCB\""); },
     "the panel callback \"PanelCB\""},
    {"PathControlIsAButton",
     [] {
         const std::string button =
             replaced(programResource(), "id = 2\nkind = \"text\"", "id = 2\nkind = \"button\"");
         return without(button, "read_only = true");  // the first, control 2's
     },
     "text control 2"},
    {"NoResultControl", [] { return replaced(programResource(), "id = 7\n", "id = 8\n"); }, "text control 7"},
    {"CalculateCallsNothing", [] { return without(programResource(), "callback = \"cmdCalcTime\""); },
     "a button calling \"cmdCalcTime\""},
    {"OnlyThePanel",
     [] { return std::string("[panel.1]\ntitle = \"Durasum\"\nwidth = 100\nheight = 100\n"); },
     "the panel callback \"PanelCB\", text control 2, text control 7, a button calling \"cmdSetBrowse\", "
     "a button calling \"cmdCalcTime\", a button calling \"cmdResetResult\""},
};

INSTANTIATE_TEST_SUITE_P(Each, LackingResource, testing::ValuesIn(kLacking),
                         [](const testing::TestParamInfo<LackingCase> &info) { return info.param.name; });

TEST(ProgramResource, HasWhatTheProgramNeeds) {
    const int handle = LoadPanel(0, "Durasum.uir", 1);
    EXPECT_GE(handle, 0);
    DiscardPanel(handle);
}

}  // namespace
