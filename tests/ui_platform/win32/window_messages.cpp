#include "window_messages.h"

#include <shlobj.h>

#include <cstring>

#include "durations/input/wide_text.h"
#include "ui_platform/ui_platform.h"

// The quit message is taken only once the queue is empty.
void settle() {
    QuitUserInterface(0);
    RunUserInterface();
}

std::wstring windowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

HGLOBAL sendDrop(HWND window, const std::vector<std::string> &names) {
    // Each name ends with a NUL, and the list with one more; an empty list is
    // two, since Wine reads on past a lone one.
    std::wstring list;
    for (const std::string &name : names) list += Utf16_Of(name) + L'\0';
    list += names.empty() ? std::wstring(2, L'\0') : std::wstring(1, L'\0');
    const std::size_t size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto *drop = static_cast<DROPFILES *>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = {10, 10};
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char *>(drop) + sizeof(DROPFILES), list.data(),
                list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    return memory;
}

void typeKey(HWND control, WPARAM key, LPARAM flags) {
    SetFocus(control);
    PostMessageW(control, WM_KEYDOWN, key, 1 | flags);
    PostMessageW(control, WM_KEYUP, key, 1 | flags | (1u << 30) | (1u << 31));
    settle();
}
