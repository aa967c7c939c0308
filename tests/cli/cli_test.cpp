// durasum-cli run as a separate process on real files, standard input and
// pipes, with its exit status and exactly what it writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "run_cli.h"
#include "support/temp_file.h"
#include "support/unreadable_file.h"
#include "support/utf16_text.h"

namespace {

// Carries what one run left behind from the fixture to the checks. A test writes its inputs into a
// folder of its own, run() or run_unread() turns the arguments into a CliRun, start() hands it to
// Run_Cli and reads the output files back, and the test compares status, output and errors as
// whole strings. Most tests keep their cases in a table and repeat that path for each row. An
// empty `out` proves nothing when the output was not read back, as in run_unread().
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Binary mode keeps CR LF and Ctrl-Z as the program wrote them, so the comparisons are byte for
// byte. A file that cannot be opened gives an empty string, the same as an empty file.
std::string contents(const std::string &path) {
    std::ifstream in(path_of(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Cli : public testing::Test {
  protected:
    // Runs durasum-cli in `dir` with `args`; its standard input is the file
    // at `input`, or, with `piped`, a pipe fed with those bytes; its standard
    // output goes to `output` when given (and is then not read back).
    Outcome run(const std::vector<std::string> &args, const std::string &input = NULL_DEVICE,
                const std::string *piped = nullptr, const std::string &output = "") {
        // The values go into CliRun by position, so their order must follow its fields. The
        // scratch files lie in the same folder as the inputs; they have no extension, so the
        // wildcard patterns the tests use there do not match them. An `output` given by the caller
        // may be a device: /dev/full yields zero bytes without end when read, which is why it is
        // not read back.
        return start({args, utf8_of(dir.path()), input, piped,
                      output.empty() ? utf8_of(dir.path() / "stdout") : output,
                      utf8_of(dir.path() / "stderr"), false, environment},
                     output.empty());
    }

    // The same with standard output a pipe whose reader has quit.
    Outcome run_unread(const std::vector<std::string> &args) {
        // The output name stays empty because the pipe takes its place, and with no file to read
        // back `out` is empty too.
        return start({args, utf8_of(dir.path()), NULL_DEVICE, nullptr, "", utf8_of(dir.path() / "stderr"),
                      true, environment},
                     false);
    }

    // Both run() and run_unread() end here, so the check that the program started at all stands in
    // one place.
    Outcome start(const CliRun &request, bool read_output) {
        const int status = Run_Cli(request);
        // Run_Cli gives -1 when the program did not start or did not end. This has to be an
        // EXPECT, since googletest's ASSERT macros return without a value and this function
        // returns an Outcome.
        EXPECT_GE(status, 0);
        return Outcome{status, read_output ? contents(request.output) : "", contents(request.errors)};
    }

    // Gives the name to pass as an argument. Tests that reach a file by its bare name, such as "-"
    // or "-x", ignore the result and rely on the program running in `dir`.
    std::string file(const std::string &name, const std::string &bytes) { return dir.write(name, bytes); }

    // googletest builds a new fixture for each test, so tests do not see each other's files; the
    // runs inside one test do share the folder.
    TempDir dir;
    // Stays set from one run to the next within a test, and run_unread() passes it on as well.
    std::vector<std::string> environment;  // NAME=VALUE entries added for run()
};

// Builds the whole line expected on standard error for one input. `name` must be spelled as the
// program was given it, or be "standard input"; lines for several inputs are joined in argument
// order.
std::string failure(const std::string &name, Unread why) {
    return "durasum-cli: " + name + ": " + Reason_Text(why) + "\n";
}

TEST_F(Cli, TotalsFilesAndStandardInput) {
    // Counts 1:30:00 + 0:45:30 = 2:15:30. The 1:2:3 adds nothing, and the lines end in both LF and
    // CR LF.
    const std::string a = file("a.txt", "Episodes\n  1:30:00 pilot\r\nshort 1:2:3\n0:45:30\n");
    // The literal is split after the byte order mark because a hex escape takes in all the hex
    // digits that follow: "\xBF20" would be read as one number. The last line has no line feed and
    // must still count.
    const std::string b = file("b.txt",
                               "\xEF\xBB\xBF"
                               "20:00:00\n10:00:00");
    const std::string c = file("c.txt", utf16_file(u"0:00:15\r\n\u00E9\n", false));
    const std::string none = file("none.txt", "no durations here\n");
    // A decoy: if "-" among the arguments were opened as a file, the "- among files" case would
    // give 35:00:15 instead of 32:15:45.
    file("-", "5:00:00\n");
    file("-x", "0:00:07\n");
    // Where a FILE is named without "-", standard input must be left alone: "nothing to count"
    // feeds 2:15:30 there and still expects 0:00:00. With "-" given twice, the first reads to the
    // end, so the second adds nothing.
    const struct {
        const char *what;
        std::vector<std::string> args;
        // A reference to `a` or `none`, both of which outlive the table.
        const std::string &input;
        const char *out;
    } cases[] = {
        {"one file", {a}, none, "2:15:30\n"},
        {"hours never fold into days", {b}, none, "30:00:00\n"},
        {"several files", {a, b, c}, none, "32:15:45\n"},
        {"no FILE: standard input", {}, a, "2:15:30\n"},
        {"- among files", {b, "-", c}, a, "32:15:45\n"},
        {"nothing to count", {none}, a, "0:00:00\n"},
        {"a file called -", {"./-"}, a, "5:00:00\n"},
        {"-- ends the options, - is still standard input", {"--", "-x", "-"}, a, "2:15:37\n"},
        {"standard input twice: the second is empty", {"-", "-"}, a, "2:15:30\n"},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args, t.input);
        EXPECT_EQ(r.status, 0) << t.what;
        EXPECT_EQ(r.out, t.out) << t.what;
        EXPECT_EQ(r.err, "") << t.what;
    }
}

TEST_F(Cli, ReadsEachInputOnItsOwn) {
    // Were the files one text, "1:00" and ":00" would join into a duration,
    // and the second mark would be text in the middle of a line.
    const std::string head = file("head.txt", "1:00");
    const std::string tail = file("tail.txt", ":00\n");
    const std::string marked = file("marked.txt",
                                    "\xEF\xBB\xBF"
                                    "2:00:00\n");
    // Joined, the first two files would add 1:00:00. `head` comes again right before `marked`
    // because it ends without a line feed, which is what would put the mark in mid-line. Read one
    // by one, just the 2:00:00 counts.
    const Outcome r = run({head, tail, head, marked});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2:00:00\n");
}

TEST_F(Cli, ReadsAPipeWithItsMark) {
    // Each text is far larger than the 65,536 bytes a Linux pipe holds by default, so it cannot
    // arrive in one read. One duration stands right after the mark and one at the very end;
    // 3:00:00 comes out only if the mark is skipped and the last bytes are read too. The second
    // text also ends without a line feed.
    const std::string texts[] = {
        "\xEF\xBB\xBF"
        "1:00:00\n" +
            std::string(300000, 'x') + "\n2:00:00\n",
        utf16_file(u"1:00:00\n" + std::u16string(200000, u'\n') + u"2:00:00", true),
    };
    for (const auto &bytes : texts) {
        // The empty input name is not used, because the piped bytes take its place.
        const Outcome r = run({}, "", &bytes);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "3:00:00\n");
        EXPECT_EQ(r.err, "");
    }
}

// One input that cannot be read costs the whole total: standard output must stay empty although
// good.txt was readable. The status is 1 here, while the option tests expect 2 for a wrong command
// line.
TEST_F(Cli, ReportsEachInputThatCannotBeRead) {
    const std::string good = file("good.txt", "1:00:00\n");
    const std::string missing = utf8_of(dir.path() / "missing.txt");
    const std::string folder = utf8_of(dir.path());
    const std::string unreadable = unreadableFile();
    // An empty name means that no such file could be had, and the read error case would have
    // nothing to read, so the test ends here.
    ASSERT_FALSE(unreadable.empty());
    // In the last case the readable file stands between two bad ones, which shows that the program
    // goes on after the first failure and reports in argument order.
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {"missing file", {good, missing}, NULL_DEVICE, failure(missing, Unread::NOT_FOUND)},
        {"directory", {folder, good}, NULL_DEVICE, failure(folder, Unread::IS_DIRECTORY)},
        {"read error", {good, unreadable}, NULL_DEVICE, failure(unreadable, Unread::READ_FAILED)},
#ifndef _WIN32  // Windows gives no process a directory as standard input
        {"directory as standard input", {good, "-"}, folder, failure("standard input", Unread::IS_DIRECTORY)},
#endif
        {"every failure named",
         {missing, good, folder},
         NULL_DEVICE,
         failure(missing, Unread::NOT_FOUND) + failure(folder, Unread::IS_DIRECTORY)},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args, t.input);
        EXPECT_EQ(r.status, 1) << t.what;
        EXPECT_EQ(r.out, "") << t.what;
        EXPECT_EQ(r.err, t.err) << t.what;
    }
}

