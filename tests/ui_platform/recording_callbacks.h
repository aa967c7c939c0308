// Callbacks that remember every event they are called with, in order.
#pragma once

#include <string>
#include <vector>

// `control` is kPanelItself for an event at the panel callback.
inline constexpr int kPanelItself = -1;

struct RecordedEvent {
    int panel;
    int control;
    int event;
    std::vector<std::string> paths;  // EVENT_FILESDROPPED's list, copied

    bool operator==(const RecordedEvent &) const = default;
};

std::vector<RecordedEvent> &recordedEvents();

// The recorded events whose code is `event`.
std::vector<RecordedEvent> recordedOf(int event);
