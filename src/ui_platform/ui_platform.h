// The user-interface operations the program is written against: a run-time
// start, one panel loaded from a text resource, its controls' text values, an
// event loop that calls the program's callbacks, file drops and a file dialog.
// Each backend (qt/, win32/) provides all of them with the same meaning; what
// a backend supplies is in backend.h.
//
// Promises that hold on every backend:
// - Texts are bytes ended by NUL. A path, whether the program gives it or the
//   layer hands it over (a drop, the dialog), is UTF-8 on Windows, whatever the
//   system's code page, and the file system's own bytes elsewhere (normally
//   UTF-8, but any bytes are passed through untouched).
// - The display rule: a control shows bytes that are valid UTF-8 as UTF-8 and
//   reads any other bytes as code page 949, so the program's Korean texts show
//   in Hangul on any system; a byte that is not code page 949 either shows as
//   U+FFFD. Only the display follows the rule: the value keeps the bytes.
// - Setting a control's value raises no event.
// - Panels are top-level windows. A panel's size is that of its client area
//   (the inside of the window, without title bar and frame), and sizes and
//   places are in pixels at 96 dots per inch, scaled with the system's DPI. A
//   text control's caption stands just above it, its left edge at the
//   control's.
#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>

// Events, as the program's callbacks receive them.
inline constexpr int EVENT_COMMIT = 1;
inline constexpr int EVENT_GOT_FOCUS = 8;
inline constexpr int EVENT_LOST_FOCUS = 9;
inline constexpr int EVENT_CLOSE = 11;
inline constexpr int EVENT_FILESDROPPED = 1005;

// The longest path the system opens, in the layer's path bytes, terminator
// included: PATH_MAX; on Windows the long-path limit of 32,767 UTF-16 units,
// each at most three bytes of UTF-8.
#ifdef _WIN32
inline constexpr std::size_t UI_MAX_PATH_SIZE = 32767 * 3 + 1;
#else
inline constexpr std::size_t UI_MAX_PATH_SIZE = PATH_MAX;
#endif

// The control attribute holding a control's value (a text for every
// text-valued control).
inline constexpr int ATTR_CTRL_VAL = 630;

// A text control's placeholder: shown in grey, by the display rule, while the
// control's value is empty, the keyboard focus in it or not; it is no part of
// the value (what the user copies). Screen readers read it as the control's
// accessible description: Qt's, which AT-SPI hands on, or MSAA's on
// Windows. Empty for none, as every control starts.
inline constexpr int ATTR_PLACEHOLDER_TEXT = 2001;

// Button-label codes of FileSelectPopup: 1 "OK", 2 "Select", 3 "Save",
// 4 "Load", anything else "OK".
inline constexpr int VAL_OK_BUTTON = 1;
inline constexpr int VAL_SELECT_BUTTON = 2;
inline constexpr int VAL_SAVE_BUTTON = 3;
inline constexpr int VAL_LOAD_BUTTON = 4;

// Results of FileSelectPopup.
inline constexpr int VAL_NO_FILE_SELECTED = 0;
inline constexpr int VAL_EXISTING_FILE_SELECTED = 1;
inline constexpr int VAL_NEW_FILE_SELECTED = 2;

// Negative results of the operations below.
inline constexpr int UI_ERR_BAD_ARGUMENT = -1;  // no such panel, control or attribute
inline constexpr int UI_ERR_NO_RESOURCE = -2;   // resource file missing or unreadable
inline constexpr int UI_ERR_BAD_RESOURCE = -3;  // resource file malformed
inline constexpr int UI_ERR_NO_CALLBACK = -4;   // resource names a callback the program lacks
inline constexpr int UI_ERR_TOO_LONG = -5;      // a text does not fit the caller's buffer
inline constexpr int UI_ERR_NOT_STARTED = -6;   // InitCVIRTEEx has not succeeded
inline constexpr int UI_ERR_INCOMPLETE = -7;    // resource lacks what the program needs of the panel
inline constexpr int UI_ERR_NO_WINDOW = -8;     // the platform could not make a window
inline constexpr int UI_ERR_NO_THREAD = -9;     // the system could not start a thread
inline constexpr int UI_ERR_WORKS_LEFT = -10;   // RunWhileBusy: too many works left behind still run

// For EVENT_FILESDROPPED, eventData1 is a `char **`: the dropped paths, ended
// by a null entry. It stays valid until the callback returns.
using PanelCallbackPtr = int (*)(int panel, int event, void *callbackData, std::intptr_t eventData1,
                                 int eventData2);