#ifdef _WIN32
// A name with an unpaired surrogate, which NTFS allows and UTF-8 cannot
// carry, is refused, never mended into another name.
TEST_F(Cli, RefusesANameThatUtf8CannotCarry) {
    // Built by hand instead of through run(), because the name has to reach the UTF-16 overload of
    // Run_Cli. `args` is empty, so the wide name becomes argument 1, the number the message gives.
    const CliRun cli{{},
                     utf8_of(dir.path()),
                     NULL_DEVICE,
                     nullptr,
                     utf8_of(dir.path() / "stdout"),
                     utf8_of(dir.path() / "stderr"),
                     false,
                     environment};
    // The hex escape ends at the dot, so the name holds the lone high surrogate D800 followed by
    // ".txt". The message tells the argument by its position, since the name itself has no UTF-8
    // form.
    EXPECT_EQ(Run_Cli(cli, {L"a\xD800.txt"}), 2);
    EXPECT_EQ(contents(cli.output), "");
    EXPECT_EQ(contents(cli.errors), "durasum-cli: argument 1: the name holds an unpaired UTF-16 surrogate\n");
}
#endif

// Each kind of path as the system takes it: folders among the names a
// pattern matches, the prefix of a path taken as it is, files and folders
// that are not there, and devices, named or as standard input.
TEST_F(Cli, TakesEachKindOfPathAsTheSystemDoes) {
    const std::string a = file("a.txt", "1:00:00\n");
    // A folder whose name looks like a file's: *.txt matches it along with a.txt and has to pass
    // over it, and old.* matches nothing else.
    std::filesystem::create_directories(dir.path() / "old.txt");
    std::filesystem::create_directories(dir.path() / "w" / "sub");
    file("w/b.txt", "2:00:00\n");
    // The 4:00:00 is there to be missed: w\* must give 2:00:00, and 6:00:00 would mean that the
    // pattern went down into the subfolder.
    file("w/sub/c.txt", "4:00:00\n");
    const std::string missing = utf8_of(dir.path() / "missing.txt");
    // Here the folder itself is missing, which has a reason of its own, NO_FOLDER, apart from
    // NOT_FOUND for a missing file in a folder that exists.
    const std::string nowhere = utf8_of(dir.path() / "nowhere" / "missing.txt");
    // Named, unlike the structs of the other fixed tables, because the cases are held in a vector
    // that may grow by one below.
    struct Case {
        const char *what;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out, err;
    };
    std::vector<Case> cases = {
        {"a file in a folder that is not there",
         {a, nowhere},
         NULL_DEVICE,
         1,
         "",
         failure(nowhere, Unread::NO_FOLDER)},
        {"the null device as standard input", {"-", a}, NULL_DEVICE, 0, "1:00:00\n", ""},
#ifdef _WIN32
        {"a pattern passes over a folder it matches",
         {"--list", "*.txt"},
         NULL_DEVICE,
         0,
         "a.txt:1: 1:00:00 counted, total 1:00:00\n1:00:00\n",
         ""},
        {"and over a subfolder",
         {"--list", "w\\*"},
         NULL_DEVICE,
         0,
         "w\\b.txt:1: 2:00:00 counted, total 2:00:00\n2:00:00\n",
         ""},
        {"a pattern that matches folders only",
         {a, "old.*"},
         NULL_DEVICE,
         2,
         "",
         "durasum-cli: old.*: no file matches\n"},
        {"a path taken as it is", {"\\\\?\\" + a}, NULL_DEVICE, 0, "1:00:00\n", ""},
        {"a missing file on a path taken as it is",
         {a, "\\\\?\\" + missing},
         NULL_DEVICE,
         1,
         "",
         failure("\\\\?\\" + missing, Unread::NOT_FOUND)},
        {"a pattern after the prefix",
         {"\\\\?\\" + utf8_of(dir.path()) + "\\w\\*.txt"},
         NULL_DEVICE,
         0,
         "2:00:00\n",
         ""},
        {"a share that is not there, taken as it is",
         {a, "\\\\?\\UNC\\nohost\\share\\missing.txt"},
         NULL_DEVICE,
         1,
         "",
         failure("\\\\?\\UNC\\nohost\\share\\missing.txt", Unread::NO_FOLDER)},
        {"a device name is a file's after the prefix",
         {a, "\\\\?\\" + utf8_of(dir.path()) + "\\COM1"},
         NULL_DEVICE,
         1,
         "",
         failure("\\\\?\\" + utf8_of(dir.path()) + "\\COM1", Unread::NOT_FOUND)},
#endif
    };
#ifdef _WIN32
    // A serial port as standard input, where the machine has the port: a
    // read from it would wait for good.
    const HANDLE port = CreateFileW(L"COM1", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    // The port is opened just to learn whether the machine has it, and closed before the run so
    // that the test does not hold it while the program is started on it.
    if (port != INVALID_HANDLE_VALUE) {
        CloseHandle(port);
        // The message is written out because Unread has no value for a device. The name of a.txt
        // comes first, yet no total may appear.
        cases.push_back({"a serial port as standard input",
                         {a, "-"},
                         "COM1",
                         1,
                         "",
                         "durasum-cli: standard input: is a device\n"});
    }
#endif
    for (const auto &t : cases) {
        const Outcome r = run(t.args, t.input);
        EXPECT_EQ(r.status, t.status) << t.what;
        EXPECT_EQ(r.out, t.out) << t.what;
        EXPECT_EQ(r.err, t.err) << t.what;
    }
}

// The largest hours accepted are 2147483647, or 2^31 - 1. A total fits as long as its seconds stay
// below 2^63, which allows 1,193,046 such lines; two halves make 1,193,048.
TEST_F(Cli, RefusesATotalThatDoesNotFitAndNamesALineWhoseHoursDoNot) {
    // 596,524 lines of 2147483647 hours: one file fits, two together do not.
    std::string bytes;
    for (int i = 0; i < 596524; ++i) bytes += "2147483647:00:00\n";
    const std::string half = file("half.txt", bytes);
    // The same overflow inside a single file, so the check cannot be one made just when files are
    // added together.
    const std::string twice = file("twice.txt", bytes + bytes);
    // One hour more than the largest value that fits.
    const std::string big = file("big.txt", "2147483648:00:00\n");
    const std::string later =
        file("later.txt", "1:00:00\n\r\n  note\n 4294967297:00:00 x\n2147483648:00:00\n");
    const std::string piece = file("piece.txt", "1:00:00\n" + std::string(1022, 'x') + "2147483648:00:00\n");
    const std::string wide = file("wide.txt", utf16_file(u"\u00E9\n1:00:00\r\n99999999999:00:00", true));
    const std::string good = file("good.txt", "1:00:00\n");
    file("-", "1:00:00\n\n2147483648:00:00\n");
    const std::string hours = ": hours do not fit\n";

    const Outcome one = run({half});
    EXPECT_EQ(one.status, 0);
    // The LL makes the product 64 bits wide. It is about 1.28 * 10^15 hours, far more than a
    // 32-bit int holds.
    EXPECT_EQ(one.out, std::to_string(596524LL * 2147483647) + ":00:00\n");

    // The last case keeps the two kinds of failure apart. Bad hours are reported for each file
    // that has them, before and after the total overflows, while the overflow is reported once, at
    // the second `half`, although a third one follows.
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"across files", {good, half, half}, "durasum-cli: " + half + ": total does not fit\n"},
        {"within a file", {good, twice}, "durasum-cli: " + twice + ": total does not fit\n"},
        {"hours", {big, good}, "durasum-cli: " + big + ":1" + hours},
        {"hours on a later line", {good, later}, "durasum-cli: " + later + ":4" + hours},
        {"hours in the second piece of a long line", {piece}, "durasum-cli: " + piece + ":2" + hours},
        {"hours in UTF-16 on a last line without a line feed", {wide}, "durasum-cli: " + wide + ":3" + hours},
        {"hours in standard input", {good, "-"}, "durasum-cli: standard input:3" + hours},
        {"each file with such hours, and the sum once",
         {big, half, half, half, piece},
         "durasum-cli: " + big + ":1" + hours + "durasum-cli: " + half + ": total does not fit\n" +
             "durasum-cli: " + piece + ":2" + hours},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args, "./-");
        EXPECT_EQ(r.status, 1) << t.what;
        EXPECT_EQ(r.out, "") << t.what;
        EXPECT_EQ(r.err, t.err) << t.what;
    }
}

