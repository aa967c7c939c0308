#include "cli/cli_main.h"

// Linux hands over the arguments as bytes; file names are bytes there too.
int main(int argc, char **argv) { return Cli_Main(argc, argv); }
