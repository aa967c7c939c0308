// A process that can start no thread, for as long as the test wants: its
// address space is held to what it uses, with too little room left for a
// new thread's stack. Only POSIX systems limit a process so.
#pragma once

#ifndef _WIN32
#include <sys/resource.h>

class NoNewThreads {
  public:
    NoNewThreads();   // fails the running test when no thread can still start
    ~NoNewThreads();  // gives the process its room back
    NoNewThreads(const NoNewThreads &) = delete;
    NoNewThreads &operator=(const NoNewThreads &) = delete;

  private:
    rlimit saved_{};
};
#endif
