// Driving the modal file dialog the layer opens: the test's hands run once the
// dialog is up, inside its own event loop.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <functional>

class NextFileDialog {
  public:
    // `hands` must accept or reject the dialog.
    explicit NextFileDialog(std::function<void(QFileDialog &)> hands);

    bool wasSeen() const { return seen_; }

  private:
    QObject context_;  // ends the wait when the test is over
    bool seen_ = false;
};
