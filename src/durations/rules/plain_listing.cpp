#include "durations/rules/plain_listing.h"

#include <cstring>

#include "durations/file_total.h"
#include "durations/rules/text_class.h"

namespace {

// The digits and colons at the start of a trimmed text.
int start_length(const char *text) {
    int n = 0;
    while (is_digit(text[n]) || text[n] == ':') ++n;
    return n;
}

// A text that fails the seven-character check is listed when it starts with
// digits and colons that hold both, as 1:2:3 or 12:30 do.
bool looks_like_duration(const char *start, int length) {
    const void *colon = std::memchr(start, ':', static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        if (is_digit(start[i])) return colon != nullptr;
    }
    return false;
}

int judge(LineListing *listing) {
    listing->piece[listing->held] = '\0';
    listing->held = 0;
    ListedPiece listed{listing->line, LISTED_COUNTED, {}, listing->sum, listing->piece, 0};
    const int status = Read_Duration_Line(listing->piece, &listed.duration);
    listed.start_length = start_length(listing->piece);
    if (status == LINE_TOO_LARGE) {
        listing->too_large = LISTING_HOURS_TOO_LARGE;
        return TOTAL_TOO_LARGE;
    }
    if (status == LINE_COUNTED) {
        if (__builtin_add_overflow(listing->sum, listed.duration.value, &listing->sum)) {
            listing->too_large = LISTING_SUM_TOO_LARGE;
            return TOTAL_TOO_LARGE;
        }
        listed.total = listing->sum;
    } else if (status == LINE_FEW_FIELDS) {
        listed.kind = LISTED_FEW_FIELDS;
    } else if (looks_like_duration(listed.start, listed.start_length)) {
        listed.kind = LISTED_SHORT;
    } else {
        return TOTAL_OK;
    }
    listing->report(listing->context, &listed);
    return TOTAL_OK;
}

// Gathers pieces as a read of at most LINE_PIECE_MAX bytes up to a line
// feed would: a piece ends after its line feed or once it is full.
int take(void *state, char *begin, char *end) {
    auto *listing = static_cast<LineListing *>(state);
    while (begin < end) {
        const std::size_t room = static_cast<std::size_t>(LINE_PIECE_MAX - listing->held);
        const std::size_t have = static_cast<std::size_t>(end - begin);
        const std::size_t look = have < room ? have : room;
        const char *newline = static_cast<const char *>(std::memchr(begin, '\n', look));
        const std::size_t n = newline != nullptr ? static_cast<std::size_t>(newline - begin) + 1 : look;
        std::memcpy(listing->piece + listing->held, begin, n);
        listing->held += static_cast<int>(n);
        begin += n;
        if (newline == nullptr && listing->held < LINE_PIECE_MAX) break;
        const int status = judge(listing);
        if (status != TOTAL_OK) return status;
        if (newline != nullptr) ++listing->line;
    }
    return TOTAL_OK;
}

int finish(void *state) {
    auto *listing = static_cast<LineListing *>(state);
    return listing->held > 0 ? judge(listing) : TOTAL_OK;
}

}  // namespace

void Start_Listing(LineListing *listing, std::int64_t sum, ListPiece report, void *context) {
    listing->report = report;
    listing->context = context;
    listing->line = 1;
    listing->sum = sum;
    listing->too_large = 0;
    listing->held = 0;
}

TextSink Listing_Sink(LineListing *listing) { return TextSink{take, finish, listing}; }
