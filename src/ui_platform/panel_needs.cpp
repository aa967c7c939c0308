#include "ui_platform/panel_needs.h"

#include <cstring>

#include "ui_platform/one_line.h"
#include "ui_platform/ui_platform.h"

namespace {

const PanelNeeds *needsOf(int resourceId) {
    for (const PanelNeeds *needs = ProgramPanelNeeds; needs->resourceId != 0; ++needs) {
        if (needs->resourceId == resourceId) return needs;
    }
    return nullptr;
}

bool hasTextControl(const PanelResource &panel, int id) {
    for (std::size_t i = 0; i < panel.controlCount; ++i) {
        if (panel.controls[i].id == id) return panel.controls[i].kind == ControlKind::text;
    }
    return false;
}

bool hasButtonCalling(const PanelResource &panel, const char *callback) {
    for (std::size_t i = 0; i < panel.controlCount; ++i) {
        const ControlResource &control = panel.controls[i];
        if (control.kind == ControlKind::button && std::strcmp(control.callback, callback) == 0) return true;
    }
    return false;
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
        if (!hasTextControl(panel, id)) addMissing(missing, "text control " + std::to_string(id));
    }
    for (const char *callback : needs->buttonCallbacks) {
        if (callback == nullptr) break;
        if (!hasButtonCalling(panel, callback)) {
            addMissing(missing, "a button calling \"" + std::string(callback) + "\"");
        }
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
