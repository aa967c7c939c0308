#include "shapes.h"

#include <algorithm>
#include <cstring>

#include "corpus.h"

namespace {

// "H:MM:SS" or "HH:MM:SS" with hours below `hours_below`.
void duration(std::string *out, std::uint64_t r, unsigned hours_below) {
    const unsigned hours = static_cast<unsigned>(r % hours_below);
    if (hours >= 10) {
        Append_Two_Digits(out, hours);
    } else {
        *out += static_cast<char>('0' + hours);
    }
    *out += ':';
    Append_Two_Digits(out, (r >> 8) % 60);
    *out += ':';
    Append_Two_Digits(out, (r >> 16) % 60);
}

// A duration log as people keep it: short lines, most of them durations
// behind up to three blanks or a tab, a third of those with a short note,
// one line in ten ended by CR LF, a few headings and blank lines.
void dense(std::string *out, std::size_t size, std::uint64_t *state) {
    static const char *const kNotes[] = {" intro", " take 2", " b-roll", " (cut)", " interview", " outro"};
    static const char *const kHeadings[] = {"# Day 14", "Tape 3", "Session B:", "-- reel 2 --"};
    static const char *const kIndents[] = {"", "", " ", "  ", "   ", "\t"};
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        const unsigned kind = r % 100;
        if (kind < 70) {
            *out += kIndents[(r >> 32) % 6];
            duration(out, r >> 8, 24);
            if ((r >> 40) % 3 == 0) *out += kNotes[(r >> 44) % 6];
        } else if (kind < 85) {
            *out += kHeadings[(r >> 32) % 4];
        }  // else a blank line
        *out += (r >> 56) % 10 == 0 ? "\r\n" : "\n";
    }
}

// Nothing but durations, one a line, a third of them with two-digit hours.
void durations_only(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        duration(out, r >> 8, r % 3 == 0 ? 100 : 10);
        *out += '\n';
    }
}

const char kWords[] =
    "the take was cut short when the light went and we moved the whole crew into the barn where "
    "the sound was better than anyone expected so the second half of the interview runs long ";

// Text from the words above, `length` bytes, starting where `r` says.
void prose_text(std::string *out, std::uint64_t r, std::size_t length) {
    constexpr std::size_t kWordsLength = sizeof kWords - 1;
    std::size_t at = r % kWordsLength;
    for (std::size_t n = 0; n < length;) {
        const std::size_t take = std::min(length - n, kWordsLength - at);
        out->append(kWords + at, take);
        n += take;
        at = 0;
    }
}

// Prose in lines of 40 to 100 bytes, with a duration line every few hundred
// bytes.
void prose(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        if (r % 5 == 0) {
            *out += "  ";
            duration(out, r >> 8, 10);
            *out += " chapter";
        } else {
            prose_text(out, r >> 8, 40 + (r >> 32) % 61);
        }
        *out += '\n';
    }
}

void repeat_line(std::string *out, std::size_t size, const char *line) {
    const std::size_t length = std::strlen(line);
    while (out->size() < size) out->append(line, length);
}

void newlines(std::string *out, std::size_t size, std::uint64_t *) { repeat_line(out, size, "\n"); }
void letters(std::string *out, std::size_t size, std::uint64_t *) { repeat_line(out, size, "a\n"); }

// Notes of 1,000 bytes, each after a duration.
void notes(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        duration(out, r >> 8, 10);
        *out += '\n';
        prose_text(out, r >> 32, 1000);
        *out += '\n';
    }
}

// Lines of two to four pieces and a short tail, each piece beginning with a
// duration: every piece is judged as a line of its own.
void long_lines(std::string *out, std::size_t size, std::uint64_t *state) {
    constexpr std::size_t kPiece = 1022;
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        const int pieces = 2 + static_cast<int>(r % 3);
        for (int i = 0; i < pieces; ++i) {
            const std::size_t start = out->size();
            duration(out, r >> (8 + 4 * i), 10);
            prose_text(out, r >> 32, kPiece - (out->size() - start));
        }
        prose_text(out, r >> 40, 1 + (r >> 48) % 200);
        *out += '\n';
    }
}

// Lines that pass the seven-character check but are not the usual shape.
void seven_digits(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        for (int i = 0; i < 7; ++i) *out += static_cast<char>('0' + (r >> (4 * i)) % 10);
        *out += '\n';
    }
}

// Hours of six to ten digits; the longest have leading zeros, so that the
// sum of a large file still fits.
void long_hours(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        const int digits = 6 + static_cast<int>(r % 5);
        for (int i = 0; i < digits; ++i) {
            const bool zero = (i == 0 && digits > 8) || (i == 1 && digits > 9);
            *out += zero ? '0' : static_cast<char>('0' + (r >> (3 + 4 * i)) % 10);
        }
        *out += ':';
        Append_Two_Digits(out, (r >> 48) % 60);
        *out += ':';
        Append_Two_Digits(out, (r >> 54) % 60);
        *out += '\n';
    }
}

// Signs, blanks and doubled or missing separators inside the fields, after
// seven digits or colons.
void odd_fields(std::string *out, std::size_t size, std::uint64_t *state) {
    static const char *const kLines[] = {"123:45:-6\n", "1234:5: 6\n", "12:3456:7\n",
                                         "12:34::56\n", "100:00:+5\n", "12:34:5 6\n"};
    while (out->size() < size) *out += kLines[Next_Random(state) % 6];
}

// Seven-digit hours, then two blanks before the minutes: "1234567:  5:6".
void blank_fields(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        for (int i = 0; i < 7; ++i) *out += static_cast<char>('0' + (r >> (4 * i)) % 10);
        out->append(1, ':').append(2, ' ');
        *out += static_cast<char>('0' + (r >> 32) % 10);
        *out += ':';
        *out += static_cast<char>('0' + (r >> 40) % 10);
        *out += '\n';
    }
}

// Hours of sixteen digits, nearly all leading zeros: "0000000000000042:2:3".
void zero_hours(std::string *out, std::size_t size, std::uint64_t *state) {
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        out->append(14, '0');
        Append_Two_Digits(out, r % 100);
        *out += ':';
        *out += static_cast<char>('0' + (r >> 8) % 10);
        *out += ':';
        *out += static_cast<char>('0' + (r >> 16) % 10);
        *out += '\n';
    }
}

}  // namespace

const Shape SHAPES[] = {
    {"dense", "dense duration log", dense, false},
    {"mixed", "mixed notes and durations", Append_Corpus, false},
    {"prose", "prose, a duration every few hundred bytes", prose, false},
    {"newlines", "empty lines", newlines, false},
    {"letters", "lines of one letter", letters, false},
    {"notes", "1,000-byte notes after durations", notes, false},
    {"long-lines", "lines of 2-4 pieces, a duration at each piece start", long_lines, false},
    {"dense-utf16", "dense duration log as UTF-16 LE", dense, true},
    {"durations", "durations only, H:MM:SS and HH:MM:SS", durations_only, false},
    {"seven-digits", "seven digits, no colon", seven_digits, false},
    {"long-hours", "hours of 6 to 10 digits", long_hours, false},
    {"odd-fields", "signs, blanks and odd separators in fields", odd_fields, false},
    {"blank-fields", "seven-digit hours, two blanks before a field", blank_fields, false},
    {"zero-hours", "hours of 16 digits, nearly all leading zeros", zero_hours, false},
    {nullptr, nullptr, nullptr, false},
};

const Shape *Find_Shape(const char *name) {
    for (const Shape *s = SHAPES; s->name != nullptr; ++s) {
        if (std::strcmp(s->name, name) == 0) return s;
    }
    return nullptr;
}
