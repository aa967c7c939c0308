#include "ui_platform/panel_needs.h"

#include <cstring>

#include "ui_platform/one_line.h"
#include "ui_platform/ui_platform.h"

namespace {

const PanelNeeds *needsOf(int resourceId) {
    // The table ends at the entry whose resourceId is 0.
    for (const PanelNeeds *needs = ProgramPanelNeeds; needs->resourceId != 0; ++needs) {
        if (needs->resourceId == resourceId) return needs;
    }
    return nullptr;
}

const ControlResource *textControl(const PanelResource &panel, int id) {
    for (std::size_t i = 0; i < panel.controlCount; ++i) {
        const ControlResource &control = panel.controls[i];
        if (control.id == id) return control.kind == ControlKind::text ? &control : nullptr;
    }
    return nullptr;
}

const ControlResource *buttonCalling(const PanelResource &panel, const char *callback) {
    for (std::size_t i = 0; i < panel.controlCount; ++i) {
        const ControlResource &control = panel.controls[i];
        if (control.kind == ControlKind::button && std::strcmp(control.callback, callback) == 0)
            return &control;
    }
    return nullptr;
}

bool hasText(const PanelResource &panel, const char *name) {
    for (std::size_t i = 0; i < panel.textCount; ++i) {
        if (std::strcmp(panel.texts[i].name, name) == 0) return true;
    }
    return false;
}

void addMissing(std::string &missing, const std::string &item) {
    missing += missing.empty() ? ": " : ", ";
    missing += item;
}

// A caption of spaces shows nothing: a blank button, a field that a screen
// reader names nothing.
bool isBlank(const char *caption) { return caption[std::strspn(caption, " ")] == '\0'; }

// A control the program needs is of no use to the user without a caption.
void addCaptionNeed(std::string &missing, const ControlResource *control) {
    if (control != nullptr && isBlank(control->caption)) {
        addMissing(missing, "a caption on control " + std::to_string(control->id));
    }
}

}  // namespace

bool meetsProgramNeeds(const PanelResource &panel, int resourceId, const char *path, std::string &message) {
    const PanelNeeds *needs = needsOf(resourceId);
    if (needs == nullptr) return true;
    std::string missing;
    if (needs->panelCallback != nullptr && std::strcmp(panel.callback, needs->panelCallback) != 0) {
        addMissing(missing, "the panel callback \"" + std::string(needs->panelCallback) + "\"");
    }
    for (const int id : needs->textControls) {
        if (id == 0) break;
        const ControlResource *control = textControl(panel, id);
        if (control == nullptr) addMissing(missing, "text control " + std::to_string(id));
        addCaptionNeed(missing, control);
    }
    for (const char *callback : needs->buttonCallbacks) {
        if (callback == nullptr) break;
        const ControlResource *control = buttonCalling(panel, callback);
        if (control == nullptr) addMissing(missing, "a button calling \"" + std::string(callback) + "\"");
        addCaptionNeed(missing, control);
    }
    for (const char *name : needs->texts) {
        if (name == nullptr) break;
        if (!hasText(panel, name)) addMissing(missing, "the text \"" + std::string(name) + "\"");
    }
    if (missing.empty()) return true;
    message = oneLine(std::string(path) + ": panel " + std::to_string(resourceId) +
                      " lacks what the program needs" + missing);
    return false;
}
