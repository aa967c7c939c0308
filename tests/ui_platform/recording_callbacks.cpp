/*
 * Stands in for the program's callbacks: one function for panels and one for controls, each
 * appending what it was called with to a single shared list. The callback table binds both the
 * tests' own names and the program's to these two functions. Both return 0, and tests read the
 * list whole or by event code.
 */
#include "recording_callbacks.h"

#include "ui_platform/ui_platform.h"

namespace {

int recordPanel(int panel, int event, void *, std::intptr_t eventData1, int) {
    RecordedEvent recorded{panel, kPanelItself, event, {}};
    if (event == EVENT_FILESDROPPED) {
        // The event data holds the address of an array of C strings ended by a null pointer. Each
        // path is copied, so the record outlives the array.
        for (char **path = reinterpret_cast<char **>(eventData1); *path != nullptr; ++path) {
            recorded.paths.emplace_back(*path);
        }
    }
    recordedEvents().push_back(recorded);
    return 0;
}

int recordControl(int panel, int control, int event, void *, int, int) {
    recordedEvents().push_back({panel, control, event, {}});
    return 0;
}

}  // namespace

std::vector<RecordedEvent> &recordedEvents() {
    // Built on the first call and shared by every caller; the reference lets a test empty it.
    static std::vector<RecordedEvent> events;
    return events;
}

std::vector<RecordedEvent> recordedOf(int event) {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent &recorded : recordedEvents()) {
        if (recorded.event == event) found.push_back(recorded);
    }
    return found;
}

// The program's own names are here too, so that its resource binds.
const UiCallback ProgramCallbacks[] = {
    {"recordPanel", recordPanel, nullptr},
    {"recordControl", nullptr, recordControl},
    {"PanelCB", recordPanel, nullptr},
    {"cmdSetBrowse", nullptr, recordControl},
    {"cmdCalcTime", nullptr, recordControl},
    {"cmdResetResult", nullptr, recordControl},
    {nullptr, nullptr, nullptr},
};

// The layer's tests load panels of every shape; they need nothing of them.
const PanelNeeds ProgramPanelNeeds[] = {
    {0, nullptr, {}, {}, {}},
};
