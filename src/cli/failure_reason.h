// Why durasum-cli could not read an input or write its output, in the
// system's own words.
#pragma once

// After an input's open or read failed: on Windows the system's message for
// its error, in the user's language; elsewhere strerror's.
const char *Input_Failure_Reason();

// The same after a write or a flush failed.
const char *Output_Failure_Reason();
