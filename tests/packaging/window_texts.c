/* Prints the texts of the controls of every visible window whose title
 * begins with PREFIX, one a line in UTF-8, as they show on the screen: what
 * a test cannot read from the X server's pixels. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

static void print_text(HWND window) {
    wchar_t text[512];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, sizeof text / sizeof text[0], (LPARAM)text, SMTO_ABORTIFHUNG,
                             5000, &length))
        return;
    char utf8[sizeof text / sizeof text[0] * 3 + 1];
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, (int)length, utf8, (int)sizeof utf8 - 1, NULL, NULL);
    utf8[bytes] = '\0';
    printf("%s\n", utf8);
}

static BOOL CALLBACK print_control(HWND control, LPARAM unused) {
    (void)unused;
    print_text(control);
    return TRUE;
}

static BOOL CALLBACK print_window(HWND window, LPARAM prefix) {
    wchar_t title[256];
    const wchar_t *wanted = (const wchar_t *)prefix;
    if (IsWindowVisible(window) && GetWindowTextW(window, title, sizeof title / sizeof title[0]) > 0 &&
        wcsncmp(title, wanted, wcslen(wanted)) == 0)
        EnumChildWindows(window, print_control, 0);
    return TRUE;
}

int wmain(int argc, wchar_t **argv) {
    if (argc != 2) {
        fputs("usage: window_texts PREFIX\n", stderr);
        return 2;
    }
    EnumWindows(print_window, (LPARAM)argv[1]);
    return 0;
}