using CtrlCallbackPtr = int (*)(int panel, int control, int event, void *callbackData, int eventData1,
                                int eventData2);

// One callback that a panel resource may name. Exactly one of `panel` and
// `control` is set.
struct UiCallback {
    const char *name;
    PanelCallbackPtr panel;
    CtrlCallbackPtr control;
};

// Defined by the program: every callback its resource may name, ended by an
// entry whose name is null. Naming them in a table (rather than looking symbols
// up at run time) keeps them bound when the program is linked statically.
extern const UiCallback ProgramCallbacks[];

inline constexpr std::size_t UI_MAX_NEEDED = 16;

// What the program needs of one panel of its resource, to work at all.
// LoadPanel refuses a panel that lacks any of it. Each list ends at its
// first 0 or null entry.
struct PanelNeeds {
    int resourceId;                              // 0 ends ProgramPanelNeeds
    const char *panelCallback;                   // named by the panel; null: none needed
    int textControls[UI_MAX_NEEDED];             // ids of controls that must be text controls
    const char *buttonCallbacks[UI_MAX_NEEDED];  // each named by some button
    const char *texts[UI_MAX_NEEDED];            // names of texts the panel must give (GetPanelText)
};

// Defined by the program: its needs of each panel it loads. A panel not in
// the table needs nothing.
extern const PanelNeeds ProgramPanelNeeds[];

// Starts the run-time. Gives 1, or 0 (with one line on standard error saying
// why) when no user interface can be had, for example without a display.
// Afterwards `argv` holds the program's own arguments only, the run-time's
// options taken out (Qt's -platform, -style and the like), each in the
// layer's path bytes (UTF-8 on Windows, whatever the code page), ended by a
// null entry: the argument count main was given no longer counts them.
int InitCVIRTEEx(void *instance, char **argv, void *reserved);

// The user's interface language, the first they prefer, as an ISO 639 code
// in small letters ("en", "ko"); the program's own texts follow it as
// LoadPanel's do. Valid until the next call.
const char *GetUserInterfaceLanguage();

// Loads panel `resourceId` of `file`, a resource file named without a
// directory: it is looked up beside the executable, then in
// ../share/durasum/ relative to it. Its title and captions are taken in
// the user's interface language where the resource gives them in it (as
// caption_ko beside caption). Gives the panel handle (0 or more) or a
// negative UI_ERR_*, with one line on standard error saying which and where.
int LoadPanel(int parent, const char *file, int resourceId);

// The text called `name` among the panel's texts in its resource, in the
// user's interface language as the captions are; valid while the panel is
// loaded. An empty text when the resource gives none of that name (a panel
// that lacks one the program needs is refused at load).
const char *GetPanelText(int panel, const char *name);

int DiscardPanel(int panel);
int DisplayPanel(int panel);

// Afterwards files dropped anywhere on the panel's window raise
// EVENT_FILESDROPPED at the panel callback, with every dropped path in the
// order the platform gave them; a drop with no local file raises nothing.
int EnableDragAndDrop(int panel);

// Delivers events to the callbacks, one at a time on the calling thread, until
// QuitUserInterface is called. A request to close a window only raises
// EVENT_CLOSE; the window stays until the program discards its panel. A panel
// gets EVENT_GOT_FOCUS and EVENT_LOST_FOCUS as its window becomes and stops
// being the active one, a control as it gains and loses the keyboard focus;
// clicking a button (or pressing its mnemonic, or Space or Enter on it) gives
// it EVENT_COMMIT, and Enter anywhere else in the panel does so to the
// default button. Escape closes nothing.
int RunUserInterface();
int QuitUserInterface(int code);

// While the program works for long inside a callback (a large file, a slow
// share), its windows can show it is busy, repaint themselves, and let the
// user stop it; the callback keeps the thread and no other callback runs.
//
// SetWaitCursor(1) shows the busy cursor over the program's windows and holds
// the user's input to them: clicks, keys and drops are not acted on, and no
// callback is called, focus events included, until SetWaitCursor(0). Only
// two things are heard meanwhile: Escape in one of the windows and a request
// to close one; each makes GetStopRequest give 1 from then on. A close
// request is made again once SetWaitCursor(0) has been called, so it reaches
// the panel callback as EVENT_CLOSE after the current callback returns.
// SetWaitCursor(0) first lets the windows repaint, still holding the input,
// so that what the busy callback set is on the screen before the cursor
// changes and input queued meanwhile is taken, not acted on.
int SetWaitCursor(int on);

// Lets the program's windows repaint themselves now, calling no callback.
int ProcessDrawEvents();

