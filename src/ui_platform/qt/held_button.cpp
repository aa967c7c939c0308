// Qt's own accessible button presses with an animated click that lands a
// tenth of a second later: a press a screen reader gives while busy would
// be acted on once the hold has lifted, since it comes as no input event
// that the hold could take. This one refuses the press, and the focus, while
// input is held, and otherwise tells what Qt's own tells.
#include "ui_platform/qt/held_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

#include "ui_platform/qt/held_input.h"

namespace {

// A caption's text without its mnemonic marks: "&&" is one "&".
QString withoutMnemonic(const QString &caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

class HeldButton : public QAccessibleWidget {
  public:
    explicit HeldButton(QPushButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        QString own = QAccessibleWidget::text(kind);
        if (!own.isEmpty()) return own;
        if (kind == QAccessible::Name) return withoutMnemonic(button()->text());
        if (kind == QAccessible::Accelerator) return QKeySequence::mnemonic(button()->text()).toString();
        return own;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString &action) const override {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
        if (action != pressAction() || mnemonic.isEmpty())
            return QAccessibleWidget::keyBindingsForAction(action);
        return {mnemonic.toString()};
    }

    void doAction(const QString &action) override {
        if (inputHeld() || !button()->isEnabled()) return;
        if (action == pressAction()) {
            button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

// Asked for each class of an object, its own first.
QAccessibleInterface *heldButton(const QString &className, QObject *object) {
    if (className != QLatin1String("QPushButton")) return nullptr;
    auto *button = qobject_cast<QPushButton *>(object);
    return button == nullptr ? nullptr : new HeldButton(button);
}

}  // namespace

// Factories installed later are asked first: Qt's own for widgets comes
// with the application.
void holdScreenReaderPresses() {
    static const bool installed = [] {
        QAccessible::installFactory(heldButton);
        return true;
    }();
    static_cast<void>(installed);
}
