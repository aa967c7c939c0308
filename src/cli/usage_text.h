// What durasum-cli says about itself.
#pragma once

#include <cstdio>

inline constexpr char PROGRAM_NAME[] = "durasum-cli";

void Print_Help(std::FILE *out);
void Print_Version(std::FILE *out);
void Print_Bad_Option(std::FILE *out, const char *option);