// 1 when the user has pressed Escape or asked to close a window since the
// last SetWaitCursor(1), otherwise 0. Any thread may ask.
int GetStopRequest();

// Results of RunWhileBusy.
inline constexpr int UI_WORK_ENDED = 1;
inline constexpr int UI_WORK_STOPPED = 0;

// Works left behind by RunWhileBusy that may still run, each with its copy
// of its data; past this many, RunWhileBusy refuses another.
inline constexpr int UI_MOST_WORKS_LEFT = 4;

// How a work's data is aligned in the layer's copy of it.
inline constexpr std::size_t UI_WORK_DATA_ALIGN = 64;

// A work that RunWhileBusy runs on a thread of its own: it reads and writes
// `data` only, and should return soon once `*stop` is true.
using BusyWorkPtr = int (*)(void *data, const std::atomic<bool> *stop);

// Runs `work` on a copy of the `size` bytes of `data` (trivially copyable,
// aligned to at most UI_WORK_DATA_ALIGN), on a thread of its own, while the
// windows are busy; to be called between SetWaitCursor(1) and
// SetWaitCursor(0). The platform's events are taken meanwhile: the windows
// repaint and answer the system at once, whatever the work waits for. Gives
// UI_WORK_ENDED once the work has returned, its copy of the data then
// copied back into `data`; or UI_WORK_STOPPED as soon as GetStopRequest
// gives 1 (the user pressed Escape or asked to close a window), ended or
// not. A work left so is told to stop and ends on its own, in its own copy,
// which goes with it; `data` is not changed. Without running the work:
// UI_ERR_WORKS_LEFT while UI_MOST_WORKS_LEFT such works still run,
// UI_ERR_NO_THREAD when no thread could be started, UI_ERR_BAD_ARGUMENT
// when not busy.
int RunWhileBusy(BusyWorkPtr work, void *data, std::size_t size);

// Ends the process with `code` at once, after the windows still shown are
// taken off the screen and the standard streams are flushed: a work left
// running (RunWhileBusy) delays it no longer. A thread the system holds in
// a wait it cannot break keeps the process until that wait ends, but no
// window.
[[noreturn]] void ExitUserInterface(int code);

// Control values and placeholders are copied as bytes, exactly.
int SetCtrlAttribute(int panel, int control, int attribute, const char *value);

// Copies the control's text, terminated, into `value` of `size` bytes. A text
// that does not fit gives UI_ERR_TOO_LONG and leaves `value` untouched.
int GetCtrlAttributeText(int panel, int control, int attribute, char *value, std::size_t size);

template <std::size_t N>
int GetCtrlAttribute(int panel, int control, int attribute, char (&value)[N]) {
    return GetCtrlAttributeText(panel, control, attribute, value, N);
}

// Sounds the platform's warning, as it tells of an action that could not be
// done; no window is shown. Without a sound device, nothing.
int SoundWarning();

// A modal file dialog for choosing one existing file. `title` follows the
// display rule. `fileTypeList` is a ';'-separated list of name patterns, and a
// `defaultFileSpec` that is a pattern is the one in effect when the dialog
// opens ("*.*" stands for every file, names without a dot included); a
// `defaultFileSpec` that is no pattern is the name the dialog proposes. An
// empty `defaultDirectory` is the current directory. The restrict and cancel
// flags are not honoured: the user may always move to any directory, see
// every file type and cancel. `allowMakeDirectory` 0 and `buttonLabel` are
// honoured where the platform's dialog lets them be (Qt's: both; Windows':
// the label only). Gives VAL_EXISTING_FILE_SELECTED with the chosen path in
// `path` (of `size` bytes), VAL_NO_FILE_SELECTED on cancel, or a negative
// UI_ERR_*; a path that does not fit gives UI_ERR_TOO_LONG and leaves `path`
// untouched, never cut.
int FileSelectPopupText(const char *defaultDirectory, const char *defaultFileSpec, const char *fileTypeList,
                        const char *title, int buttonLabel, int restrictDirectory, int restrictExtension,
                        int allowCancel, int allowMakeDirectory, char *path, std::size_t size);

template <std::size_t N>
int FileSelectPopup(const char *defaultDirectory, const char *defaultFileSpec, const char *fileTypeList,
                    const char *title, int buttonLabel, int restrictDirectory, int restrictExtension,
                    int allowCancel, int allowMakeDirectory, char (&path)[N]) {
    return FileSelectPopupText(defaultDirectory, defaultFileSpec, fileTypeList, title, buttonLabel,
                               restrictDirectory, restrictExtension, allowCancel, allowMakeDirectory, path,
                               N);
}
