// What the system is still owed when the process ends.
#include "ui_platform/backend.h"

// Nothing: DestroyWindow has taken each discarded window off the screen
// before it returned.
void endBackend() {}
