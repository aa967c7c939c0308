// The line between the shared layer and a backend (qt/, win32/).
//
// The shared layer owns everything the program can observe apart from the
// windows themselves: loading a panel (finding, reading and checking its
// resource, binding its callbacks), panel handles, the bytes of every
// control's value, which callback an event goes to, the file dialog's file
// types and what its chosen path gives the program, and whether the run-time
// has started. A backend owns the windows, the event loop, the file dialog's
// window and the platform's way of telling a drop, and supplies exactly the
// functions in the first half of this header. It tells the shared layer what
// happened through the functions in the second half, naming panels by handle
// and controls by id; an event for a panel that is no longer loaded is
// dropped, so a window being destroyed cannot reach the program.
//
// Paths and texts cross this line as bytes: a path is UTF-8 on Windows and the
// file system's own bytes elsewhere; a text the program gave is shown by the
// display rule (display_text.h); a text the user typed comes back as UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui_platform/panel_resource.h"

// Each backend defines it: the window of one loaded panel.
class PanelWindow;

// ---- Supplied by each backend ----------------------------------------------

// Sets up the platform's user interface for the rest of the run. On failure,
// gives false with `problem` saying why in a few words (the shared layer
// writes it on standard error). Called at most once successfully.
bool startBackend(char **argv, std::string &problem);

// A top-level window built as `resource` says: its client area is
// width x height at 96 dots per inch (scaled to the system's DPI), each control
// at its place and size in the same units, a text control's caption just above
// its top-left corner, the keyboard focus going from control to control in the
// resource's order, Enter pressing the focused button or, from anywhere else,
// the default button, and Escape doing nothing. The window is never smaller
// than that client area. A text longer than its control shows its end, and
// the whole text as a tooltip. The window is hidden until showPanelWindow.
// Every text control shows the empty text.
PanelWindow *createPanelWindow(int handle, const PanelResource &resource);
void destroyPanelWindow(PanelWindow *window);
void showPanelWindow(PanelWindow *window);

// From now on files dropped anywhere on the window, its controls included,
// reach filesDropped.
void acceptFileDrops(PanelWindow *window);

// Shows `bytes` in text control `control` by the display rule. Raises no
// event: neither a change the user made nor a typed text.
void showControlText(PanelWindow *window, int control, std::string_view bytes);

// Shows `bytes` by the display rule as text control `control`'s placeholder
// (and, where the platform lets a control have one, as its accessible
// description); empty for none.
void showControlPlaceholder(PanelWindow *window, int control, std::string_view bytes);

// The platform's warning sound.
void soundWarning();

// Delivers the platform's events until quitEventLoop; gives its code.
int runEventLoop();
void quitEventLoop(int code);

// While `busy`: a busy cursor over every window, and the user's input to them
// is not acted on (no click, key or drop reaches a control), except that
// Escape in a window and a request to close one call userAskedToStop. A close
// request met while busy is made again, through the event loop, once busy
// is false.
void setBackendBusy(bool busy);

// Lets the windows repaint, taking the platform's pending events with input
// held as setBackendBusy(true) holds it.
void processDrawEvents();

// The room a new window has on the screen it appears on (the screen less its
// task bars and docks), in the panel's units: pixels at 96 dots per inch.
// Gives false when the platform cannot tell.
bool screenWorkArea(int &width, int &height);

// The scale the screen a new window appears on draws a panel at: the device
// pixels one of the panel's units takes, for its controls (`controls`) and
// for its text (`text`, a pixel of the text at 96 DPI). They differ where the
// fonts have a DPI of their own. Gives false when the platform cannot tell.
bool screenScale(double &controls, double &text);
// The user's interface language, the first they prefer: its ISO 639 code in
// small letters ("en", "ko").
std::string userInterfaceLanguage();

// Takes the platform's events as processDrawEvents does, waiting for them,
// until `over()` gives true; it is asked again after the events that come
// and at each wakeBusyWait. Called while busy.
void waitWhileBusy(bool (*over)());

// From any thread, while waitWhileBusy may run: makes it ask `over` again.
void wakeBusyWait();

// The program's windows are discarded and the process ends next: whatever
// the platform still holds for the screen is sent to it now.
void endBackend();

// The folder the running executable is in, without a final separator.
std::string programDirectory();

// What the file dialog shows. Only these are honoured: the user may always
// move to any directory, pick any file type and cancel.
struct FileDialogRequest {
    std::string directory;  // where it opens; empty for the current directory
    std::string title;      // program bytes, shown by the display rule
    const char *acceptLabel;
    // Name patterns, the first one in effect when the dialog opens; "*" is
    // every file, names without a dot included.
    std::vector<std::string> filters;
    std::string fileName;  // the name it proposes; empty for none
    bool allowMakeDirectory;
};

// A modal dialog for choosing one existing file. Gives true with the chosen
// path in `chosen`, or false when the user cancelled.
bool runFileDialog(const FileDialogRequest &request, std::string &chosen);

// ---- Supplied by the shared layer, for the backends -------------------------
//
// While the program is busy (from SetWaitCursor(1) to SetWaitCursor(0), and
// during ProcessDrawEvents), raisePanelEvent, raiseControlEvent and
// filesDropped call nothing: the shared layer's callbacksHeld() (runtime.h) is
// what guarantees that nothing reaches the program then, whatever a backend
// lets through. A backend's held input is for the user: a busy cursor, and
// controls that do not act on clicks and keys.

// At the panel callback, or at the control's callback; nothing when the
// resource gave it none.
void raisePanelEvent(int handle, int event);
void raiseControlEvent(int handle, int control, int event);

// The user changed a text control's text to `utf8`.
void controlTyped(int handle, int control, std::string utf8);

// EVENT_FILESDROPPED with `paths`, in the order the platform gave them; no
// event for an empty list.
void filesDropped(int handle, std::vector<std::string> paths);

// Writes why the start failed, the one line on standard error that a failed
// InitCVIRTEEx leaves.
void writeStartProblem(const std::string &problem);

// The user pressed Escape in a window, or asked to close one, while busy;
// it ends waitWhileBusy. (While the program is busy, raisePanelEvent,
// raiseControlEvent and filesDropped call nothing.)
void userAskedToStop();