TEST_F(Cli, AnswersItsOptions) {
    const std::string usage =
        "Usage: durasum-cli [--list] [--seconds] [--debug] [--help] [--version] [--] [FILE]...\n";
    // The literals are joined by the compiler, so DURASUM_VERSION has to be defined as a string
    // literal.
    const std::string version = "durasum-cli " DURASUM_VERSION "\n";
    const std::string bad = "durasum-cli: unknown option '--total'\n" + usage +
                            "Try 'durasum-cli --help' for more information.\n";
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // The help has to begin with the usage line. The text after it is left free to change, apart
    // from the words looked for below.
    EXPECT_EQ(help.out.substr(0, usage.size()), usage);
    EXPECT_NE(help.out.find("\"standard input\""), std::string::npos);
    EXPECT_NE(help.out.find("DURASUM_SCANNER="), std::string::npos);
#ifdef _WIN32
    for (const char *named : {"/?", "wildcards", "NUL", "code page"}) {
        EXPECT_NE(help.out.find(named), std::string::npos) << named;
    }
#endif
    EXPECT_EQ(help.err, "");

    // --version after a file name still answers with status 0, and the missing file is not
    // reported. An unknown option before --help wins with status 2. After "--" the same --total is
    // a file name, so it fails as a missing file with status 1.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {{"--version"}, 0, version, ""},
        {{"missing.txt", "--version"}, 0, version, ""},
        {{"--total"}, 2, "", bad},
        {{"--total", "--help"}, 2, "", bad},
        {{"-x"},
         2,
         "",
         "durasum-cli: unknown option '-x'\n" + usage + "Try 'durasum-cli --help' for more information.\n"},
        {{"--", "--total"}, 1, "", failure("--total", Unread::NOT_FOUND)},
#ifdef _WIN32
        {{"/?"}, 0, help.out, ""},
        {{"missing.txt", "/?"}, 0, help.out, ""},
#endif
    };
    // The first argument serves as the label, so each case needs at least one.
    for (const auto &t : cases) {
        const Outcome r = run(t.args);
        EXPECT_EQ(r.status, t.status) << t.args[0];
        EXPECT_EQ(r.out, t.out) << t.args[0];
        EXPECT_EQ(r.err, t.err) << t.args[0];
    }
}

