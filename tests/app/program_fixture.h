// The program as main starts it: its own resource, its own callbacks, drops
// enabled and the panel shown; driven through its window as a user would, on
// whichever backend the tests are built with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/temp_file.h"

inline constexpr int kBrowseButton = 3;
inline constexpr int kCalculateButton = 4;
inline constexpr int kResetButton = 5;

class ProgramWindow : public testing::Test {
  protected:
    ProgramWindow();
    ~ProgramWindow() override;

    std::string shown(int control) const;        // the control's bytes
    std::string placeholder(int control) const;  // the bytes of its placeholder
    void show(int control, const std::string &bytes);
    void press(int button);

    // The text `name` of the panel's resource, as the window shows it: in
    // the user's language. Fails the running test when there is none.
    std::string resourceText(const char *name) const;

    // A data file in the test's own directory; gives its path.
    std::string writeDataFile(const std::string &name, const std::string &contents);

    // Shows the total of a small file, so that there is an earlier total to
    // keep.
    void showEarlierTotal();

    TempDir files_;
};
