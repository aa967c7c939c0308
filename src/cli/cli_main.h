// durasum-cli itself, apart from how each platform hands it its arguments.
#pragma once

// Runs durasum-cli on `argv`, UTF-8 strings; gives its exit status.
int Cli_Main(int argc, char **argv);
