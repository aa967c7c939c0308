/*
 * Measures the process's limits by really using them: it opens descriptors and starts threads up
 * to a fixed number, gives them all back, and reports how far it got. Descriptors are tried first,
 * and threads only if those suffice, so one shortage is reported at a time.
 */
#include "ui_platform/qt/start_resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The file dialog open, the program has 9 threads and 17 descriptors, its
// standard streams included; these leave room beyond that.
constexpr int kThreads = 16;
constexpr int kDescriptors = 48;

std::string descriptorsProblem() {
    int opened[kDescriptors];
    int count = 0;
    int error = 0;
    for (; count < kDescriptors; ++count) {
        opened[count] = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (opened[count] < 0) {
            // Kept at once, since the close calls below may change errno.
            error = errno;
            break;
        }
    }
    for (int i = 0; i < count; ++i) close(opened[i]);
    if (count == kDescriptors) return {};
    return "too few file descriptors (ulimit -n): " + std::to_string(count) + " more could be opened, " +
           std::to_string(kDescriptors) + " are needed: " + std::strerror(error);
}

// The threads are all started before any ends, so that they are had at once.
std::string threadsProblem() {
    std::mutex lock;
    std::condition_variable released;
    bool over = false;
    // The calling thread counts as one of kThreads, so 15 are started; if only 10 start, the
    // message says 11.
    std::thread threads[kThreads - 1];
    int count = 0;
    std::string error;
    for (; count < kThreads - 1; ++count) {
        try {
            threads[count] = std::thread([&] {
                std::unique_lock<std::mutex> held(lock);
                released.wait(held, [&] { return over; });
            });
        } catch (const std::system_error &failure) {
            error = failure.code().message();
            break;
        }
    }
    {
        // Set under the lock, so that no thread can check `over`, miss the notification and then
        // wait for good.
        const std::lock_guard<std::mutex> held(lock);
        over = true;
    }
    released.notify_all();
    // The threads use this function's locals, so they must end before it returns.
    for (int i = 0; i < count; ++i) threads[i].join();
    if (count == kThreads - 1) return {};
    return "too few threads (ulimit -u): " + std::to_string(count + 1) + " could run at once, " +
           std::to_string(kThreads) + " are needed: " + error;
}

}  // namespace

std::string startResourcesProblem() {
    std::string problem = descriptorsProblem();
    return problem.empty() ? threadsProblem() : problem;
}
