// Control values: the exact bytes the program gave, or the UTF-8 of what the
// user typed; and text controls' placeholders, the program's bytes.
#include "ui_platform/backend.h"
#include "ui_platform/bounded_copy.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/runtime.h"
#include "ui_platform/ui_platform.h"

namespace {

// Null unless `control` is a text control of a loaded panel and `attribute`
// is one of its texts.
ControlSlot *textSlot(int panel, int control, int attribute) {
    LoadedPanel *loaded = findPanel(panel);
    if (loaded == nullptr || (attribute != ATTR_CTRL_VAL && attribute != ATTR_PLACEHOLDER_TEXT)) {
        return nullptr;
    }
    ControlSlot *slot = loaded->control(control);
    return slot != nullptr && slot->kind == ControlKind::text ? slot : nullptr;
}

}  // namespace

int SetCtrlAttribute(int panel, int control, int attribute, const char *value) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    ControlSlot *slot = textSlot(panel, control, attribute);
    if (slot == nullptr || value == nullptr) return UI_ERR_BAD_ARGUMENT;
    if (attribute == ATTR_PLACEHOLDER_TEXT) {
        slot->placeholder = value;
        showControlPlaceholder(panelWindow(panel), control, slot->placeholder);
    } else {
        slot->value = value;
        showControlText(panelWindow(panel), control, slot->value);
    }
    return 0;
}

int GetCtrlAttributeText(int panel, int control, int attribute, char *value, std::size_t size) {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    const ControlSlot *slot = textSlot(panel, control, attribute);
    if (slot == nullptr || value == nullptr) return UI_ERR_BAD_ARGUMENT;
    return copyTerminated(attribute == ATTR_PLACEHOLDER_TEXT ? slot->placeholder : slot->value, value, size);
}

int SoundWarning() {
    if (!uiStarted()) return UI_ERR_NOT_STARTED;
    soundWarning();
    return 0;
}
