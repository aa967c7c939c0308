// What happens to a panel's window reaches the program as callback events: a
// close request (the window stays), activation, keyboard focus, clicks, and
// Enter pressing the focused button or the default one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <functional>

#include "recorder_panel.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"

namespace {

void settle() { QCoreApplication::processEvents(); }

std::vector<RecordedEvent> panelEvents() {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent &recorded : recordedEvents()) {
        if (recorded.control == kPanelItself) found.push_back(recorded);
    }
    return found;
}

struct CloseRequest {
    const char *name;
    std::function<void(PanelWindow &)> request;
};

class CloseRequested : public testing::TestWithParam<CloseRequest> {
  protected:
    RecorderPanel panel_;
};

TEST_P(CloseRequested, RaisesCloseAndTheWindowStays) {
    GetParam().request(*panel_.window());
    settle();
    EXPECT_EQ(recordedEvents(),
              (std::vector<RecordedEvent>{{panel_.handle(), kPanelItself, EVENT_CLOSE, {}}}));
    ASSERT_NE(panel_.window(), nullptr);
    EXPECT_TRUE(panel_.window()->isVisible());
}

const CloseRequest kCloseRequests[] = {
    {"ByTheProgram", [](PanelWindow &window) { window.close(); }},
    {"ByTheWindowManager", [](PanelWindow &window) { window.windowHandle()->close(); }},
    {"ByACloseEvent",
     [](PanelWindow &window) {
         QCloseEvent event;
         QCoreApplication::sendEvent(&window, &event);
     }},
};

INSTANTIATE_TEST_SUITE_P(Each, CloseRequested, testing::ValuesIn(kCloseRequests),
                         [](const testing::TestParamInfo<CloseRequest> &info) { return info.param.name; });

class WindowEvents : public testing::Test {
  protected:
    RecordedEvent event(int control, int code) const { return {panel_.handle(), control, code, {}}; }

    RecorderPanel panel_;
};

TEST_F(WindowEvents, ActivationRaisesPanelFocusEvents) {
    panel_.window()->activateWindow();
    settle();
    ASSERT_TRUE(panel_.window()->isActiveWindow());
    recordedEvents().clear();
    QWidget other;
    other.show();
    other.activateWindow();
    settle();
    panel_.window()->activateWindow();
    settle();
    EXPECT_EQ(panelEvents(),
              (std::vector{event(kPanelItself, EVENT_LOST_FOCUS), event(kPanelItself, EVENT_GOT_FOCUS)}));
}

TEST_F(WindowEvents, KeyboardFocusRaisesControlFocusEvents) {
    panel_.window()->activateWindow();
    settle();
    panel_.text(kNameText)->setFocus();
    recordedEvents().clear();
    panel_.text(kShownText)->setFocus();  // no callback
    panel_.button(kOtherButton)->setFocus();
    panel_.text(kNameText)->setFocus();
    EXPECT_EQ(recordedEvents(),
              (std::vector{event(kNameText, EVENT_LOST_FOCUS), event(kOtherButton, EVENT_GOT_FOCUS),
                           event(kOtherButton, EVENT_LOST_FOCUS), event(kNameText, EVENT_GOT_FOCUS)}));
}

TEST_F(WindowEvents, ClickingAButtonCommitsIt) {
    for (const int button : {kGoButton, kOtherButton}) {
        recordedEvents().clear();
        QTest::mouseClick(panel_.button(button), Qt::LeftButton);
        EXPECT_EQ(recordedOf(EVENT_COMMIT), std::vector{event(button, EVENT_COMMIT)}) << "button " << button;
    }
}

TEST_F(WindowEvents, TabGoesThroughTheControlsInTheResourcesOrder) {
    panel_.window()->activateWindow();
    settle();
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

TEST_F(WindowEvents, TheWindowIsNeverSmallerThanItsContent) {
    const QSize content = panel_.window()->size();
    panel_.window()->resize(content.width() / 3, content.height() / 3);
    settle();
    EXPECT_EQ(panel_.window()->size(), content);
    EXPECT_EQ(panel_.window()->minimumSize(), content);
}

// The tooltip holds the whole text in lines that fit the screen, broken
// after a folder where one fits, so that a long path can be read to its
// file's name.
TEST_F(WindowEvents, ALongTextShowsItsEndAndAllOfItAsATooltip) {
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

struct KeyCase {
    const char *name;
    int focused;
    Qt::Key key;
    int pressed;  // the button committed, or 0 for none
};

class KeyInWindow : public WindowEvents, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyInWindow, EnterPressesTheFocusedButtonOrTheDefaultOneOnce) {
    panel_.window()->activateWindow();
    settle();
    QWidget *focused = panel_.window()->control(GetParam().focused);
    focused->setFocus();
    recordedEvents().clear();
    QTest::keyClick(focused, GetParam().key);
    const std::vector<RecordedEvent> expected = GetParam().pressed != 0
                                                    ? std::vector{event(GetParam().pressed, EVENT_COMMIT)}
                                                    : std::vector<RecordedEvent>{};
    EXPECT_EQ(recordedOf(EVENT_COMMIT), expected);
    EXPECT_EQ(panelEvents(), std::vector<RecordedEvent>{}) << "Escape or Enter raised a panel event";
    EXPECT_TRUE(panel_.window()->isVisible());
}

const KeyCase kKeys[] = {
    {"ReturnInEditableText", kNameText, Qt::Key_Return, kGoButton},
    {"EnterInReadOnlyText", kShownText, Qt::Key_Enter, kGoButton},
    {"ReturnOnAnotherButton", kOtherButton, Qt::Key_Return, kOtherButton},
    {"EnterOnAnotherButton", kOtherButton, Qt::Key_Enter, kOtherButton},
    {"ReturnOnTheDefaultButton", kGoButton, Qt::Key_Return, kGoButton},
    {"LetterInText", kNameText, Qt::Key_A, 0},
    {"EscapeOnAnotherButton", kOtherButton, Qt::Key_Escape, 0},
    {"EscapeInText", kNameText, Qt::Key_Escape, 0},
};

INSTANTIATE_TEST_SUITE_P(Each, KeyInWindow, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

}  // namespace
