#include "app/app_state.h"

int panelHandle = -1;
char Buffer[UI_MAX_PATH_SIZE];
char strDataFilePath[UI_MAX_PATH_SIZE];

// Browse's path goes through Buffer on its way to the path control.
static_assert(sizeof Buffer <= sizeof strDataFilePath);
