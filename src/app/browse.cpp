/*
 * Puts the file chosen in the dialog into the path control, then clears the result, so that no
 * total of an earlier file stands beside the new path.
 */
#include "app/app_state.h"
#include "ui_platform/ui_platform.h"

// "파일을 선택하세요." ("Please select a file.") in code page 949.
static const char kBrowseTitle[] = "\xC6\xC4\xC0\xCF\xC0\xBB\x20\xBC\xB1\xC5\xC3\xC7\xCF\xBC\xBC\xBF\xE4\x2E";

int cmdSetBrowse(int, int, int event, void *, int, int) {
    if (event != EVENT_COMMIT) return 0;
    if (FileSelectPopup("", "*.*", "*.*", kBrowseTitle, VAL_SELECT_BUTTON, 0, 0, 1, 1, Buffer) ==
        VAL_EXISTING_FILE_SELECTED) {
        SetCtrlAttribute(panelHandle, PANEL_PATH, ATTR_CTRL_VAL, Buffer);
        cmdResetResult(panelHandle, 0, EVENT_COMMIT, nullptr, 0, 0);
    }
    return 0;
}
