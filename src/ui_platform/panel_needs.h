// Whether a panel read from a resource has what the program needs of it
// (ProgramPanelNeeds): a window the program cannot close or use is refused
// before it is built.
#pragma once

#include <string>

#include "ui_platform/panel_resource.h"

// Gives false, with `message` as "path: panel N lacks what the program needs:
// ..." naming every missing item, when panel `resourceId` as read into `panel`
// lacks any of it.
bool meetsProgramNeeds(const PanelResource &panel, int resourceId, const char *path, std::string &message);
