// Loading panels: where resource files are found, how a bad one is refused,
// what window a good one gives, and handles.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <string>

#include "recorder_panel.h"
#include "test_files.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

namespace {

std::string replaced(std::string text, const std::string &from, const std::string &to) {
    return text.replace(text.find(from), from.size(), to);
}

struct RefusedCase {
    const char *name;
    const char *text;  // null: no file
    int error;
    std::string message;  // after "durasum: " and the path
};

class RefusedPanel : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPanel, GivesItsErrorAndOneLineSayingWhere) {
    const RefusedCase &refused = GetParam();
    QTemporaryDir directory;
    const QByteArray path = pathBytes(directory.filePath("panel.uir"));
    if (refused.text != nullptr) writeFile(path, refused.text);
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, path.constData(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, refused.error);
    EXPECT_EQ(said, "durasum: " + path.toStdString() + refused.message + "\n");
}

const std::string kUnknownName = replaced(kRecorderResource, "\"recordControl\"", "\"cmdFoo\"");
const std::string kPanelOnControl = replaced(kRecorderResource, "\"recordControl\"", "\"recordPanel\"");
const std::string kControlOnPanel = replaced(kRecorderResource, "\"recordPanel\"", "\"recordControl\"");
const std::string kControlCharacters =
    replaced(kRecorderResource, "\"recordControl\"", "\"cmd\\u0007Foo\\nBar\"");

const RefusedCase kRefused[] = {
    {"Missing", nullptr, UI_ERR_NO_RESOURCE, ": cannot read: No such file or directory"},
    {"Malformed", "[panel.1]\ntitle = 5\n", UI_ERR_BAD_RESOURCE, ":2:9: \"title\" must be a string"},
    {"UnknownCallback", kUnknownName.c_str(), UI_ERR_NO_CALLBACK,
     ":15:12: no callback named \"cmdFoo\" in this program"},
    {"PanelCallbackOnControl", kPanelOnControl.c_str(), UI_ERR_NO_CALLBACK,
     ":15:12: \"recordPanel\" is a panel callback, not a control callback"},
    {"ControlCallbackOnPanel", kControlOnPanel.c_str(), UI_ERR_NO_CALLBACK,
     ":5:12: \"recordControl\" is a control callback, not a panel callback"},
    {"ControlCharactersInAName", kControlCharacters.c_str(), UI_ERR_NO_CALLBACK,
     ":15:12: no callback named \"cmd\\x07Foo\\nBar\" in this program"},
};

INSTANTIATE_TEST_SUITE_P(Each, RefusedPanel, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

QString programDirectory() { return QCoreApplication::applicationDirPath(); }

QString sharedDirectory() { return QDir::cleanPath(programDirectory() + "/../share/durasum"); }

TEST(ResourceLookup, BareNameIsFoundBesideTheProgram) {
    const int handle = LoadPanel(0, "Durasum.uir", 1);
    ASSERT_GE(handle, 0);
    ASSERT_NE(panelWindow(handle), nullptr);
    EXPECT_EQ(panelWindow(handle)->windowTitle(), "Durasum");
    DiscardPanel(handle);
}

TEST(ResourceLookup, BareNameIsFoundInTheSharedDirectory) {
    ASSERT_TRUE(QDir().mkpath(sharedDirectory()));
    const QString name = QString("lookup-%1.uir").arg(QCoreApplication::applicationPid());
    const QString path = sharedDirectory() + "/" + name;
    writeFile(pathBytes(path), kRecorderResource);
    const int handle = LoadPanel(0, name.toUtf8().constData(), 1);
    QFile::remove(path);
    QDir().rmdir(sharedDirectory());
    QDir().rmdir(QDir::cleanPath(sharedDirectory() + "/.."));
    ASSERT_GE(handle, 0);
    EXPECT_EQ(panelWindow(handle)->windowTitle(), "Recorder");
    DiscardPanel(handle);
}

TEST(ResourceLookup, BareNameIsNeverLookedForInTheCurrentDirectory) {
    QTemporaryDir directory;
    writeFile(pathBytes(directory.filePath("only-here.uir")), kRecorderResource);
    const QString startedIn = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory.path()));
    testing::internal::CaptureStderr();
    const int result = LoadPanel(0, "only-here.uir", 1);
    const std::string said = testing::internal::GetCapturedStderr();
    QDir::setCurrent(startedIn);
    EXPECT_EQ(result, UI_ERR_NO_RESOURCE);
    EXPECT_EQ(said, "durasum: only-here.uir: not found beside the program (in " +
                        pathBytes(programDirectory()).toStdString() + ") nor in " +
                        pathBytes(sharedDirectory()).toStdString() + "\n");
}

TEST(LoadedPanel, WindowIsBuiltAsTheResourceDescribes) {
    const RecorderPanel panel;
    PanelWindow *window = panel.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Recorder");
    EXPECT_EQ(window->minimumSize(), QSize(320, 160));
    EXPECT_EQ(window->maximumSize(), QSize(320, 160));
    EXPECT_EQ(panel.text(kNameText)->geometry(), QRect(10, 30, 200, 24));
    EXPECT_FALSE(panel.text(kNameText)->isReadOnly());
    EXPECT_TRUE(panel.text(kShownText)->isReadOnly());
    EXPECT_EQ(panel.button(kGoButton)->geometry(), QRect(220, 29, 80, 26));
    EXPECT_EQ(panel.button(kGoButton)->text(), "&Go");
    EXPECT_TRUE(panel.button(kGoButton)->isDefault());
    EXPECT_FALSE(panel.button(kOtherButton)->isDefault());
    for (const QLabel *caption : window->findChildren<QLabel *>()) {
        const QWidget *text = caption->buddy();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(caption->geometry().bottom() + 1, text->geometry().top());
        EXPECT_EQ(caption->geometry().left(), text->geometry().left());
    }
    EXPECT_EQ(window->findChildren<QLabel *>().size(), 2);
}

TEST(LoadedPanel, DiscardDestroysTheWindowAndFreesTheHandle) {
    QTemporaryDir directory;
    const QByteArray path = pathBytes(directory.filePath("panel.uir"));
    writeFile(path, kRecorderResource);
    const int first = LoadPanel(0, path.constData(), 1);
    const int second = LoadPanel(0, path.constData(), 1);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    const QPointer<PanelWindow> window = panelWindow(first);
    EXPECT_EQ(DiscardPanel(first), 0);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(panelWindow(first), nullptr);
    EXPECT_EQ(DiscardPanel(first), UI_ERR_BAD_ARGUMENT);
    EXPECT_EQ(DisplayPanel(first), UI_ERR_BAD_ARGUMENT);
    EXPECT_EQ(LoadPanel(0, path.constData(), 1), first);
    DiscardPanel(first);
    DiscardPanel(second);
}

TEST(LoadedPanel, ChildPanelsAreRefused) {
    const RecorderPanel panel;
    EXPECT_EQ(LoadPanel(panel.handle(), panel.resourcePath().constData(), 1), UI_ERR_BAD_ARGUMENT);
}

}  // namespace
