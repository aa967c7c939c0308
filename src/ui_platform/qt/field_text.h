// The texts a panel's text field takes: always the program's own; the
// user's only in a field that is not read-only, and never while input is
// held.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

class FieldText : public QObject {
  public:
    // `typed` hears each text the user gives `field` that it takes; the
    // field is given back the text it had for any other.
    FieldText(QLineEdit *field, std::function<void(const QString &)> typed);

    // Shows the program's text.
    void show(const QString &text);

  private:
    void changed(const QString &text);

    QLineEdit *field_;
    std::function<void(const QString &)> typed_;
    QString taken_;  // the last text the field took
    bool showing_ = false;
};
