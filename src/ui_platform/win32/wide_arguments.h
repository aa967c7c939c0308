// The command line as Windows holds it, in UTF-16, for the program's argv.
#pragma once

// Replaces each entry of `argv` (the C run-time's, in the system's code
// page, where a name outside that page is lost) by the UTF-8 of the same
// argument. An argument that no UTF-8 can carry (an unpaired surrogate)
// becomes the empty text, which names no file. An argv whose count is not
// the command line's is left untouched.
void takeWideArguments(char **argv);
