/*
 * Operates Qt panels for tests that name a panel and a control by number, and reports what the
 * widgets show as UTF-8. The helpers find the live window with panelWindow() and the widget in it,
 * then act through QTest, sent events or the accessibility interface, so both must exist before
 * the call. Some effects come only from the event loop: activate() settles by itself, while a
 * press asked for by a screen reader needs settleScreenReader() before its result is checked.
 */
#include "panel_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "dialog_driver.h"
#include "drop_sequence.h"
#include "ui_platform/panel_table.h"
#include "ui_platform/qt/cp949.h"
#include "ui_platform/qt/panel_window.h"

namespace {

QByteArray fileUrl(const std::string &path) {
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
}

Qt::Key qtKey(PanelKey key) {
    switch (key) {
        case PanelKey::returnKey:
            return Qt::Key_Return;
        case PanelKey::keypadEnter:
            return Qt::Key_Enter;
        case PanelKey::escape:
            return Qt::Key_Escape;
        case PanelKey::letterA:
            break;
    }
    return Qt::Key_A;
}

}  // namespace

// Handles the events already waiting and returns; it does not wait for later ones, such as a timer
// still running.
void settle() { QCoreApplication::processEvents(); }

void activate(int panel) {
    panelWindow(panel)->activateWindow();
    settle();
}

void focusOn(int panel, int control) { panelWindow(panel)->control(control)->setFocus(); }

// Asks the window for its own focus widget, which it keeps even while another window is active.
bool holdsFocus(int panel, int control) {
    return panelWindow(panel)->focusWidget() == panelWindow(panel)->control(control);
}

void clickButton(int panel, int button) {
    QTest::mouseClick(qobject_cast<QPushButton *>(panelWindow(panel)->control(button)), Qt::LeftButton);
}

void pressKey(int panel, int control, PanelKey key) {
    // The window comes first: a widget gets the keyboard focus only while its window is active.
    activate(panel);
    focusOn(panel, control);
    QTest::keyClick(panelWindow(panel)->control(control), qtKey(key));
}

bool dropFiles(int panel, int control, const std::vector<std::string> &paths) {
    QByteArray list;
    for (const std::string &path : paths) list += fileUrl(path);
    PanelWindow *window = panelWindow(panel);
    // The drop goes to the window, at the middle of the control. geometry() is in the parent's
    // coordinates, so the point is right only while the control is a direct child of the window. A
    // refused drag gives false.
    return dragAndDrop(window, window->control(control)->geometry().center(), list).dropped;
}

bool isShown(int panel) { return panelWindow(panel)->isVisible(); }

std::string shownText(int panel, int control) {
    QWidget *shown = panelWindow(panel)->control(control);
    if (auto *text = qobject_cast<QLineEdit *>(shown)) return text->text().toStdString();
    return qobject_cast<QPushButton *>(shown)->text().toStdString();
}

std::string shownPlaceholder(int panel, int control) {
    return qobject_cast<QLineEdit *>(panelWindow(panel)->control(control))->placeholderText().toStdString();
}

ScreenReading screenReading(int panel, int control) {
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(panelWindow(panel)->control(control));
    // A marker instead of a null access, so the test fails with a readable name.
    if (field == nullptr) return {"(no accessible interface)", "", ""};
    return {field->text(QAccessible::Name).toStdString(), field->text(QAccessible::Value).toStdString(),
            field->text(QAccessible::Description).toStdString()};
}

void readerAsks(int panel, int control, ReaderAsk ask, const std::string &utf8) {
    QAccessibleInterface *object =
        QAccessible::queryAccessibleInterface(panelWindow(panel)->control(control));
    const QString text = QString::fromStdString(utf8);
    switch (ask) {
        case ReaderAsk::press:
            object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        case ReaderAsk::takeFocus:
            object->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            break;
        case ReaderAsk::setText:
            // Replaces from 0 to the character count, the whole text, where insertText below keeps
            // the old text after the new.
            object->editableTextInterface()->replaceText(0, object->textInterface()->characterCount(), text);
            break;
        case ReaderAsk::insertText:
            object->editableTextInterface()->insertText(0, text);
            break;
    }
}

// Qt animates a press for a tenth of a second, the button down, and clicks
// as it comes up.
void settleScreenReader() {
    const auto anyDown = [] {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::any_of(widgets.begin(), widgets.end(), [](QWidget *widget) {
            const auto *button = qobject_cast<QPushButton *>(widget);
            return button != nullptr && button->isDown();
        });
    };
    QElapsedTimer waited;
    waited.start();
    // Settles once before looking, so that a press just asked for can put its button down. The
    // limit of 2000 ms ends the wait if a button stays down.
    do {
        settle();
    } while (anyDown() && waited.elapsed() < 2000);
}

std::string shownTitle(int panel) { return panelWindow(panel)->windowTitle().toStdString(); }

std::string shownCaption(int panel, int control) {
    QWidget *shown = panelWindow(panel)->control(control);
    if (auto *button = qobject_cast<QPushButton *>(shown)) return button->text().toStdString();
    // A text control does not hold its caption: that is in the label whose buddy it is. Without
    // such a label the result is empty.
    for (const QLabel *label : panelWindow(panel)->findChildren<QLabel *>()) {
        if (label->buddy() == shown) return label->text().toStdString();
    }
    return {};
}

const std::vector<CloseRequest> &closeRequests() {
    static const std::vector<CloseRequest> requests = {
        {"ByTheProgram", [](int panel) { panelWindow(panel)->close(); }},
        {"ByTheWindowManager", [](int panel) { panelWindow(panel)->windowHandle()->close(); }},
        {"ByACloseEvent",
         [](int panel) {
             // sendEvent delivers before it returns, so the event may live on the stack.
             QCloseEvent event;
             QCoreApplication::sendEvent(panelWindow(panel), &event);
         }},
    };
    return requests;
}

std::string decodedCp949(std::string_view bytes) {
    return decodeCp949(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))).toStdString();
}

struct AnotherWindow::Hands {
    QWidget window;
};

AnotherWindow::AnotherWindow() : hands_(new Hands) { hands_->window.show(); }

AnotherWindow::~AnotherWindow() = default;

void AnotherWindow::activate() {
    hands_->window.activateWindow();
    settle();
}

struct NextFileDialogChoice::Hands {
    NextFileDialog dialog;
};

// Create it before the call that opens the dialog. An empty path cancels the dialog; another is
// selected and accepted. NextFileDialog's timer keeps its this pointer, which stays right because
// the object is built directly inside Hands and never moved.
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
