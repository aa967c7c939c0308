#include <gtest/gtest.h>
#include <pthread.h>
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

void *nothing(void *) { return nullptr; }

void holdAddressSpace(const rlimit &saved) {
    rlimit held = saved;
    held.rlim_cur = addressSpaceInUse() + kRoom;
    ASSERT_TRUE(saved.rlim_max == RLIM_INFINITY || held.rlim_cur <= saved.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &held), 0);
    pthread_t thread;
    if (pthread_create(&thread, nullptr, nothing, nullptr) == 0) {
        pthread_join(thread, nullptr);
        ADD_FAILURE() << "a thread still started";
    }
}

}  // namespace

NoNewThreads::NoNewThreads() {
    EXPECT_EQ(getrlimit(RLIMIT_AS, &saved_), 0);
    holdAddressSpace(saved_);
}

NoNewThreads::~NoNewThreads() { setrlimit(RLIMIT_AS, &saved_); }
