#include "cli/message_text.h"

#ifdef _WIN32
#include <windows.h>

#include <cstring>
#endif

namespace {

constexpr int MESSAGE_COUNT = static_cast<int>(Message::TRY_HELP) + 1;

// One row a language, by its ISO 639 code; the first is the one taken when
// the user's is not here. Each row gives every message, in the order of
// Message.
struct Language {
    const char *code;
    const char *texts[MESSAGE_COUNT];
};

constexpr Language LANGUAGES[] = {
    {"en",
     {
         "is a device",
         "is a folder",
         "no file matches",
         "the name holds an unpaired UTF-16 surrogate",
         "hours do not fit",
         "total does not fit",
         "standard input",
         "standard output",
         "unknown option",
         "Try 'durasum-cli --help' for more information.",
     }},
    {"ko",
     {
         "\xEC\x9E\xA5\xEC\xB9\x98\xEC\x9E\x85\xEB\x8B\x88\xEB\x8B\xA4",  // IS_A_DEVICE
         "\xED\x8F\xB4\xEB\x8D\x94\xEC\x9E\x85\xEB\x8B\x88\xEB\x8B\xA4",  // IS_A_FOLDER
         "\xEC\x9D\xBC\xEC\xB9\x98\xED\x95\x98\xEB\x8A\x94 \xED\x8C\x8C\xEC\x9D\xBC\xEC\x9D\xB4 "
         "\xEC\x97\x86\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4",  // NO_FILE_MATCHES
         "\xEC\x9D\xB4\xEB\xA6\x84\xEC\x97\x90 \xEC\xA7\x9D\xEC\x9D\xB4 \xEC\x97\x86\xEB\x8A\x94 UTF-16 "
         "\xEC\x84\x9C\xEB\xA1\x9C\xEA\xB2\x8C\xEC\x9D\xB4\xED\x8A\xB8\xEA\xB0\x80 "
         "\xEC\x9E\x88\xEC\x8A\xB5\xEB\x8B\x88\xEB\x8B\xA4",  // NOT_UTF16
         "\xEC\x8B\x9C\xEA\xB0\x84\xEC\x9D\xB4 \xEB\x84\x88\xEB\xAC\xB4 "
         "\xED\x81\xBD\xEB\x8B\x88\xEB\x8B\xA4",  // HOURS_DO_NOT_FIT
         "\xED\x95\xA9\xEA\xB3\x84\xEA\xB0\x80 \xEB\x84\x88\xEB\xAC\xB4 "
         "\xED\x81\xBD\xEB\x8B\x88\xEB\x8B\xA4",                                         // TOTAL_DOES_NOT_FIT
         "\xED\x91\x9C\xEC\xA4\x80 \xEC\x9E\x85\xEB\xA0\xA5",                            // STANDARD_INPUT
         "\xED\x91\x9C\xEC\xA4\x80 \xEC\xB6\x9C\xEB\xA0\xA5",                            // STANDARD_OUTPUT
         "\xEC\x95\x8C \xEC\x88\x98 \xEC\x97\x86\xEB\x8A\x94 \xEC\x98\xB5\xEC\x85\x98",  // UNKNOWN_OPTION
         "\xEC\x9E\x90\xEC\x84\xB8\xED\x95\x9C \xEB\x82\xB4\xEC\x9A\xA9\xEC\x9D\x80 'durasum-cli "
         "--help'\xEB\xA5\xBC "
         "\xEC\x8B\xA4\xED\x96\x89\xED\x95\x98\xEC\x8B\xAD\xEC\x8B\x9C\xEC\x98\xA4.",  // TRY_HELP
     }},
};

const Language &user_language() {
#ifdef _WIN32
    char code[LOCALE_NAME_MAX_LENGTH] = "";
    if (GetLocaleInfoA(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), LOCALE_SISO639LANGNAME, code,
                       LOCALE_NAME_MAX_LENGTH) != 0) {
        for (const Language &language : LANGUAGES) {
            if (std::strcmp(language.code, code) == 0) return language;
        }
    }
#endif
    return LANGUAGES[0];
}

}  // namespace

const char *Message_Text(Message message) {
    static const Language &language = user_language();
    return language.texts[static_cast<int>(message)];
}
