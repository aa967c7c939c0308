// The icon the program's windows carry.
#pragma once

#include <QIcon>

// The icon files laid out beside the program as they are installed
// (../share/icons/hicolor/SIZE/apps/ from its folder), in every size found;
// the null icon when there are none.
QIcon programIcon();
