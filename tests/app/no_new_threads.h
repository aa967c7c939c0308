// A process that can start no thread, for as long as the test wants: its
// address space is held to what it uses, with too little room left for a
// new thread's stack, and the stacks that the C library keeps from ended
// threads, which need no new room, are taken by threads that wait for the
// hold to end. Only POSIX systems limit a process so.
#pragma once

#ifndef _WIN32
#include <pthread.h>
#include <sys/resource.h>

class NoNewThreads {
  public:
    NoNewThreads();   // fails the running test when a thread can still start
    ~NoNewThreads();  // gives the process its room back and ends the takers
    NoNewThreads(const NoNewThreads &) = delete;
    NoNewThreads &operator=(const NoNewThreads &) = delete;

  private:
    static constexpr int kMostTakers = 64;
    rlimit saved_{};
    int ends_[2] = {-1, -1};  // the takers wait for the write end to close
    pthread_t takers_[kMostTakers] = {};
    int takerCount_ = 0;
};
#endif
