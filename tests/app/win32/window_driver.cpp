#include "window_driver.h"

#include "dialog_watcher.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/ui_platform.h"
#include "ui_platform/win32/panel_window.h"
#include "window_messages.h"

void clickButton(int panel, int button) { SendMessageW(panelWindow(panel)->control(button), BM_CLICK, 0, 0); }

void pressEnterIn(int panel, int control) {
    SetActiveWindow(panelWindow(panel)->window());
    typeKey(panelWindow(panel)->control(control), VK_RETURN);
}

// The shell hands a drop anywhere on the window to the panel window itself.
bool dropFiles(int panel, int, const std::vector<std::string> &paths) {
    const HWND window = panelWindow(panel)->window();
    if ((GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) == 0) return false;
    sendDrop(window, paths);
    return true;
}

// Under Wine, as on Windows, the window manager's close arrives as this.
int closeAndRunTheLoop(int panel) {
    PostMessageW(panelWindow(panel)->window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return RunUserInterface();
}

bool isShown(int panel) { return IsWindowVisible(panelWindow(panel)->window()) != 0; }

struct NextFileDialogChoice::Hands {
    NextFileDialog dialog;
};

NextFileDialogChoice::NextFileDialogChoice(std::string path)
    : hands_(new Hands{NextFileDialog([path](HWND open) {
          if (path.empty()) {
              pressCancel(open);
              return;
          }
          typeFileName(open, path);
          pressAccept(open);
      })}) {}

NextFileDialogChoice::~NextFileDialogChoice() = default;

bool NextFileDialogChoice::wasSeen() const { return hands_->dialog.wasSeen(); }
