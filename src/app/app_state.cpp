#include "app/app_state.h"

int panelHandle = -1;
LineBuffer Buffer;
char strDataFilePath[261];
