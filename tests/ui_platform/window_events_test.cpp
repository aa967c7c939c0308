// What happens to a panel's window reaches the program as callback events: a
// close request (the window stays), activation, keyboard focus, clicks, and
// Enter pressing the focused button or the default one.
#include <gtest/gtest.h>

#include "panel_driver.h"
#include "recorder_panel.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"

namespace {

// Copies the events of the panel's own window out of the shared log, in the order they came. The
// log itself stays as it was, so a test can still compare it or clear it afterwards.
std::vector<RecordedEvent> panelEvents() {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent &recorded : recordedEvents()) {
        if (recorded.control == kPanelItself) found.push_back(recorded);
    }
    return found;
}

// GoogleTest builds a new fixture for each test and each parameter, so every case starts with its
// own panel and no focus or text carries over from the one before.
class WindowEvents : public testing::Test {
  protected:
    // An expected event always carries this panel's handle and an empty last member, so tests name
    // only the control and the code.
    RecordedEvent event(int control, int code) const { return {panel_.handle(), control, code, {}}; }

    RecorderPanel panel_;
};

class CloseRequested : public WindowEvents, public testing::WithParamInterface<CloseRequest> {};

TEST_P(CloseRequested, RaisesCloseAndTheWindowStays) {
    GetParam().request(panel_.handle());
    settle();
    // The whole log is compared, not just the panel's share, so a second close or an event from a
    // control would fail here too.
    EXPECT_EQ(recordedEvents(), std::vector{event(kPanelItself, EVENT_CLOSE)});
    EXPECT_TRUE(isShown(panel_.handle()));
}

// GoogleTest takes the name as part of the test's name, so it must be unique within the suite and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, CloseRequested, testing::ValuesIn(closeRequests()),
                         [](const testing::TestParamInfo<CloseRequest> &info) { return info.param.name; });

TEST_F(WindowEvents, ActivationRaisesPanelFocusEvents) {
    activate(panel_.handle());
    // The first activation may record events of its own; they are dropped so that only the trip to
    // the other window and back is compared.
    recordedEvents().clear();
    AnotherWindow other;
    other.activate();
    activate(panel_.handle());
    EXPECT_EQ(panelEvents(),
              (std::vector{event(kPanelItself, EVENT_LOST_FOCUS), event(kPanelItself, EVENT_GOT_FOCUS)}));
}

// The focus goes from kNameText through kShownText and kOtherButton back to kNameText. The stop at
// kShownText adds nothing, so the three moves give four events, each loss ahead of the gain that
// follows it.
TEST_F(WindowEvents, KeyboardFocusRaisesControlFocusEvents) {
    activate(panel_.handle());
    focusOn(panel_.handle(), kNameText);
    recordedEvents().clear();
    focusOn(panel_.handle(), kShownText);  // no callback
    focusOn(panel_.handle(), kOtherButton);
    focusOn(panel_.handle(), kNameText);
    EXPECT_EQ(recordedEvents(),
              (std::vector{event(kNameText, EVENT_LOST_FOCUS), event(kOtherButton, EVENT_GOT_FOCUS),
                           event(kOtherButton, EVENT_LOST_FOCUS), event(kNameText, EVENT_GOT_FOCUS)}));
}

TEST_F(WindowEvents, ClickingAButtonCommitsIt) {
    for (const int button : {kGoButton, kOtherButton}) {
        // Cleared on each pass, or the second button's check would still find the first one's
        // commit.
        recordedEvents().clear();
        clickButton(panel_.handle(), button);
        EXPECT_EQ(recordedOf(EVENT_COMMIT), std::vector{event(button, EVENT_COMMIT)}) << "button " << button;
    }
}

// A screen reader's press is a click, its focus the keyboard's; its text
// reaches an editable field as typing does, and never a read-only one.
// Win32's press clicks as the mouse does, the focus going to the button;
// Qt's animates the click, and the focus stays.
struct ReaderCase {
    const char *name;
    int control;
    ReaderAsk ask;
    int committed;  // the button committed, or 0 for none
    int focused;    // from the editable text; 0 where the platforms differ
    const char *nameText;
    const char *shownText;
};

class ScreenReaderAsks : public WindowEvents, public testing::WithParamInterface<ReaderCase> {};