// Gives the last line with its line feed. The search starts at the character before the final one,
// so that the closing line feed is not found: in "a\n4:32:00\n" it starts at index 8, finds index
// 1 and returns "4:32:00\n". Under two characters, size() - 2 would wrap around, so the text comes
// back whole, as it does when it is a single line.
std::string last_line(const std::string &out) {
    const std::size_t before = out.size() < 2 ? std::string::npos : out.rfind('\n', out.size() - 2);
    return before == std::string::npos ? out : out.substr(before + 1);
}

TEST_F(Cli, ListsTheLinesBehindTheTotal) {
    const std::string a = file("a.txt", "Episodes\n  1:30:00 pilot\r\n\t1:2:3\n12:30 lunch\n1234567\n" +
                                            std::string(1022, ' ') + "1:75:90 in a second piece\n0:45:30");
    const std::string b = file("b.txt", utf16_file(u"\u00E9\n9:05:0\n10:00:00\n", true));
    // "Episodes" holds no digits or colons and is not listed. 1:2:3 and 12:30 have five such
    // characters each; 1234567 has seven but no colon. 1:75:90 is shown as written yet counts as
    // 2:16:30, since 75 minutes and 90 seconds carry over: 1:30:00 + 2:16:30 = 3:46:30.
    const std::string listed_a = a + ":2: 1:30:00 counted, total 1:30:00\n" +  //
                                 a + ":3: 1:2:3 skipped: fewer than seven digits and colons\n" + a +
                                 ":4: 12:30 skipped: fewer than seven digits and colons\n" +  //
                                 a + ":5: 1234567 skipped: not three fields\n" +              //
                                 a + ":6: 1:75:90 counted, total 3:46:30\n" +                 //
                                 a + ":7: 0:45:30 counted, total 4:32:00\n";
    // Options count wherever they stand among the files. The running total goes on across inputs,
    // 4:32:00 + 10:00:00 = 14:32:00, which is 52320 in seconds, while line numbers start again
    // with each input. 9:05:0 has six digits and colons, one too few.
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"one file", {"--list", a}, listed_a + "4:32:00\n"},
        {"the running total goes on into the next input",
         {a, "--list", "-"},
         listed_a + "standard input:2: 9:05:0 skipped: fewer than seven digits and colons\n" +
             "standard input:3: 10:00:00 counted, total 14:32:00\n14:32:00\n"},
        {"seconds",
         {"--seconds", "--list", b},
         b + ":2: 9:05:0 skipped: fewer than seven digits and colons\n" + b +
             ":3: 10:00:00 counted, total 36000\n36000\n"},
        {"seconds without the list", {b, "--seconds", a}, "52320\n"},
        {"nothing to list", {"--list", NULL_DEVICE}, "0:00:00\n"},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args, b);
        EXPECT_EQ(r.status, 0) << t.what;
        EXPECT_EQ(r.out, t.out) << t.what;
        EXPECT_EQ(r.err, "") << t.what;
    }
}

