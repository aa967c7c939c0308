// The program as main starts it: its own resource, its own callbacks, drops
// enabled and the panel shown; driven through the window as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <string>

#include "ui_platform/qt/panel_window.h"

inline constexpr int kBrowseButton = 3;
inline constexpr int kCalculateButton = 4;
inline constexpr int kResetButton = 5;

class Program : public testing::Test {
  protected:
    Program();
    ~Program() override;

    PanelWindow *window() const;
    std::string shown(int control) const;  // the control's bytes
    void show(int control, const std::string &bytes);
    void press(int button);

    // A data file in the test's own directory; gives its path.
    QByteArray dataFile(const QString &name, const QByteArray &contents);

    // Shows the total of a small file, so that there is an earlier total to
    // keep.
    void showEarlierTotal();

    QTemporaryDir directory_;
};
