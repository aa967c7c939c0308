/*
 * Runs the command-line program through CreateProcessW and returns its exit code, or -1 when it
 * could not be started or waited for. Windows takes one command line and one environment block
 * rather than arrays, so the helpers first build both as UTF-16 text. The standard streams are
 * inheritable handles, which this process closes once the child has its copies, before it feeds
 * the pipe and waits. Reason_Text gives the expected wording for a kind of unreadable file, mostly
 * from the system's own messages.
 */
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <string>

#include "run_cli.h"

namespace {

std::wstring wide(const std::string &utf8) {
    // UTF-16 never needs more units than UTF-8 needs bytes, so this has room for the text and its
    // NUL. The length -1 below makes the count include that NUL, hence n - 1; a failed conversion
    // gives an empty string.
    std::wstring out(utf8.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), static_cast<int>(out.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return out;
}

// One argument as the C run-time's command-line reader splits it back out:
// quoted when it holds a blank or a quote or is empty, with the backslashes
// before a quote doubled.
std::wstring quoted(const std::wstring &arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote. One backslash and a quote become 2 * 1 + 1
        // = 3 backslashes and the quote, while a backslash before a letter stays single.
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // The closing quote follows these, so they are doubled too: an argument ending in one
    // backslash would otherwise escape that quote and run on into the next argument.
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

// durasum-cli.exe is built beside the test.
std::wstring program() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(n);
    // The last separator is kept. Without one, npos + 1 wraps to 0 and the prefix is empty.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + wide(DURASUM_CLI_NAME);
}

// The environment block, without DURASUM_SCANNER, with `added`.
std::wstring environment(const std::vector<std::string> &added) {
    std::wstring block;
    wchar_t *const strings = GetEnvironmentStringsW();
    // The strings lie end to end, each with its own NUL, and an empty one ends the block.
    for (const wchar_t *e = strings; *e != L'\0'; e += std::wcslen(e) + 1) {
        // Compared without regard to case, as Windows treats the names of variables.
        if (_wcsnicmp(e, L"DURASUM_SCANNER=", 16) != 0) block.append(e).push_back(L'\0');
    }
    FreeEnvironmentStringsW(strings);
    for (const auto &e : added) block.append(wide(e)).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

HANDLE open_for_child(const std::string &path, DWORD access, DWORD disposition) {
    // TRUE makes the handle inheritable; the child could not use it as a standard stream
    // otherwise.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int Run_Cli(const CliRun &run) { return Run_Cli(run, {}); }

int Run_Cli(const CliRun &run, const std::vector<std::wstring> &wide_args) {
    const std::wstring path = program();
    // The program's own path comes first because the child reads the first word as argv[0];
    // quoting keeps a path with blanks in one piece.
    std::wstring command = quoted(path);
    for (const auto &a : run.args) command += L" " + quoted(wide(a));
    for (const auto &a : wide_args) command += L" " + quoted(a);
    HANDLE feed = nullptr;
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    if (run.piped != nullptr) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        if (!CreatePipe(&start.hStdInput, &feed, &inherited, 0)) return -1;
        // CreatePipe made both ends inheritable. A child with a copy of the write end would never
        // see its input end.
        SetHandleInformation(feed, HANDLE_FLAG_INHERIT, 0);
    } else {
        // A relative name is found from the directory the program runs in.
        wchar_t here[MAX_PATH];
        const DWORD kept = GetCurrentDirectoryW(MAX_PATH, here);
        SetCurrentDirectoryW(wide(run.directory).c_str());
        start.hStdInput = open_for_child(run.input, GENERIC_READ, OPEN_EXISTING);
        // When the buffer is too small the call returns the size it needs and `here` holds no
        // path, so only a length below MAX_PATH is gone back to.
        if (kept > 0 && kept < MAX_PATH) SetCurrentDirectoryW(here);
    }
    if (run.output_unread) {
        HANDLE reader = nullptr;
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        if (!CreatePipe(&reader, &start.hStdOutput, &inherited, 0)) return -1;
        // Closed before the child starts, so that its writes to standard output find no reader.
        CloseHandle(reader);
    } else {
        start.hStdOutput = open_for_child(run.output, GENERIC_WRITE, CREATE_ALWAYS);
    }
    start.hStdError = open_for_child(run.errors, GENERIC_WRITE, CREATE_ALWAYS);
    std::wstring block = environment(run.environment);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer. The flag
    // tells it that the environment block is UTF-16.
    const bool started =
        CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                       block.data(), wide(run.directory).c_str(), &start, &process);
    // Were the pipe's read end still open here, a write to a child that had already exited could
    // block instead of failing.
    for (const HANDLE h : {start.hStdInput, start.hStdOutput, start.hStdError}) CloseHandle(h);
    if (feed != nullptr) {
        for (std::size_t at = 0; started && at < run.piped->size();) {
            DWORD written = 0;
            // WriteFile counts in a DWORD, so each write asks for at most 1 MiB.
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(run.piped->size() - at, 1 << 20));
            if (!WriteFile(feed, run.piped->data() + at, want, &written, nullptr)) break;
            at += written;
        }
        // This ends the child's input, and has to come before the wait: a child that reads to the
        // end would not exit until then.
        CloseHandle(feed);
    }
    if (!started) return -1;
    DWORD code = 0;
    const bool exited = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exited ? static_cast<int>(code) : -1;
}

namespace {

// The system's message for `error`, on one line without its end.
std::string system_words(DWORD error) {
    wchar_t words[1024];
    // Inserts such as %1 stay as text, since no arguments are given for them. The width mask drops
    // the message's own line breaks, and the loop below trims what is left at its end.
    DWORD n = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr,
        error, 0, words, 1024, nullptr);
    while (n > 0 && (words[n - 1] == L' ' || words[n - 1] == L'\r' || words[n - 1] == L'\n')) --n;
    // A UTF-16 unit takes at most three bytes of UTF-8, so 1024 units need 3072 at the most.
    char text[4096];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, words, static_cast<int>(n), text, sizeof text, nullptr, nullptr);
    return std::string(text, size > 0 ? static_cast<std::size_t>(size) : 0);
}

}  // namespace

std::string Reason_Text(Unread why) {
    switch (why) {
        case Unread::NOT_FOUND:
            return system_words(ERROR_FILE_NOT_FOUND);
        case Unread::NO_FOLDER:
            return system_words(ERROR_PATH_NOT_FOUND);
        case Unread::IS_DIRECTORY:
            return "is a folder";  // the system says only "access denied"
        case Unread::READ_FAILED:
            return system_words(ERROR_NOT_READY);  // Wine's, for the file in unreadable_file.h
        case Unread::HELD_OPEN:
            return system_words(ERROR_SHARING_VIOLATION);
    }
    return {};
}
