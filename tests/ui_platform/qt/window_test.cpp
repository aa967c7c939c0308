// A panel's Qt window: built as its resource says, never smaller than its
// content, Tab in the resource's order, a long text showing its end, the
// widgets gone with the panel, and the user's typing kept as UTF-8.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "panel_driver.h"
#include "recorder_window.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"

namespace {

TEST(LoadedPanel, WindowIsBuiltAsTheResourceDescribes) {
    const RecorderWindow panel;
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

TEST(LoadedPanel, DiscardDestroysTheWindow) {
    auto panel = std::make_unique<RecorderWindow>();
    const int handle = panel->handle();
    const QPointer<PanelWindow> window = panel->window();
    ASSERT_FALSE(window.isNull());
    panel.reset();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(panelWindow(handle), nullptr);
}

class QtWindow : public testing::Test {
  protected:
    RecorderWindow panel_;
};

TEST_F(QtWindow, TabGoesThroughTheControlsInTheResourcesOrder) {
    activate(panel_.handle());
    panel_.text(kNameText)->setFocus();
    std::vector<QWidget *> visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    PanelWindow *w = panel_.window();
    EXPECT_EQ(visited, (std::vector<QWidget *>{w->control(kShownText), w->control(kGoButton),
                                               w->control(kOtherButton), w->control(kNameText)}));
}

TEST_F(QtWindow, TheWindowIsNeverSmallerThanItsContent) {
    const QSize content = panel_.window()->size();
    panel_.window()->resize(content.width() / 3, content.height() / 3);
    settle();
    EXPECT_EQ(panel_.window()->size(), content);
    EXPECT_EQ(panel_.window()->minimumSize(), content);
}

// The tooltip holds the whole text in lines that fit the screen, broken
// after a folder where one fits, so that a long path can be read to its
// file's name.
TEST_F(QtWindow, ALongTextShowsItsEndAndAllOfItAsATooltip) {
    const std::string folder = "/home/ann/recordings/" + std::string(200, 'x') + "/";
    std::string deep = "/" + std::string(600, 'n') + "/";  // one name wider than the screen
    for (int i = 0; i < 40; ++i) deep += "folder-of-the-season/";
    const struct {
        std::string text;
        bool tooltip;
    } cases[] = {{folder + "season-2.txt", true},
                 {deep + "\xEC\x8B\x9C\xEA\xB0\x84.txt", true},
                 {"/home/ann/short.txt", false},
                 {"", false}};
    const int screen = panel_.window()->screen()->availableGeometry().width();
    const QFontMetrics metrics(QToolTip::font());
    for (const auto &c : cases) {
        ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, c.text.c_str()), 0);
        QLineEdit *text = panel_.text(kShownText);
        EXPECT_EQ(text->cursorPosition(), QString::fromStdString(c.text).size()) << c.text;
        const QStringList lines = text->toolTip().split(u'\n');
        EXPECT_EQ(lines.join(QString()), c.tooltip ? QString::fromStdString(c.text) : QString()) << c.text;
        EXPECT_EQ(lines.size() > 1, c.tooltip) << c.text;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_LE(metrics.horizontalAdvance(lines[i]), screen) << lines[i].toStdString();
            if (i + 1 < lines.size() && lines[i].contains(u"folder")) {
                EXPECT_TRUE(lines[i].endsWith(u'/')) << lines[i].toStdString();
            }
        }
    }
}

// The placeholder, drawn by the display rule, is read out as the field's
// description.
TEST_F(QtWindow, APlaceholderIsReadOutAsTheDescription) {
    // "파일" in code page 949, as the program's own Korean texts are stored.
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, "why: \xC6\xC4\xC0\xCF"),
              0);
    QLineEdit *field = panel_.text(kShownText);
    EXPECT_EQ(field->placeholderText(), QString::fromUtf8("why: 파일"));
    EXPECT_EQ(field->accessibleDescription(), field->placeholderText());
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, ""), 0);
    EXPECT_EQ(field->placeholderText(), "");
    EXPECT_EQ(field->accessibleDescription(), "");
}

TEST_F(QtWindow, TypedTextIsKeptAsUtf8) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kNameText, ATTR_CTRL_VAL, "\xB0\xA1"), 0);  // "가" in 949
    QLineEdit *name = panel_.text(kNameText);
    name->setFocus();
    name->end(false);
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClicks(name, "!");
    EXPECT_EQ(panel_.value(kNameText), "\xEA\xB0\x80\xC3\xA9!");
}

}  // namespace
