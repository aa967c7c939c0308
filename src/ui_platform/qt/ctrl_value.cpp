// Control values: the exact bytes the program gave, or the UTF-8 of what the
// user typed.
#include <string_view>

#include "ui_platform/bounded_copy.h"
#include "ui_platform/qt/panel_table.h"
#include "ui_platform/qt/panel_window.h"
#include "ui_platform/qt/runtime.h"
#include "ui_platform/ui_platform.h"

// The value runs up to its first NUL, so bytes after one cannot be set this way.
int SetCtrlAttribute(int panel, int control, int attribute, const char *value) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    PanelWindow *window = findPanel(panel);
    if (window == nullptr || attribute != ATTR_CTRL_VAL || value == nullptr) return UI_ERR_BAD_ARGUMENT;
    return window->setValue(control, QByteArrayView(value)) ? 0 : UI_ERR_BAD_ARGUMENT;
}

// Gives back the stored bytes, not the text decoded for display, so a value that is not UTF-8
// comes out unchanged.
int GetCtrlAttributeText(int panel, int control, int attribute, char *value, std::size_t size) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    const PanelWindow *window = findPanel(panel);
    if (window == nullptr || attribute != ATTR_CTRL_VAL || value == nullptr) return UI_ERR_BAD_ARGUMENT;
    const QByteArray *bytes = window->value(control);
    // Null means the control has no value to give; an empty value is not null and goes on to the
    // copy, whose result is returned as it is.
    if (bytes == nullptr) return UI_ERR_BAD_ARGUMENT;
    return copyTerminated(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
                          value, size);
}
