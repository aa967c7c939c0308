// Starting durasum-cli as a separate process with the platform's own calls.
#pragma once

#include <string>
#include <vector>

#ifdef _WIN32
inline constexpr char NULL_DEVICE[] = "NUL";
#else
inline constexpr char NULL_DEVICE[] = "/dev/null";
#endif

struct CliRun {
    std::vector<std::string> args;  // after the program's name; UTF-8
    std::string directory;          // to run in
    std::string input;              // the file standard input reads, unless `piped`
    const std::string *piped;       // bytes fed to standard input through a pipe
    std::string output, errors;     // the files standard output and error go to
    bool output_unread;             // standard output a pipe whose reader has quit, not `output`
    // NAME=VALUE entries added to the environment, from which DURASUM_SCANNER
    // is otherwise left out: the scanner is the one the test asks for.
    std::vector<std::string> environment;
};

// Runs durasum-cli as `run` says and waits for it; gives its exit status,
// 128 and the signal's number when a signal ended it (as a shell tells), or
// -1 when it could not be started or was not ended.
int Run_Cli(const CliRun &run);
#ifdef _WIN32
// The same with `wide_args` after `run.args`, in UTF-16 as they are, even
// such as no UTF-8 can carry.
int Run_Cli(const CliRun &run, const std::vector<std::wstring> &wide_args);
#endif

// How durasum-cli names each reason an input could not be read: the
// system's own words on Windows (its own for a folder), strerror's
// elsewhere.
enum class Unread { NOT_FOUND, NO_FOLDER, IS_DIRECTORY, READ_FAILED, HELD_OPEN };
std::string Reason_Text(Unread why);
