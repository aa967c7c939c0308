#include "dialog_driver.h"

#include <QApplication>
#include <QTimer>

NextFileDialog::NextFileDialog(std::function<void(QFileDialog &)> hands) {
    // Posted now, run by the dialog's event loop once it is shown.
    QTimer::singleShot(0, &context_, [this, hands = std::move(hands)] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen_ = true;
        hands(*dialog);
    });
}
