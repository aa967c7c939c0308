// The icon the program's windows carry.
#pragma once

#include <windows.h>

// The program's icon at the size the system shows it (the metrics of its
// width and height, SM_CXICON or SM_CXSMICON and their heights): the
// executable's icon resource 1, the one Explorer shows for the file; the
// system's own where the executable has none.
HICON programIcon(int widthMetric, int heightMetric);
