// What happens to a panel's window reaches the program as callback events: a
// close request (the window stays), activation, keyboard focus, clicks, and
// Enter pressing the focused button or the default one.
#include <gtest/gtest.h>

#include "panel_driver.h"
#include "recorder_panel.h"
#include "recording_callbacks.h"
#include "ui_platform/ui_platform.h"

namespace {

// Keeps the order of the log but drops entries from the panel's controls, so a test can check the
// panel's own events even when focus moves between controls at the same time.
std::vector<RecordedEvent> panelEvents() {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent &recorded : recordedEvents()) {
        if (recorded.control == kPanelItself) found.push_back(recorded);
    }
    return found;
}

class WindowEvents : public testing::Test {
  protected:
    // Expected events carry the handle of this fixture's panel and leave the last field
    // value-initialised.
    RecordedEvent event(int control, int code) const { return {panel_.handle(), control, code, {}}; }

    RecorderPanel panel_;
};

class CloseRequested : public WindowEvents, public testing::WithParamInterface<CloseRequest> {};

TEST_P(CloseRequested, RaisesCloseAndTheWindowStays) {
    GetParam().request(panel_.handle());
    settle();
    // Compares the whole log, not a filtered part, so a second close or an event from a control
    // fails too. Nothing is cleared first, so the log must be empty when the request is made.
    EXPECT_EQ(recordedEvents(), std::vector{event(kPanelItself, EVENT_CLOSE)});
    EXPECT_TRUE(isShown(panel_.handle()));
}

INSTANTIATE_TEST_SUITE_P(Each, CloseRequested, testing::ValuesIn(closeRequests()),
                         [](const testing::TestParamInfo<CloseRequest> &info) { return info.param.name; });

TEST_F(WindowEvents, ActivationRaisesPanelFocusEvents) {
    activate(panel_.handle());
    // Drops whatever the first activation recorded, leaving only the trip to the other window and
    // back.
    recordedEvents().clear();
    AnotherWindow other;
    other.activate();
    activate(panel_.handle());
    EXPECT_EQ(panelEvents(),
              (std::vector{event(kPanelItself, EVENT_LOST_FOCUS), event(kPanelItself, EVENT_GOT_FOCUS)}));
}

TEST_F(WindowEvents, KeyboardFocusRaisesControlFocusEvents) {
    activate(panel_.handle());
    focusOn(panel_.handle(), kNameText);
    // Focus must already be in kNameText here, since the first expected event is that control
    // losing it.
    recordedEvents().clear();
    // This step gives the kNameText loss; kShownText adds nothing when it gains or loses focus, so
    // the next event is kOtherButton gaining it.
    focusOn(panel_.handle(), kShownText);  // no callback
    focusOn(panel_.handle(), kOtherButton);
    focusOn(panel_.handle(), kNameText);
    EXPECT_EQ(recordedEvents(),
              (std::vector{event(kNameText, EVENT_LOST_FOCUS), event(kOtherButton, EVENT_GOT_FOCUS),
                           event(kOtherButton, EVENT_LOST_FOCUS), event(kNameText, EVENT_GOT_FOCUS)}));
}

TEST_F(WindowEvents, ClickingAButtonCommitsIt) {
    for (const int button : {kGoButton, kOtherButton}) {
        // Without this, the second pass would also find the commit of kGoButton.
        recordedEvents().clear();
        clickButton(panel_.handle(), button);
        EXPECT_EQ(recordedOf(EVENT_COMMIT), std::vector{event(button, EVENT_COMMIT)}) << "button " << button;
    }
}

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
    // The list holds one commit at most, so a key handled twice fails: Return on kOtherButton must
    // not commit kGoButton as well.
    const std::vector<RecordedEvent> expected = GetParam().pressed != 0
                                                    ? std::vector{event(GetParam().pressed, EVENT_COMMIT)}
                                                    : std::vector<RecordedEvent>{};
    EXPECT_EQ(recordedOf(EVENT_COMMIT), expected);
    // Relies on the clear after activation, which would otherwise leave panel focus events here.
    EXPECT_EQ(panelEvents(), std::vector<RecordedEvent>{}) << "Escape or Enter raised a panel event";
    EXPECT_TRUE(isShown(panel_.handle()));
}

// kGoButton is the default button: it is expected when a text has focus, while a focused
// kOtherButton takes the key itself.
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

// googletest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, KeyInWindow, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase> &info) { return info.param.name; });

}  // namespace
