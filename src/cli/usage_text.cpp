#include "cli/usage_text.h"

#include "cli/console_text.h"
#include "cli/message_text.h"

namespace {

constexpr char USAGE[] =
    "Usage: durasum-cli [--list] [--seconds] [--debug] [--help] [--version] [--] [FILE]...\n";

}  // namespace

void Print_Help(std::FILE *out) {
    Print_Text(out, "%s", USAGE);
    Print_Text(out, "%s",
               "Print the total of the durations in the FILEs as H:MM:SS (hours never\n"
               "fold into days). A duration stands at the start of a line, after any\n"
               "blanks, as hours:minutes:seconds; all other text is passed over.\n"
               "A UTF-8 or UTF-16 byte order mark at the start of a FILE is honoured.\n"
               "\n"
               "With no FILE, or when FILE is -, read standard input; messages then name\n"
               "it \"standard input\". Each FILE is totalled on its own, then the totals\n"
               "are added.\n"
               "\n"
               "  --list     first print, for every line that counts, NAME:LINE: the\n"
               "             duration as read and the running total; a line that starts\n"
               "             like a duration but does not count is printed as skipped,\n"
               "             with the reason. The total is the last line. Lines longer\n"
               "             than 1022 bytes are read in pieces of 1022 bytes, each with\n"
               "             the number of its line.\n"
               "  --seconds  print totals as a number of seconds\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n"
               "  --debug    also say on standard error which scanner variant reads the\n"
               "             FILEs, and each of its readers\n"
               "  --         take every later argument as a FILE\n"
               "\n"
               "DURASUM_SCANNER=VARIANT in the environment (avx2, sse2 or portable) reads\n"
               "with that variant where this processor and build have it, else with the\n"
               "best that they have; --debug says which.\n"
               "\n"
               "Exit status: 0 when the total was printed; 1 when a FILE could not be\n"
               "read or the total does not fit (no total is printed then; with --list,\n"
               "the lines listed before stay); 2 for wrong usage.\n");
#ifdef _WIN32
    Print_Text(out, "%s",
               "\n"
               "On Windows, /? is --help. The wildcards * and ? in a FILE are expanded\n"
               "to the files they match in its folder, in name order with case ignored;\n"
               "folders are passed over, and a pattern that matches no file is wrong\n"
               "usage. A path that starts \\\\?\\ is taken as it is, that ? no wildcard.\n"
               "A character device other than NUL (CON, AUX, PRN, COM1, LPT1, even as\n"
               "com1.txt) is refused before it is read, named or as standard input,\n"
               "where the console itself is read; NUL reads as empty.\n"
               "Into a pipe or a file, from a console, the output is in the console's\n"
               "code page with CR LF line ends, each character that the code page\n"
               "lacks written as <U+XXXX>, its number in Unicode; with no console it\n"
               "is UTF-8.\n");
#endif
}

void Print_Version(std::FILE *out) { Print_Text(out, "%s %s\n", PROGRAM_NAME, DURASUM_VERSION); }

void Print_Bad_Option(std::FILE *out, const char *option) {
    Print_Text(out, "%s: %s '%s'\n%s%s\n", PROGRAM_NAME, Message_Text(Message::UNKNOWN_OPTION), option, USAGE,
               Message_Text(Message::TRY_HELP));
}
