/*
 * Builds text one line at a time, each from a single splitmix64 draw. The draw modulo 100 picks
 * the kind of line, and shifted copies of the same draw settle its indent, numbers, title or note,
 * and line end. The caller's state moves on by one step a line, so a later call with it carries
 * the sequence on.
 */
#include "corpus.h"

namespace {

const char *const kTitles[] = {" pilot",
                               " Chapter 12 - The long road",
                               "\tinterview, part two",
                               " (live)",
                               "",
                               " rehearsal",
                               " track 7",
                               " - recap"};
const char *const kNotes[] = {"Notes: recorded on 2024-05-01, mixed at 12:00 in studio B",
                              "Total so far 12:00:00, to be checked",
                              "# Season 3",
                              "Disc 2",
                              "03. Song of the open road (4:12)",
                              "TODO: ask about the missing reel",
                              "----------------------------------------"};

}  // namespace

std::uint64_t Next_Random(std::uint64_t *state) {
    // splitmix64: fast enough to make a gigabyte in a few seconds.
    std::uint64_t z = (*state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A value of 100 would come out as ":0", since '0' + 10 is the colon.
void Append_Two_Digits(std::string *out, unsigned v) {
    *out += static_cast<char>('0' + v / 10);
    *out += static_cast<char>('0' + v % 10);
}

void Append_Corpus(std::string *out, std::size_t size, std::uint64_t *state) {
    // The length is tested only between lines, so the last line is whole and may run past size.
    while (out->size() < size) {
        const std::uint64_t r = Next_Random(state);
        // Of 100 values, 45 give durations, 5 short forms, 30 notes, 10 blank lines and 10 notes
        // behind a dash.
        const unsigned kind = r % 100;
        if (kind < 45) {
            // A duration, perhaps indented, perhaps followed by a title.
            out->append((r >> 8) % 4 == 0 ? (r >> 10) % 5 : 0, (r >> 13) % 2 ? ' ' : '\t');
            const unsigned hours = (r >> 16) % 100;
            // Hours below ten get a leading zero about half the time: 7 comes out as 07 or 7.
            if (hours >= 10 || (r >> 24) % 2)
                Append_Two_Digits(out, hours);
            else
                *out += static_cast<char>('0' + hours);
            *out += ':';
            Append_Two_Digits(out, (r >> 32) % 60);
            *out += ':';
            Append_Two_Digits(out, (r >> 40) % 60);
            *out += kTitles[(r >> 48) % 8];
        } else if (kind < 50) {
            *out += (r >> 8) % 2 ? "1:2:3" : "9:05:0";  // short forms, passed over
        } else if (kind < 80) {
            *out += kNotes[(r >> 8) % 7];
        } else if (kind < 90) {
            out->append((r >> 8) % 3, ' ');  // a blank line
        } else {
            *out += "  - ";
            *out += kNotes[(r >> 8) % 7];
        }
        *out += (r >> 56) % 8 == 0 ? "\r\n" : "\n";
    }
}
