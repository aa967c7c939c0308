/*
 * Runs the command-line program through posix_spawn and turns how it ended into one int: its exit
 * code, 128 plus the signal that killed it, or -1 when it could not be run or waited for. The
 * child's directory and standard streams come from file actions, which are carried out in the
 * order they were added. Reason_Text gives the system's wording for a kind of unreadable file.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "run_cli.h"
#include "support/unreadable_file.h"

extern char **environ;

int Run_Cli(const CliRun &run) {
    std::vector<char *> argv{const_cast<char *>(DURASUM_CLI)};
    for (const auto &a : run.args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    int ends[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Added first, so that relative names in the opens below are found from run.directory.
    posix_spawn_file_actions_addchdir_np(&actions, run.directory.c_str());
    if (run.piped != nullptr) {
        if (::pipe(ends) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        // A child still holding its own write end would never see the end of its input.
        posix_spawn_file_actions_addclose(&actions, ends[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, run.input.c_str(), O_RDONLY, 0);
    }
    int unread[2] = {-1, -1};
    if (run.output_unread) {
        if (::pipe(unread) != 0) return -1;
        ::close(unread[0]);
        // The read end is already closed, so what the child writes here raises SIGPIPE or fails
        // with EPIPE.
        posix_spawn_file_actions_adddup2(&actions, unread[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, run.errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char *> envp;
    for (char **e = environ; *e != nullptr; ++e) {
        // The 16 characters include the equals sign, so a longer name with this beginning is kept.
        if (std::strncmp(*e, "DURASUM_SCANNER=", 16) != 0) envp.push_back(*e);
    }
    for (const auto &e : run.environment) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, DURASUM_CLI, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (unread[1] >= 0) ::close(unread[1]);
    if (run.piped != nullptr) {
        ::close(ends[0]);
        for (std::size_t at = 0; spawned == 0 && at < run.piped->size();) {
            // A write may take only part of the data, so `at` moves on by what was taken.
            const ssize_t n = ::write(ends[1], run.piped->data() + at, run.piped->size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::close(ends[1]);
    }
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // Death by SIGPIPE, signal 13, gives 141.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Reason_Text(Unread why) {
    switch (why) {
        case Unread::NOT_FOUND:
        case Unread::NO_FOLDER:
            return std::strerror(ENOENT);
        case Unread::IS_DIRECTORY:
            return std::strerror(EISDIR);
        case Unread::READ_FAILED:
            return std::strerror(kUnreadableErrno);
        case Unread::HELD_OPEN:
            break;  // Linux has no such lock
    }
    return {};
}
