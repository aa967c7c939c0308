// The panel most window tests use, on either backend: two text controls and
// two buttons, every callback recording.
#pragma once

inline constexpr int kNameText = 1;   // editable, with a callback
inline constexpr int kShownText = 2;  // read-only, no callback
inline constexpr int kGoButton = 3;   // the default button
inline constexpr int kOtherButton = 4;

extern const char kRecorderResource[];