// Compares two runs with each other instead of with a fixed figure: listing must not change which
// durations count. What the right total is, the other tests check.
TEST_F(Cli, ListEndsWithThePlainTotal) {
    std::string mixed;
    for (int i = 0; i < 3000; ++i) {
        // Varies indentation, field widths and line ends. Each fifth entry has no line feed, so
        // the next runs on in the same line, at times with no space between: entries 20 and 21
        // give "20:20:2021:21:21".
        mixed += std::string(static_cast<std::size_t>(i % 7), ' ') + std::to_string(i) + ":" +
                 std::to_string(i % 97) + ":" + std::to_string(i % 61) + (i % 5 == 0 ? "" : "\n");
    }
    // long.txt has one long line of colons alone and one where 2044 digits, twice 1022, come
    // before the duration.
    const std::string files[] = {
        file("mixed.txt", mixed),
        file("utf16.txt", utf16_file(u"1:00:00\r\n\u20AC 2:00:00\n 3:00:00\n", false)),
        file("long.txt", std::string(3000, ':') + "\n" + std::string(2044, '1') + "1:00:00\n"),
        file("none.txt", "no durations\n"),
    };
    for (const auto &f : files) {
        for (const bool seconds : {false, true}) {
            std::vector<std::string> plain_args{f};
            if (seconds) plain_args.push_back("--seconds");
            std::vector<std::string> list_args = plain_args;
            list_args.push_back("--list");
            const Outcome plain = run(plain_args);
            const Outcome listed = run(list_args);
            EXPECT_EQ(listed.status, 0) << f;
            // last_line() keeps the line feed, so it can be compared with the plain output, which
            // is the total alone.
            EXPECT_EQ(last_line(listed.out), plain.out) << f << (seconds ? " in seconds" : "");
        }
    }
}

