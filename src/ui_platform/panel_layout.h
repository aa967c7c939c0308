// Whether a panel read from a resource gives a window that shows whole: every
// caption and the title readable (no control character, line or paragraph
// separator or bidirectional control in them), every control big enough for its text and
// clear of the others, every caption inside the panel. A resource that would
// give a broken window is refused before the window is built.
//
// "Big enough" is a fixed rule at 96 DPI, the panel's own units, so that the
// same resource is taken or refused on every machine whatever its fonts: a
// character of a caption is 7 pixels wide (a wide one, as in Hangul or CJK,
// 14), a line of text is 16 pixels high; a button needs 8 pixels either side
// of its caption and 3 above and below it, a text control 3 above and below
// its line. A text control's caption stands in the 16 pixels just above the
// control and is as wide as the control.
#pragma once

#include <string>

#include "ui_platform/panel_resource.h"

inline constexpr int kCaptionCharacterWidth = 7;
inline constexpr int kCaptionLineHeight = 16;
inline constexpr int kButtonSideMargin = 8;
inline constexpr int kControlLineMargin = 3;

// How wide `caption` is by the rule above: its characters, a mnemonic's "&"
// not counted ("&&" is one "&").
int captionWidth(const char *caption);

// Gives false with `message` as "path: what" naming the control (its id and
// caption) when the window built from `panel` would not show whole.
bool showsWhole(const PanelResource &panel, const char *path, std::string &message);

// The fewest device pixels a line of the panel's text is read in: three
// quarters of the rule's line.
inline constexpr int kLeastDrawnLine = 12;

// Gives false with `message` as "path: what" when the panel cannot be drawn
// whole at the scale in force (see screenScale in backend.h): its controls
// at fewer than one device pixel a unit, where Qt's widgets draw them at
// full size into a window scaled down, clipped; its text in lines of fewer
// than kLeastDrawnLine device pixels; its text scaled more than its
// controls, so that the rule's room for it no longer holds.
bool drawsWhole(double controls, double text, const char *path, std::string &message);

// Gives false with `message` as "path: what" when panel `resourceId` is wider
// or higher than `areaWidth` x `areaHeight`, the room the screen gives a
// window, in the panel's units. Such a panel is refused, not scaled down: a
// smaller panel would give its controls less room than their texts need.
bool fitsScreen(const PanelResource &panel, int resourceId, int areaWidth, int areaHeight, const char *path,
                std::string &message);
