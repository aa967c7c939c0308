// SIGTERM, SIGINT and SIGHUP: what a session's end, a Ctrl+C or a kill asks
// of the program is what a close asks, and it is answered the same way, the
// windows taken away at once even while a read is stuck.
#pragma once

// From now on each of these signals closes every shown panel window, through
// the event loop, as the user's close does (a Calculate under way is
// stopped, the program decides what the close means). A second one, should
// the program not have ended from the first, ends the process at once.
// Called once the application exists.
void takeEndSignals();

// The process ends now: when a signal asked for that, it ends by that
// signal, as it would have without the program's own handling, so that the
// shell gives 128 + the signal's number. Otherwise nothing.
void endBySignalTaken();