// Unlike the plain total, a listing has already written lines when a failure turns up. So the
// tests look at the last line written, which must be a counted line and never a total.
TEST_F(Cli, ListNamesTheLineThatDoesNotFit) {
    const std::string good = file("good.txt", "1:00:00\n");
    const std::string big = file("big.txt", "1:00:00\n\n2147483648:00:00\n3:00:00\n");
    std::string bytes;
    for (int i = 0; i < 596524; ++i) bytes += "2147483647:00:00\n";
    const std::string half = file("half.txt", bytes);
    const std::string missing = utf8_of(dir.path() / "missing.txt");
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::string out_tail;
        std::string err;
    } cases[] = {
        {"hours",
         {"--list", good, big, good},
         big + ":1: 1:00:00 counted, total 2:00:00\n",
         "durasum-cli: " + big + ":3: hours do not fit\n"},
        {"the running total, in the second file",
         {"--list", "--seconds", half, half},
         half + ":596522: 2147483647:00:00 counted, total " + std::to_string(1193046LL * 2147483647 * 3600) +
             "\n",
         "durasum-cli: " + half + ":596523: total does not fit\n"},
        {"an input that cannot be read, the others listed",
         {"--list", missing, good},
         good + ":1: 1:00:00 counted, total 1:00:00\n",
         failure(missing, Unread::NOT_FOUND)},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args);
        EXPECT_EQ(r.status, 1) << t.what;
        EXPECT_EQ(last_line(r.out), t.out_tail) << t.what;
        EXPECT_EQ(r.err, t.err) << t.what;
    }
}

// Whether this processor runs each variant, asked of it here rather than of
// the core.
bool runs_avx2() {
#if defined(__x86_64__) || defined(__i386__)
    // Fills in the processor data that __builtin_cpu_supports reads.
    __builtin_cpu_init();
    // All three features have to be there: a processor with AVX2 but without BMI or POPCNT is
    // expected to fall back to the next variant.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
#else
    // Where neither macro is defined, the test expects this variant to be unavailable.
    return false;
#endif
}

bool runs_sse2() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
#else
    return false;
#endif
}

TEST_F(Cli, DebugNamesTheScannerThatIsUsedOrForced) {
    const std::string a = file("a.txt", "  1:30:00 pilot\r\n0:45:30\n");
    // Best first, with every reader each is made of: the SSE2 variant reads
    // odd lines the portable way.
    const struct {
        std::string name;
        bool runs;
        std::string readers;
    } variants[] = {
        {"avx2", runs_avx2(), "classes avx2, line loop avx2, short hours avx2, odd lines avx2, UTF-16 avx2"},
        {"sse2", runs_sse2(),
         "classes sse2, line loop sse2, short hours sse2, odd lines portable, UTF-16 sse2"},
        {"portable", true,
         "classes portable, line loop portable, short hours portable, odd lines portable, UTF-16 portable"},
    };
    std::string best;
    for (const auto &v : variants) {
        // Takes the first variant that runs, so the order of the table decides. The portable one
        // runs everywhere, which means `best` is never left empty.
        if (best.empty() && v.runs) best = "durasum-cli: scanner: " + v.name + ": " + v.readers + "\n";
    }
    struct Case {
        std::string forced;  // DURASUM_SCANNER's value, or "unset"
        std::string err;
    };
    // An empty value counts as no choice. An unknown name is reported and the best variant is used
    // all the same, so a wrong setting does not stop the program.
    std::vector<Case> cases = {
        {"unset", best},
        {"", best},
        {"neon", "durasum-cli: DURASUM_SCANNER=neon is not available here\n" + best},
    };
    // Each variant is forced in turn. One that this processor lacks must be refused by name and
    // replaced by the best, so the test holds on any machine.
    for (const auto &v : variants) {
        cases.push_back(
            {v.name, v.runs ? "durasum-cli: scanner: " + v.name + ": " + v.readers + "\n"
                            : "durasum-cli: DURASUM_SCANNER=" + v.name + " is not available here\n" + best});
    }
    for (const auto &t : cases) {
        // The entries outlast a run, so the last case's choice has to be removed first.
        environment.clear();
        // The word "unset" stands for leaving the variable out, which keeps the empty string free
        // to mean a variable that is set but empty.
        if (t.forced != "unset") environment.push_back("DURASUM_SCANNER=" + t.forced);
        const Outcome r = run({"--debug", a});
        EXPECT_EQ(r.status, 0) << t.forced;
        // The total is the same whichever variant reads the file, and the debug line goes to
        // standard error, not into the output.
        EXPECT_EQ(r.out, "2:15:30\n") << t.forced;
        EXPECT_EQ(r.err, t.err) << t.forced;
    }
}

