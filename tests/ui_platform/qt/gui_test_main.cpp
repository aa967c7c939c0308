// Tests of windows run in a real Qt application on the offscreen platform,
// started the way the program starts it. gtest's own flags are taken first
// so that Qt sees only its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ui_platform/ui_platform.h"

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    if (InitCVIRTEEx(nullptr, argv, nullptr) == 0) return 1;
    return RUN_ALL_TESTS();
}
