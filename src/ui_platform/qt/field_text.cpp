// A read-only QLineEdit stops keys, but not screen readers: through the
// accessibility bridge they set, insert and delete its text with the line
// edit's own functions, read-only or not, and nothing there is an input
// event that the hold could take. Every change of the text, from the keys
// or from a screen reader, is seen here, and one the field does not take is
// undone before anything else hears of it.
#include "ui_platform/qt/field_text.h"

#include <QLineEdit>

#include "ui_platform/qt/held_input.h"

FieldText::FieldText(QLineEdit *field, std::function<void(const QString &)> typed)
    : QObject(field), field_(field), typed_(std::move(typed)), taken_(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { changed(text); });
}

void FieldText::show(const QString &text) {
    taken_ = text;
    showing_ = true;
    field_->setText(text);
    showing_ = false;
}

void FieldText::changed(const QString &text) {
    if (showing_) return;
    if (field_->isReadOnly() || inputHeld()) {
        show(taken_);
        return;
    }
    taken_ = text;
    typed_(text);
}