// Both fields get known texts and the focus starts in kNameText, so a refused request shows as
// nothing changed. With "new " as the text, setting gives "new " and inserting gives "new name",
// which tells the two apart.
TEST_P(ScreenReaderAsks, AsTheUserWould) {
    const ReaderCase &step = GetParam();
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kNameText, ATTR_CTRL_VAL, "name"), 0);
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, "shown"), 0);
    activate(panel_.handle());
    focusOn(panel_.handle(), kNameText);
    recordedEvents().clear();
    readerAsks(panel_.handle(), step.control, step.ask, "new ");
    settleScreenReader();
    std::vector<RecordedEvent> committed;
    if (step.committed != 0) committed.push_back(event(step.committed, EVENT_COMMIT));
    EXPECT_EQ(recordedOf(EVENT_COMMIT), committed);
    if (step.focused != 0) {
        EXPECT_TRUE(holdsFocus(panel_.handle(), step.focused));
    }
    // Each text is read twice, as the window shows it and as the panel reports its value, so the
    // two cannot drift apart unnoticed.
    for (const auto &[control, text] :
         {std::pair{kNameText, step.nameText}, std::pair{kShownText, step.shownText}}) {
        EXPECT_EQ(shownText(panel_.handle(), control), text) << "control " << control;
        EXPECT_EQ(panel_.value(control), text) << "control " << control;
    }
}

const ReaderCase kReaderCases[] = {
    {"PressesAButton", kOtherButton, ReaderAsk::press, kOtherButton, 0, "name", "shown"},
    {"GivesAButtonTheFocus", kOtherButton, ReaderAsk::takeFocus, 0, kOtherButton, "name", "shown"},
    {"SetsAnEditableText", kNameText, ReaderAsk::setText, 0, kNameText, "new ", "shown"},
    {"InsertsIntoAnEditableText", kNameText, ReaderAsk::insertText, 0, kNameText, "new name", "shown"},
    {"CannotSetAReadOnlyText", kShownText, ReaderAsk::setText, 0, kNameText, "name", "shown"},
    {"CannotInsertIntoAReadOnlyText", kShownText, ReaderAsk::insertText, 0, kNameText, "name", "shown"},
};
INSTANTIATE_TEST_SUITE_P(Each, ScreenReaderAsks, testing::ValuesIn(kReaderCases),
                         [](const testing::TestParamInfo<ReaderCase> &info) { return info.param.name; });

struct KeyCase {
    const char *name;
    int focused;
    PanelKey key;
    int pressed;  // the button committed, or 0 for none
};

class KeyInWindow : public WindowEvents, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyInWindow, EnterPressesTheFocusedButtonOrTheDefaultOneOnce) {
    activate(panel_.handle());
    focusOn(panel_.handle(), GetParam().focused);
    recordedEvents().clear();
    pressKey(panel_.handle(), GetParam().focused, GetParam().key);
    const std::vector<RecordedEvent> expected = GetParam().pressed != 0
                                                    ? std::vector{event(GetParam().pressed, EVENT_COMMIT)}
                                                    : std::vector<RecordedEvent>{};
    // Comparing the full list of commits also checks the count: a key that pressed its button
    // twice would give two entries and fail.
    EXPECT_EQ(recordedOf(EVENT_COMMIT), expected);
    EXPECT_EQ(panelEvents(), std::vector<RecordedEvent>{}) << "Escape or Enter raised a panel event";
    EXPECT_TRUE(isShown(panel_.handle()));
}

// From a text field Return or Enter commits kGoButton, the default; on kOtherButton the same keys
// commit that button instead. Rows with 0 expect no commit at all.
const KeyCase kKeys[] = {
    {"ReturnInEditableText", kNameText, PanelKey::returnKey, kGoButton},
    {"ReturnInReadOnlyText", kShownText, PanelKey::returnKey, kGoButton},
    {"EnterInReadOnlyText", kShownText, PanelKey::keypadEnter, kGoButton},
    {"ReturnOnAnotherButton", kOtherButton, PanelKey::returnKey, kOtherButton},
    {"EnterOnAnotherButton", kOtherButton, PanelKey::keypadEnter, kOtherButton},
    {"ReturnOnTheDefaultButton", kGoButton, PanelKey::returnKey, kGoButton},
    {"LetterInText", kNameText, PanelKey::letterA, 0},
    {"EscapeOnAnotherButton", kOtherButton, PanelKey::escape, 0},
    {"EscapeInText", kNameText, PanelKey::escape, 0},
};

INSTANTIATE_TEST_SUITE_P(Each, KeyInWindow, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

}  // namespace
