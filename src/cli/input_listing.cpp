#include "cli/input_listing.h"

#include <cinttypes>
#include <cstdio>

#include "cli/console_text.h"
#include "cli/input_name.h"
#include "cli/input_open.h"
#include "cli/message_text.h"
#include "cli/total_text.h"
#include "cli/usage_text.h"
#include "durations/file_total.h"
#include "durations/rules/plain_listing.h"

namespace {

LineListing listing;

struct Printing {
    const char *shown;
    bool seconds;
};

const char *reason_skipped(int kind) {
    // Any kind but LISTED_SHORT gets the second text, so a new kind of skipped piece needs a case
    // here.
    return kind == LISTED_SHORT ? "fewer than seven digits and colons" : "not three fields";
}

void print_piece(void *context, const ListedPiece *piece) {
    const auto *printing = static_cast<const Printing *>(context);
    Print_Text(stdout, "%s:%" PRId64 ": ", printing->shown, piece->line);
    if (piece->kind != LISTED_COUNTED) {
        // The text is printed by its length, so it needs no terminator.
        Print_Text(stdout, "%.*s skipped: %s\n", piece->start_length, piece->start,
                   reason_skipped(piece->kind));
        return;
    }
    char total[HMS_TEXT_SIZE];
    Format_Total(piece->total, printing->seconds, total);
    const LineDuration &d = piece->duration;
    Print_Text(stdout, "%" PRId64 ":%02d:%02d counted, total %s\n", d.hours, d.minutes, d.seconds, total);
}

int list_fd(int fd, void *sink) { return Read_Duration_Fd(fd, *static_cast<const TextSink *>(sink)); }

}  // namespace

bool List_Inputs(int count, const char *const *names, bool seconds, std::int64_t *total) {
    std::int64_t sum = 0;
    bool reported = false;
    for (int i = 0; i < count; ++i) {
        Printing printing{Shown_Name(names[i]), seconds};
        Start_Listing(&listing, sum, print_piece, &printing);
        TextSink sink = Listing_Sink(&listing);
        const int status = Read_Input(names[i], list_fd, &sink);
        if (status == TOTAL_OPEN_FAILED || status == TOTAL_READ_FAILED) {
            reported = true;
        } else if (status == TOTAL_TOO_LARGE) {
            // Lines already listed stay on standard output, so the message
            // goes after them in time.
            std::fflush(stdout);
            Print_Text(
                stderr, "%s: %s:%" PRId64 ": %s\n", PROGRAM_NAME, printing.shown, listing.line,
                Message_Text(listing.too_large == LISTING_HOURS_TOO_LARGE ? Message::HOURS_DO_NOT_FIT
                                                                          : Message::TOTAL_DOES_NOT_FIT));
            return false;
        } else {
            sum = listing.sum;
        }
    }
    if (!reported) *total = sum;
    return !reported;
}
