// Reading one panel of a resource file into what its window is built from:
// the file's text, the panel in it, its callbacks bound, the program's needs
// met, a window that shows whole. Everything LoadPanel does before it asks a
// backend for a window.
#pragma once

#include <string>

#include "ui_platform/callback_binding.h"
#include "ui_platform/panel_resource.h"

// The whole text of the regular file at `path`, byte for byte. Gives
// ResourceStatus::missing with `message` as "path: cannot read: why" when it
// cannot be read or is not a regular file (a FIFO, a device, a directory),
// and ResourceStatus::malformed for a file larger than
// kMaxResourceBytes, which is not read to its end.
ResourceStatus readResourceFile(const std::string &path, std::string &text, std::string &message);

// Gives 0 with `resource` and `callbacks` filled, its texts in `language`
// where it has them (see readPanelResource), or the UI_ERR_* that LoadPanel
// gives for the file with `message` saying why in one line.
int readPanelFile(const std::string &path, int resourceId, PanelResource &resource, BoundCallbacks &callbacks,
                  std::string &message, std::string_view language = {});