#ifndef _WIN32  // Windows has no device that is always full
TEST_F(Cli, FailsWhenTheTotalCannotBeWritten) {
    const std::string good = file("good.txt", "1:00:00\n");
    // Each write to /dev/full fails with ENOSPC. The total is just eight bytes, so with buffered
    // output the failure would first show when the buffer is flushed.
    const Outcome r = run({good}, NULL_DEVICE, nullptr, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string("durasum-cli: standard output: ") + std::strerror(ENOSPC) + "\n");
}
#endif

// Hangul and a space in the names, which a narrow command line or a narrow
// open would garble on Windows; CR LF and a Ctrl-Z in the text, which a
// standard input read in text mode would turn into an early end there.
TEST_F(Cli, TakesNamesInAnyScriptAndReadsEveryByte) {
    // An early end at the Ctrl-Z would give 1:00:00 instead of 1:00:30. The Ctrl-Z is a line of
    // its own, which is why the listing numbers the second duration 3.
    const std::string text = "1:00:00\r\n\x1A\r\n0:00:30\r\n";
    // Spelled as UTF-8 bytes, so the name does not depend on the character set the compiler
    // assumes for the source.
    const std::string korean =
        file("\xED\x95\x9C\xEA\xB5\xAD \xEC\x8B\x9C\xEA\xB0\x84.txt", text);  // 한국 시간
    const std::string missing =
        utf8_of(dir.path() / path_of("\xEC\x97\x86\xEB\x8A\x94 \xED\x8C\x8C\xEC\x9D\xBC.txt"));  // 없는 파일
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::string input;
        const std::string *piped;
        int status;
        std::string out, err;
    } cases[] = {
        {"a Korean name", {korean}, NULL_DEVICE, nullptr, 0, "1:00:30\n", ""},
        {"named in a message",
         {korean, missing},
         NULL_DEVICE,
         nullptr,
         1,
         "",
         failure(missing, Unread::NOT_FOUND)},
        {"named in the listing",
         {"--list", korean},
         NULL_DEVICE,
         nullptr,
         0,
         korean + ":1: 1:00:00 counted, total 1:00:00\n" + korean +
             ":3: 0:00:30 counted, total 1:00:30\n1:00:30\n",
         ""},
        {"standard input from a file", {}, korean, nullptr, 0, "1:00:30\n", ""},
        {"standard input from a pipe", {"-"}, "", &text, 0, "1:00:30\n", ""},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args, t.input, t.piped);
        EXPECT_EQ(r.status, t.status) << t.what;
        EXPECT_EQ(r.out, t.out) << t.what;
        EXPECT_EQ(r.err, t.err) << t.what;
    }
}

// A reader that quits (`durasum-cli --list ... | more`) ends the program at
// its next write, without a word: the input named after the first one is
// never opened, so it is never reported missing.
TEST_F(Cli, EndsQuietlyWhenTheReaderQuits) {
    std::string lines;
    // Each listed line takes at least 43 bytes, so the listing comes to over 80,000 and has to be
    // written out in part well before its end, ahead of the missing file's turn.
    for (int i = 0; i < 2000; ++i) lines += "1:00:00\n";
    const std::string many = file("many.txt", lines);
    const std::string missing = utf8_of(dir.path() / "missing.txt");
    for (const auto &args :
         {std::vector<std::string>{many}, std::vector<std::string>{"--list", many, missing}}) {
        const Outcome r = run_unread(args);
        // The exact status is left open because it depends on how the system ends the program;
        // where SIGPIPE does, Run_Cli gives 128 + 13 = 141. The label is the number of arguments,
        // 1 or 3.
        EXPECT_NE(r.status, 0) << args.size();
        EXPECT_EQ(r.err, "") << args.size();
    }
}

