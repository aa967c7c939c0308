// What durasum-cli --debug tells about how it reads its inputs.
#pragma once

#include <cstdio>

// Names the scanner variant in use and the way each of its readers is done,
// and says so when DURASUM_SCANNER asks for one that this processor or build
// does not have.
void Print_Debug_Report(std::FILE *out);
