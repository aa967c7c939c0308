// durasum-cli's own words in its messages, in the user's language.
#pragma once

enum class Message {
    IS_A_DEVICE,
    IS_A_FOLDER,
    NO_FILE_MATCHES,
    NOT_UTF16,
    HOURS_DO_NOT_FIT,
    TOTAL_DOES_NOT_FIT,
    STANDARD_INPUT,
    STANDARD_OUTPUT,
    UNKNOWN_OPTION,
    TRY_HELP,
};

// `message` in the user's interface language where durasum-cli has it, as
// the window chooses its texts (on Windows the system's choice of language
// for its own interface; elsewhere English), else in English.
const char *Message_Text(Message message);
