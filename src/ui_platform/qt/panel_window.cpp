#include "ui_platform/qt/panel_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <string>

#include "ui_platform/backend.h"
#include "ui_platform/qt/display_string.h"
#include "ui_platform/qt/dropped_files.h"
#include "ui_platform/qt/field_text.h"
#include "ui_platform/qt/held_button.h"
#include "ui_platform/qt/held_input.h"
#include "ui_platform/tip_lines.h"
#include "ui_platform/ui_platform.h"

namespace {

std::vector<std::string> droppedPaths(const QMimeData *data) {
    if (data == nullptr || !data->hasFormat("text/uri-list")) return {};
    const QByteArray list = data->data("text/uri-list");
    return droppedFiles(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
}

// The whole of `text` in lines that fit three quarters of the screen that
// `field` is on.
QString tipText(const QWidget *field, const QString &text) {
    const QFontMetrics metrics(QToolTip::font());
    const int room = field->screen()->availableGeometry().width() * 3 / 4;
    const auto width = [&](std::size_t from, std::size_t count) {
        return metrics.horizontalAdvance(
            text.mid(static_cast<qsizetype>(from), static_cast<qsizetype>(count)));
    };
    QString lines;
    qsizetype from = 0;
    for (const std::size_t start :
         tipLineStarts(text.utf16(), static_cast<std::size_t>(text.size()), room, width)) {
        lines += text.mid(from, static_cast<qsizetype>(start) - from) + u'\n';
        from = static_cast<qsizetype>(start);
    }
    return lines + text.mid(from);
}

}  // namespace

PanelWindow::PanelWindow(int handle, const PanelResource &resource) : handle_(handle) {
    holdScreenReaderPresses();
    setWindowTitle(QString::fromUtf8(resource.title));
    setFixedSize(resource.width, resource.height);
    controls_.reserve(resource.controlCount);
    for (std::size_t i = 0; i < resource.controlCount; ++i) {
        const ControlResource &control = resource.controls[i];
        if (control.kind == ControlKind::text) {
            addText(control);
        } else {
            addButton(control);
        }
    }
}

// Controls are destroyed after this body runs: they must not raise focus
// events into a panel that is going away.
PanelWindow::~PanelWindow() {
    for (const Control &control : controls_) control.widget->removeEventFilter(this);
}

void PanelWindow::addText(const ControlResource &resource) {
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
    auto *taken = new FieldText(
        text, [this, id](const QString &typed) { controlTyped(handle_, id, typed.toUtf8().toStdString()); });
    controls_.push_back({id, text, text, taken});
}

void PanelWindow::addButton(const ControlResource &resource) {
    auto *button = new QPushButton(QString::fromUtf8(resource.caption), this);
    button->setGeometry(resource.left, resource.top, resource.width, resource.height);
    button->installEventFilter(this);
    if (resource.isDefault) {
        button->setDefault(true);
        defaultButton_ = button;
    }
    const int id = resource.id;
    connect(button, &QPushButton::clicked, this,
            [this, id] { raiseControlEvent(handle_, id, EVENT_COMMIT); });
    controls_.push_back({id, button, nullptr, nullptr});
}

QWidget *PanelWindow::control(int id) const {
    const Control *found = find(id);
    return found == nullptr ? nullptr : found->widget;
}

// The window stays: the program decides what a close request means, and
// discards the panel itself.
void PanelWindow::closeEvent(QCloseEvent *event) {
    event->ignore();
    if (!holdClose(this)) raisePanelEvent(handle_, EVENT_CLOSE);
}

void PanelWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange) {
        raisePanelEvent(handle_, isActiveWindow() ? EVENT_GOT_FOCUS : EVENT_LOST_FOCUS);
    }
    QWidget::changeEvent(event);
}

// Line edits and buttons other than the default one pass Enter/Return on to
// the window: a focused button is pressed, as Space would press it; from
// anywhere else, the default button.
void PanelWindow::keyPressEvent(QKeyEvent *event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *pressed = focused != nullptr ? focused : defaultButton_;
    if (isEnter && pressed != nullptr && pressed->isEnabled()) {
        pressed->click();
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

void PanelWindow::dropEvent(QDropEvent *event) {
    std::vector<std::string> paths = droppedPaths(event->mimeData());
    if (paths.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    filesDropped(handle_, std::move(paths));
}

bool PanelWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (const Control &control : controls_) {
            if (control.widget != watched) continue;
            raiseControlEvent(handle_, control.id,
                              event->type() == QEvent::FocusIn ? EVENT_GOT_FOCUS : EVENT_LOST_FOCUS);
        }
    }
    return QWidget::eventFilter(watched, event);
}

const PanelWindow::Control *PanelWindow::find(int id) const {
    for (const Control &control : controls_) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

PanelWindow *createPanelWindow(int handle, const PanelResource &resource) {
    return new PanelWindow(handle, resource);
}

void destroyPanelWindow(PanelWindow *window) { delete window; }

void showPanelWindow(PanelWindow *window) { window->show(); }

void acceptFileDrops(PanelWindow *window) {
    // Text controls would otherwise take a dropped file's URL as text.
    for (const PanelWindow::Control &control : window->controls_) control.widget->setAcceptDrops(false);
    window->setAcceptDrops(true);
}

// A text longer than its field shows its end, where a path has the file's
// name, and the whole of it as the field's tooltip; nothing for a control
// that is not a text control.
void showControlText(PanelWindow *window, int control, std::string_view bytes) {
    const PanelWindow::Control *found = window->find(control);
    if (found == nullptr || found->text == nullptr) return;
    QLineEdit *text = found->text;
    const QString shown = displayString(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    found->taken->show(shown);
    text->setCursorPosition(static_cast<int>(shown.size()));
    // QLineEdit keeps its frame and two pixels either side free of text.
    const int frame = text->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, text);
    const QMargins margins = text->textMargins() + text->contentsMargins();
    const int room = text->width() - margins.left() - margins.right() - 2 * frame - 4;
    text->setToolTip(text->fontMetrics().horizontalAdvance(shown) > room ? tipText(text, shown) : QString());
}

// Qt draws a line edit's placeholder while it is empty, focused or not
// (when the text is not centred); AT-SPI gives the description to screen
// readers.
void showControlPlaceholder(PanelWindow *window, int control, std::string_view bytes) {
    const PanelWindow::Control *found = window->find(control);
    if (found == nullptr || found->text == nullptr) return;
    const QString shown = displayString(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    found->text->setPlaceholderText(shown);
    found->text->setAccessibleDescription(shown);
}
