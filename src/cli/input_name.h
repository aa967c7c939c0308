// How durasum-cli names its inputs and reads them.
#pragma once

inline constexpr char STANDARD_INPUT[] = "-";

bool Is_Standard_Input(const char *name);

// The name messages use: "standard input" for "-".
const char *Shown_Name(const char *name);

// Writes "durasum-cli: NAME: reason" to standard error.
void Report_Input(const char *name, const char *reason);
