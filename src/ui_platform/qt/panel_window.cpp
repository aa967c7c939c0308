#include "ui_platform/qt/panel_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <string>

#include "ui_platform/qt/display_string.h"
#include "ui_platform/qt/uri_list.h"

namespace {

std::vector<std::string> droppedPaths(const QMimeData *data) {
    if (data == nullptr || !data->hasFormat("text/uri-list")) return {};
    const QByteArray list = data->data("text/uri-list");
    return localPathsOfUriList(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
}

}  // namespace

PanelWindow::PanelWindow(int handle, const PanelResource &resource, const BoundCallbacks &callbacks)
    : handle_(handle), callback_(callbacks.panel) {
    setWindowTitle(QString::fromUtf8(resource.title));
    setFixedSize(resource.width, resource.height);
    controls_.reserve(resource.controlCount);
    for (std::size_t i = 0; i < resource.controlCount; ++i) {
        const ControlResource &control = resource.controls[i];
        if (control.kind == ControlKind::text) {
            addText(control, callbacks.controls[i]);
        } else {
            addButton(control, callbacks.controls[i]);
        }
    }
}

// Controls are destroyed after this body runs: they must not raise focus
// events into a panel that is going away.
PanelWindow::~PanelWindow() {
    for (const Control &control : controls_) control.widget->removeEventFilter(this);
}

void PanelWindow::addText(const ControlResource &resource, CtrlCallbackPtr callback) {
    auto *text = new QLineEdit(this);
    text->setGeometry(resource.left, resource.top, resource.width, resource.height);
    // A read-only QLineEdit can still be selected and copied from.
    text->setReadOnly(resource.readOnly);
    text->installEventFilter(this);
    auto *caption = new QLabel(QString::fromUtf8(resource.caption), this);
    caption->setBuddy(text);
    const int captionHeight = caption->sizeHint().height();
    caption->setGeometry(resource.left, resource.top - captionHeight, resource.width, captionHeight);
    const int id = resource.id;
    connect(text, &QLineEdit::textEdited, this,
            [this, id](const QString &edited) { find(id)->value = edited.toUtf8(); });
    controls_.push_back({id, text, text, callback, {}});
}

void PanelWindow::addButton(const ControlResource &resource, CtrlCallbackPtr callback) {
    auto *button = new QPushButton(QString::fromUtf8(resource.caption), this);
    button->setGeometry(resource.left, resource.top, resource.width, resource.height);
    button->installEventFilter(this);
    if (resource.isDefault) {
        button->setDefault(true);
        defaultButton_ = button;
    }
    const int id = resource.id;
    if (callback != nullptr) {
        connect(button, &QPushButton::clicked, this,
                [this, id, callback] { callback(handle_, id, EVENT_COMMIT, nullptr, 0, 0); });
    }
    controls_.push_back({id, button, nullptr, callback, {}});
}

void PanelWindow::enableFileDrops() {
    // Text controls would otherwise take a dropped file's URL as text.
    for (const Control &control : controls_) control.widget->setAcceptDrops(false);
    setAcceptDrops(true);
}

bool PanelWindow::setValue(int control, QByteArrayView bytes) {
    Control *found = find(control);
    if (found == nullptr || found->text == nullptr) return false;
    found->value = bytes.toByteArray();
    found->text->setText(displayString(bytes));
    return true;
}

const QByteArray *PanelWindow::value(int control) const {
    const Control *found = find(control);
    if (found == nullptr || found->text == nullptr) return nullptr;
    return &found->value;
}

QWidget *PanelWindow::control(int id) const {
    const Control *found = find(id);
    return found == nullptr ? nullptr : found->widget;
}

// The window stays: the program decides what a close request means, and
// discards the panel itself.
void PanelWindow::closeEvent(QCloseEvent *event) {
    event->ignore();
    raisePanelEvent(EVENT_CLOSE, 0);
}

void PanelWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange) {
        raisePanelEvent(isActiveWindow() ? EVENT_GOT_FOCUS : EVENT_LOST_FOCUS, 0);
    }
    QWidget::changeEvent(event);
}

// Line edits and buttons other than the default one pass Enter/Return on to
// the window.
void PanelWindow::keyPressEvent(QKeyEvent *event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && defaultButton_ != nullptr && defaultButton_->isEnabled()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A drag is welcome only while it carries at least one local file.
void PanelWindow::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void PanelWindow::dragMoveEvent(QDragMoveEvent *event) {
    if (droppedPaths(event->mimeData()).empty()) {
        event->ignore();
    } else {
        event->acceptProposedAction();
    }
}

// The paths and the list of them live until the callback returns.
void PanelWindow::dropEvent(QDropEvent *event) {
    std::vector<std::string> paths = droppedPaths(event->mimeData());
    if (paths.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    std::vector<char *> list;
    list.reserve(paths.size() + 1);
    for (std::string &path : paths) list.push_back(path.data());
    list.push_back(nullptr);
    raisePanelEvent(EVENT_FILESDROPPED, reinterpret_cast<std::intptr_t>(list.data()));
}

bool PanelWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (const Control &control : controls_) {
            if (control.widget != watched || control.callback == nullptr) continue;
            const int focusEvent = event->type() == QEvent::FocusIn ? EVENT_GOT_FOCUS : EVENT_LOST_FOCUS;
            control.callback(handle_, control.id, focusEvent, nullptr, 0, 0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

PanelWindow::Control *PanelWindow::find(int id) {
    for (Control &control : controls_) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

const PanelWindow::Control *PanelWindow::find(int id) const {
    return const_cast<PanelWindow *>(this)->find(id);
}

void PanelWindow::raisePanelEvent(int event, std::intptr_t data) {
    if (callback_ != nullptr) callback_(handle_, event, nullptr, data, 0);
}
