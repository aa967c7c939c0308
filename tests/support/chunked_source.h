// Bytes in memory handed out as a ByteSource in chunks of chosen lengths,
// so that blocks end wherever a test wants them to.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "durations/input/stream_total.h"

class ChunkedSource {
  public:
    // The bytes are cut into chunks of the lengths in `lengths`, taken in
    // turn (0: the rest); no read crosses from one chunk into the next. Once
    // `fail_after` bytes have been given, reading fails with EIO.
    explicit ChunkedSource(std::string_view bytes, std::vector<std::size_t> lengths = {},
                           std::size_t fail_after = static_cast<std::size_t>(-1))
        : bytes_(bytes), lengths_(std::move(lengths)), fail_after_(fail_after) {}

    ByteSource source() { return ByteSource{read, this}; }

  private:
    static long read(void *context, char *into, std::size_t room) {
        auto *self = static_cast<ChunkedSource *>(context);
        if (self->at_ >= self->fail_after_) {
            errno = EIO;
            return -1;
        }
        const std::size_t left = self->bytes_.size() - self->at_;
        if (self->chunk_left_ == 0) {
            const std::size_t length =
                self->lengths_.empty() ? 0 : self->lengths_[self->next_++ % self->lengths_.size()];
            self->chunk_left_ = length == 0 ? left : length;
        }
        const std::size_t n = std::min({room, left, self->chunk_left_, self->fail_after_ - self->at_});
        std::memcpy(into, self->bytes_.data() + self->at_, n);
        self->at_ += n;
        self->chunk_left_ -= std::min(n, self->chunk_left_);
        return static_cast<long>(n);
    }

    std::string_view bytes_;
    std::vector<std::size_t> lengths_;
    std::size_t fail_after_;
    std::size_t at_ = 0;
    std::size_t chunk_left_ = 0;
    std::size_t next_ = 0;
};
