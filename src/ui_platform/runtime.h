// Whether the run-time has been started, for every operation that needs it.
#pragma once

bool uiStarted();
