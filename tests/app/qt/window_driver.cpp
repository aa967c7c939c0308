#include "window_driver.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "dialog_driver.h"
#include "drop_sequence.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/qt/panel_window.h"
#include "ui_platform/ui_platform.h"

namespace {

QByteArray fileUrl(const std::string &path) {
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
}

}  // namespace

void clickButton(int panel, int button) {
    QTest::mouseClick(qobject_cast<QPushButton *>(panelWindow(panel)->control(button)), Qt::LeftButton);
}

void pressEnterIn(int panel, int control) {
    PanelWindow *window = panelWindow(panel);
    window->activateWindow();
    QCoreApplication::processEvents();
    window->control(control)->setFocus();
    QTest::keyClick(window->control(control), Qt::Key_Return);
}

bool dropFiles(int panel, int control, const std::vector<std::string> &paths) {
    QByteArray list;
    for (const std::string &path : paths) list += fileUrl(path);
    PanelWindow *window = panelWindow(panel);
    return dragAndDrop(window, window->control(control)->geometry().center(), list).dropped;
}

int closeAndRunTheLoop(int panel) {
    PanelWindow *window = panelWindow(panel);
    QTimer::singleShot(0, window, [window] { window->windowHandle()->close(); });
    return RunUserInterface();
}

bool isShown(int panel) { return panelWindow(panel)->isVisible(); }

struct NextFileDialogChoice::Hands {
    NextFileDialog dialog;
};

NextFileDialogChoice::NextFileDialogChoice(std::string path)
    : hands_(new Hands{NextFileDialog([path](QFileDialog &open) {
          if (path.empty()) {
              open.reject();
              return;
          }
          open.selectFile(QFile::decodeName(QByteArray::fromStdString(path)));
          static_cast<QDialog &>(open).accept();  // public in QDialog
      })}) {}

NextFileDialogChoice::~NextFileDialogChoice() = default;

bool NextFileDialogChoice::wasSeen() const { return hands_->dialog.wasSeen(); }
