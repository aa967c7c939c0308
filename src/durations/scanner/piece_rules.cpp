#include "durations/scanner/piece_rules.h"

#include <cstring>

#include "durations/rules/hms_scan.h"
#include "durations/rules/piece_limit.h"
#include "durations/scanner/minutes_seconds.h"

namespace {

// The odd fields after plain hours, `read` by Add_Plain, then what is
// left; out of Add_Text_Other, whose plain shapes it would otherwise slow
// with the registers it needs.
[[gnu::noinline]] int add_odd_fields(char *text, char *end, PlainHours read, std::int64_t *sum) {
    int minutes = 0;
    int seconds = 0;
    const int fields =
        read.length > 0 ? Read_Minutes_Seconds(text + read.length + 1, &minutes, &seconds) : LINE_FIELDS_LEFT;
    if (fields == LINE_FIELDS_LEFT) {
        char *const newline =
            static_cast<char *>(std::memchr(text, '\n', static_cast<std::size_t>(end - text)));
        return Add_General(text, newline + 1, sum);
    }
    // Fewer fields add nothing: no branch on how many there were, which
    // varies from line to line among odd shapes. The value is computed in
    // unsigned arithmetic, as hours too large for it may be masked away.
    const std::uint64_t both = fields == 2;
    if ((both & static_cast<std::uint64_t>(read.hours > INT_MAX)) != 0) return PIECE_HOURS_TOO_LARGE;
    const std::uint64_t value = static_cast<std::uint64_t>(read.hours) * 3600 +
                                static_cast<std::uint64_t>(std::int64_t{minutes} * 60 + seconds);
    return Add_Value(static_cast<std::int64_t>(value & (0 - both)), sum);
}

}  // namespace

[[gnu::noinline]] int Add_General(char *text, char *end, std::int64_t *sum) {
    const char after = *end;
    *end = '\0';
    std::int64_t hours = 0;
    int minutes = 0;
    int seconds = 0;
    const int fields = Scan_HMS(text, &hours, &minutes, &seconds);
    *end = after;
    if (fields != 3) return TOTAL_OK;
    if (hours < INT_MIN || hours > INT_MAX) return PIECE_HOURS_TOO_LARGE;
    return Add_Value(hours * 3600 + minutes * 60 + seconds, sum);
}

int Add_Line_Pieces(char **line, char *line_end, std::int64_t *sum) {
    char *p = *line;
    for (; line_end - p > LINE_PIECE_MAX; p += LINE_PIECE_MAX) {
        const int status = Add_Piece(p, p + LINE_PIECE_MAX, sum);
        if (status != TOTAL_OK) {
            *line = p;
            return status;
        }
    }
    const int status = Add_Piece(p, line_end, sum);
    *line = status == TOTAL_OK ? line_end : p;
    return status;
}

// Out of the loops that judge texts, which it would otherwise slow.
[[gnu::noinline]] int Add_Text_Other(char *text, char *end, std::int64_t *sum) {
    PlainHours read{};
    const int plain = Add_Plain(text, end - text, sum, &read);
    return plain != PIECE_NOT_PLAIN ? plain : add_odd_fields(text, end, read, sum);
}