#ifdef _WIN32
// cmd.exe hands wildcards on as typed; the program expands them itself.
TEST_F(Cli, ExpandsWildcardsInNameOrder) {
    // Created before A.txt, so the listing's order cannot simply be the order of creation.
    file("b.txt", "1:00:00\n");
    file("A.txt", "0:30:00\n");
    const std::string korean = "\xED\x95\x9C\xEA\xB5\xAD \xEC\x8B\x9C\xEA\xB0\x84.txt";  // 한국 시간.txt
    file(korean, "0:00:10\n");
    file("c.log", "5:00:00\n");
    std::filesystem::create_directory(dir.path() / "sub");
    file("sub\\d.txt", "2:00:00\n");
    // A file that two patterns match counts twice: 5:00:00 for *.log, 1:30:10 for *.txt and
    // 5:00:00 again for c.lo? make 11:30:10. Patterns without a match are each reported with
    // status 2, and there is no total even if another pattern matched.
    const struct {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {"in name order, case ignored",
         {"--list", "*.txt"},
         0,
         "A.txt:1: 0:30:00 counted, total 0:30:00\nb.txt:1: 1:00:00 counted, total 1:30:00\n" + korean +
             ":1: 0:00:10 counted, total 1:30:10\n1:30:10\n",
         ""},
        {"one character", {"?.txt"}, 0, "1:30:00\n", ""},
        {"a Korean pattern",
         {"--list", "\xED\x95\x9C*"},
         0,
         korean + ":1: 0:00:10 counted, total 0:00:10\n0:00:10\n",
         ""},
        {"the folder spelled as given",
         {"--list", "sub/*"},
         0,
         "sub/d.txt:1: 2:00:00 counted, total 2:00:00\n2:00:00\n",
         ""},
        {"after --", {"--", "*.log"}, 0, "5:00:00\n", ""},
        {"each pattern on its own", {"*.log", "*.txt", "c.lo?"}, 0, "11:30:10\n", ""},
        {"a pattern that matches nothing",
         {"*.txt", "*.md", "x?"},
         2,
         "",
         "durasum-cli: *.md: no file matches\ndurasum-cli: x?: no file matches\n"},
        {"an option is no pattern",
         {"-?"},
         2,
         "",
         "durasum-cli: unknown option '-?'\n"
         "Usage: durasum-cli [--list] [--seconds] [--debug] [--help] [--version] [--] [FILE]...\n"
         "Try 'durasum-cli --help' for more information.\n"},
    };
    for (const auto &t : cases) {
        const Outcome r = run(t.args);
        EXPECT_EQ(r.status, t.status) << t.what;
        EXPECT_EQ(r.out, t.out) << t.what;
        EXPECT_EQ(r.err, t.err) << t.what;
    }
}

// A read from a serial port or the console could wait for good; NUL is
// empty, as /dev/null is on Linux.
TEST_F(Cli, RefusesEveryCharacterDeviceButNul) {
    const std::string good = file("good.txt", "1:00:00\n");
    // DOS device names, refused by name whether or not the device is there.
    std::vector<std::string> devices = {"COM1", "com1.txt", "AUX", "CON", "CONIN$", "LPT1", "PRN"};
    // A path in the device namespace is judged once open: where the machine
    // has the port.
    const HANDLE port = CreateFileW(L"\\\\.\\COM1", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    // A machine without the port skips this one path; the plain names above are tested either way.
    if (port != INVALID_HANDLE_VALUE) {
        CloseHandle(port);
        devices.emplace_back("\\\\.\\COM1");
    }
    for (const std::string &device : devices) {
        // The readable file stands on both sides of the device, and still no total may be written.
        const Outcome r = run({good, device, good});
        EXPECT_EQ(r.status, 1) << device;
        EXPECT_EQ(r.out, "") << device;
        EXPECT_EQ(r.err, "durasum-cli: " + device + ": is a device\n") << device;
    }
    for (const char *nul : {"NUL", "nul", "\\\\.\\NUL"}) {
        const Outcome r = run({good, nul, good});
        EXPECT_EQ(r.status, 0) << nul;
        // Both copies of good.txt count, 1:00:00 each, so NUL adds nothing and does not stop the
        // files after it.
        EXPECT_EQ(r.out, "2:00:00\n") << nul;
        EXPECT_EQ(r.err, "") << nul;
    }
}

// Not the C run-time's "Permission denied", which would send the user
// looking at the file's rights.
TEST_F(Cli, NamesAFileHeldOpenByAnotherProgramInTheSystemsWords) {
    const std::string held = file("held.txt", "1:00:00\n");
    // A share mode of 0 lets nobody else open the file while this handle is open, so the program's
    // own open must fail.
    const HANDLE holder = CreateFileW(path_of(held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const Outcome r = run({held});
    // Must come after the run, or the file would no longer be held. While open, the handle would
    // also keep Windows from deleting the file.
    CloseHandle(holder);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, failure(held, Unread::HELD_OPEN));
    // Checks the expected text itself: if Reason_Text gave the C run-time's words, the comparison
    // above could pass with both sides wrong.
    EXPECT_NE(Reason_Text(Unread::HELD_OPEN), std::strerror(EACCES));
}
#endif

}  // namespace
