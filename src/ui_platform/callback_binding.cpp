/*
 * Resolves the callback names a panel resource carries into function pointers, stopping at the
 * first name that fails. The panel's own name is taken first, then the controls' in resource
 * order, each through a linear search of ProgramCallbacks. A failure leaves its text and the
 * name's place in `message`, while what was bound before it stays in `bound`.
 */
#include "ui_platform/callback_binding.h"

#include <cstring>

#include "ui_platform/one_line.h"

namespace {

const UiCallback *findCallback(const char *name) {
    // An entry with a null name ends the table; without it the search would run past the end.
    for (const UiCallback *entry = ProgramCallbacks; entry->name != nullptr; ++entry) {
        if (std::strcmp(entry->name, name) == 0) return entry;
    }
    return nullptr;
}

std::string where(const char *path, SourcePlace place) {
    return std::string(path) + ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
}

// Gives the table entry for a non-empty `name`, or null with `message` set
// when there is none.
const UiCallback *lookUp(const char *name, SourcePlace place, const char *path, std::string &message) {
    const UiCallback *entry = findCallback(name);
    if (entry == nullptr) {
        message = oneLine(where(path, place) + ": no callback named \"" + name + "\" in this program");
    }
    return entry;
}

}  // namespace

bool bindCallbacks(const PanelResource &panel, const char *path, BoundCallbacks &bound,
                   std::string &message) {
    // Clears what an earlier call bound, so unnamed callbacks and the slots past controlCount are
    // null.
    bound = {};
    if (panel.callback[0] != '\0') {
        const UiCallback *entry = lookUp(panel.callback, panel.callbackPlace, path, message);
        if (entry == nullptr) return false;
        if (entry->panel == nullptr) {
            message = oneLine(where(path, panel.callbackPlace) + ": \"" + panel.callback +
                              "\" is a control callback, not a panel callback");
            return false;
        }
        bound.panel = entry->panel;
    }
    for (std::size_t i = 0; i < panel.controlCount; ++i) {
        const ControlResource &control = panel.controls[i];
        if (control.callback[0] == '\0') continue;
        const UiCallback *entry = lookUp(control.callback, control.callbackPlace, path, message);
        if (entry == nullptr) return false;
        if (entry->control == nullptr) {
            message = oneLine(where(path, control.callbackPlace) + ": \"" + control.callback +
                              "\" is a panel callback, not a control callback");
            return false;
        }
        // The index is the resource's own, whatever was skipped: a callback on controls[2] alone
        // lands in slot 2.
        bound.controls[i] = entry->control;
    }
    return true;
}
