#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "no_new_threads.h"

namespace {

// Room for the small allocations a Calculate makes, a few times over, and
// for none of the megabytes a thread's stack takes.
constexpr rlim_t kRoom = 4 * 1024 * 1024;

rlim_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Holds its stack until the pipe's write end closes.
void *waitForTheEnd(void *readEnd) {
    char byte = 0;
    while (read(*static_cast<const int *>(readEnd), &byte, 1) > 0) {
    }
    return nullptr;
}

}  // namespace

NoNewThreads::NoNewThreads() {
    EXPECT_EQ(pipe(ends_), 0);
    EXPECT_EQ(getrlimit(RLIMIT_AS, &saved_), 0);
    rlimit held = saved_;
    held.rlim_cur = addressSpaceInUse() + kRoom;
    EXPECT_TRUE(saved_.rlim_max == RLIM_INFINITY || held.rlim_cur <= saved_.rlim_max);
    EXPECT_EQ(setrlimit(RLIMIT_AS, &held), 0);
    while (takerCount_ < kMostTakers &&
           pthread_create(&takers_[takerCount_], nullptr, waitForTheEnd, &ends_[0]) == 0) {
        ++takerCount_;
    }
    EXPECT_LT(takerCount_, kMostTakers) << "threads still start";
}

NoNewThreads::~NoNewThreads() {
    setrlimit(RLIMIT_AS, &saved_);
    close(ends_[1]);
    for (int i = 0; i < takerCount_; ++i) pthread_join(takers_[i], nullptr);
    close(ends_[0]);
}
