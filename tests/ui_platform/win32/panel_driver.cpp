/*
 * Carries out the backend-neutral test actions on real Windows windows: each function turns a
 * panel handle and control id into an HWND, then sends messages, calls the accessibility object or
 * reads text back. Texts cross this boundary as UTF-8 and are UTF-16 on the window's side. File
 * dialogs are left to the watcher thread, while the other actions run on the calling thread.
 */
#include "panel_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "dialog_watcher.h"
#include "durations/input/wide_text.h"
#include "msaa_reading.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"
#include "ui_platform/win32/cp949.h"
#include "ui_platform/win32/panel_window.h"
#include "window_messages.h"

namespace {

// The panel must be loaded, since the window looked up is used at once.
HWND windowOf(int panel) { return panelWindow(panel)->window(); }

HWND controlOf(int panel, int control) { return panelWindow(panel)->control(control); }

std::string utf8Of(const std::wstring &text) {
    std::string utf8;
    return Utf8_Of(text, utf8) ? utf8 : "(not UTF-16)";
}

}  // namespace

// In this process the call reaches the window's object at once, on the
// window's thread, as a screen reader's call reaches it through COM.
void readerAsks(int panel, int control, ReaderAsk ask, const std::string &utf8) {
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(controlOf(panel, control), static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void **>(&object)))) {
        return;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    std::wstring text = Utf16_Of(utf8);
    // Setting the accessible value replaces all of the text, so an insertion is made by joining
    // the new text to the old: inserting "ab" where the control holds "cd" sets "abcd".
    if (ask == ReaderAsk::insertText) {
        BSTR old = nullptr;
        if (SUCCEEDED(object->get_accValue(self, &old)) && old != nullptr) {
            text += std::wstring(old, SysStringLen(old));
            SysFreeString(old);
        }
    }
    switch (ask) {
        case ReaderAsk::press:
            object->accDoDefaultAction(self);
            break;
        case ReaderAsk::takeFocus:
            object->accSelect(SELFLAG_TAKEFOCUS, self);
            break;
        case ReaderAsk::setText:
        case ReaderAsk::insertText: {
            // The caller keeps ownership of a BSTR passed in, hence the free after the call. The
            // explicit length keeps any embedded null characters.
            BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
            object->put_accValue(self, value);
            SysFreeString(value);
            break;
        }
    }
    object->Release();
}

// A press is a click posted to the button.
void settleScreenReader() { settle(); }

void activate(int panel) {
    SetActiveWindow(windowOf(panel));
    settle();
}

void focusOn(int panel, int control) { SetFocus(controlOf(panel, control)); }

// GetFocus reports the calling thread's focus, so this must run on the thread that owns the panel.
bool holdsFocus(int panel, int control) { return GetFocus() == controlOf(panel, control); }

void clickButton(int panel, int button) { SendMessageW(controlOf(panel, button), BM_CLICK, 0, 0); }

// The keypad's Enter is Return with the extended-key bit.
void pressKey(int panel, int control, PanelKey key) {
    activate(panel);
    // Indexed by the value of `key`, so the order here must follow the enumerators of PanelKey.
    // Return and the keypad's Enter share a virtual key and differ in bit 24 of the message's
    // LPARAM.
    const WPARAM keys[] = {VK_RETURN, VK_RETURN, VK_ESCAPE, 'A'};
    const LPARAM extended = key == PanelKey::keypadEnter ? 1 << 24 : 0;
    typeKey(controlOf(panel, control), keys[static_cast<int>(key)], extended);
}

// The shell hands a drop anywhere on the window to the panel window itself.
bool dropFiles(int panel, int, const std::vector<std::string> &paths) {
    const HWND window = windowOf(panel);
    // A window without this style gets no drops from the shell, so none is faked for it.
    if ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) == 0) return false;
    sendDrop(window, paths);
    return true;
}

bool isShown(int panel) { return IsWindowVisible(windowOf(panel)) != 0; }

std::string shownText(int panel, int control) { return utf8Of(windowText(controlOf(panel, control))); }

// The edit control's cue banner.
std::string shownPlaceholder(int panel, int control) {
    wchar_t cue[256] = L"";
    // The buffer starts empty, so a control without a cue banner reads as an empty string.
    SendMessageW(controlOf(panel, control), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 256);
    return utf8Of(cue);
}

// As a screen reader asks the window for its object.
ScreenReading screenReading(int panel, int control) { return msaaReading(controlOf(panel, control)); }

std::string shownTitle(int panel) { return utf8Of(windowText(windowOf(panel))); }

// A text control's label is the window made just before it.
std::string shownCaption(int panel, int control) {
    HWND shown = controlOf(panel, control);
    wchar_t kind[16] = L"";
    GetClassNameW(shown, kind, 16);
    // Other controls, such as buttons, carry their caption as their own window text.
    if (lstrcmpiW(kind, L"Edit") == 0) shown = GetWindow(shown, GW_HWNDPREV);
    return utf8Of(windowText(shown));
}

const std::vector<CloseRequest> &closeRequests() {
    // The sent messages are handled before the call returns; the posted one waits until the
    // message loop next runs.
    static const std::vector<CloseRequest> requests = {
        {"ByACloseMessage", [](int panel) { SendMessageW(windowOf(panel), WM_CLOSE, 0, 0); }},
        {"ByThePostedCloseMessage", [](int panel) { PostMessageW(windowOf(panel), WM_CLOSE, 0, 0); }},
        {"ByTheSystemMenu", [](int panel) { SendMessageW(windowOf(panel), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    return requests;
}

std::string decodedCp949(std::string_view bytes) { return utf8Of(decodeCp949(bytes)); }

struct AnotherWindow::Hands {
    HWND window;
};

// An unowned top-level window made on the calling thread, so that SetActiveWindow can take
// activation from the panel and give it to this one.
AnotherWindow::AnotherWindow()
    : hands_(new Hands{CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                       100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)}) {}

AnotherWindow::~AnotherWindow() { DestroyWindow(hands_->window); }

void AnotherWindow::activate() {
    SetActiveWindow(hands_->window);
    settle();
}

struct NextFileDialogChoice::Hands {
    NextFileDialog dialog;
};

// An empty path stands for cancelling. The path is captured by value because the watcher uses it
// after this constructor has returned. NextFileDialog cannot be copied, so it is built in place
// inside Hands, which keeps the `this` its thread holds valid.
NextFileDialogChoice::NextFileDialogChoice(std::string path)
    : hands_(new Hands{NextFileDialog([path](HWND open) {
          if (path.empty()) {
              pressCancel(open);
              return;
          }
          typeFileName(open, path);
          pressAccept(open);
      })}) {}

// Defaulted here, where Hands is a complete type.
NextFileDialogChoice::~NextFileDialogChoice() = default;

bool NextFileDialogChoice::wasSeen() const { return hands_->dialog.wasSeen(); }
