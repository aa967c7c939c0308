// Tests of windows run on the program's own run-time, started the way the
// program starts it, with the system's controls and dialogs.
#include <gtest/gtest.h>

#include "ui_platform/ui_platform.h"

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    if (InitCVIRTEEx(nullptr, argv, nullptr) == 0) return 1;
    return RUN_ALL_TESTS();
}
