// A text field's cue banner, which says why the field is empty; screen
// readers hear it as the field's description (control_object.h).
#include "ui_platform/win32/cue_description.h"

#include <commctrl.h>

#include <cwchar>

void showCue(HWND field, const std::wstring &cue) {
    const bool changed = cueOf(field) != cue;
    SendMessageW(field, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(cue.c_str()));
    // Wine's edit control draws a new cue only once it next repaints.
    InvalidateRect(field, nullptr, TRUE);
    if (changed) NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, field, OBJID_CLIENT, CHILDID_SELF);
}

// The edit control cuts a cue to the room it is given, without saying so:
// one that fills the room may have been cut.
std::wstring cueOf(HWND field) {
    std::wstring cue(64, L'\0');
    for (;;) {
        if (!SendMessageW(field, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue.data()),
                          static_cast<LPARAM>(cue.size()))) {
            return {};
        }
        const std::size_t length = std::wcslen(cue.c_str());
        if (length + 1 < cue.size()) return cue.substr(0, length);
        cue.assign(cue.size() * 2, L'\0');
    }
}
