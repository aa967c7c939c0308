#!/usr/bin/python3
"""A file system whose reads are slow, fail or never answer, as a share's
may: mounted at MOUNTPOINT for the tests and benchmarks of the window.

  slow/MS/NAME     3 blocks of 128 KiB: "1:00:00", then "0:00:01" lines,
                   14:39:11 in all; each read answers after MS milliseconds
  failing/MS/NAME  its first 100 bytes ("0:10:00" lines) answer after MS
                   milliseconds; the next read fails (EIO) after MS more
  stalled/NAME     1 MiB whose reads are held, unanswered, until
                   release/NAME is read (they then fail with EIO), or
                   --longest-hold seconds have passed
  release/NAME     reading it answers what stalled/NAME holds
  held/NAME        how many reads of stalled/NAME it holds now, a number
                   and a line feed: a test can tell that something happened
                   while a read was held, not merely soon

Any NAME will do: each test takes its own. Every file is read past the page
cache, so each read reaches this program. It serves until it is stopped
(SIGTERM, SIGINT) or --lifetime seconds have passed, then unmounts.
"""
import argparse
import errno
import os
import signal
import stat
import sys
import threading
import time

sys.path.insert(0, "/usr/lib/python3/dist-packages")
from fusepy import FUSE, FuseOSError, Operations  # noqa: E402

BLOCK = 128 * 1024
SLOW_SIZE = 3 * BLOCK
STALLED_SIZE = 1024 * 1024
FAILING_GOOD = 100


SLOW = b"1:00:00\n" + b"0:00:01\n" * (SLOW_SIZE // 8 - 1)
FAILING = (b"0:10:00\n" * 12).ljust(FAILING_GOOD, b"\n")


class Share(Operations):
    def __init__(self, longest_hold):
        self.longest_hold = longest_hold
        self.released = {}  # NAME -> threading.Event
        self.holding = {}  # NAME -> reads of stalled/NAME held now
        self.guard = threading.Lock()

    def held_text(self, name):
        with self.guard:
            return b"%d\n" % self.holding.get(name, 0)

    def hold(self, name, change):
        with self.guard:
            self.holding[name] = self.holding.get(name, 0) + change

    def release_of(self, name):
        with self.guard:
            return self.released.setdefault(name, threading.Event())

    @staticmethod
    def parts(path):
        return [p for p in path.split("/") if p]

    def file_size(self, parts):
        kind = parts[0] if parts else ""
        if kind == "slow" and len(parts) == 3 and parts[1].isdigit():
            return len(SLOW)
        if kind == "failing" and len(parts) == 3 and parts[1].isdigit():
            return STALLED_SIZE
        if kind == "stalled" and len(parts) == 2:
            return STALLED_SIZE
        if kind == "release" and len(parts) == 2:
            return 1
        if kind == "held" and len(parts) == 2:
            return 16
        return None

    def getattr(self, path, fh=None):
        parts = self.parts(path)
        now = time.time()
        size = self.file_size(parts)
        if size is not None:
            return dict(st_mode=stat.S_IFREG | 0o444, st_nlink=1, st_size=size,
                        st_mtime=now, st_atime=now, st_ctime=now)
        directory = (len(parts) == 0 or
                     (len(parts) == 1 and parts[0] in ("slow", "failing", "stalled", "release", "held")) or
                     (len(parts) == 2 and parts[0] in ("slow", "failing") and parts[1].isdigit()))
        if directory:
            return dict(st_mode=stat.S_IFDIR | 0o555, st_nlink=2, st_mtime=now, st_atime=now,
                        st_ctime=now)
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        if not self.parts(path):
            return [".", "..", "slow", "failing", "stalled", "release", "held"]
        return [".", ".."]

    def open(self, path, flags):
        if self.file_size(self.parts(path)) is None:
            raise FuseOSError(errno.ENOENT)
        return 0

    def read(self, path, size, offset, fh):
        parts = self.parts(path)
        kind = parts[0]
        if kind == "release":
            self.release_of(parts[1]).set()
            return b"\n"[offset:offset + size]
        if kind == "held":
            return self.held_text(parts[1])[offset:offset + size]
        if kind == "stalled":
            self.hold(parts[1], 1)
            try:
                self.release_of(parts[1]).wait(self.longest_hold)
            finally:
                self.hold(parts[1], -1)
            raise FuseOSError(errno.EIO)
        time.sleep(int(parts[1]) / 1000)
        if kind == "slow":
            return SLOW[offset:offset + size]
        if offset >= FAILING_GOOD:
            raise FuseOSError(errno.EIO)
        return FAILING[offset:min(offset + size, FAILING_GOOD)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mountpoint")
    parser.add_argument("--lifetime", type=float, default=3600)
    parser.add_argument("--longest-hold", type=float, default=120)
    args = parser.parse_args()
    # libfuse ends its loop on SIGTERM or SIGINT, and unmounts on its way out.
    lifetime = threading.Timer(args.lifetime, os.kill, (os.getpid(), signal.SIGTERM))
    lifetime.daemon = True
    lifetime.start()
    FUSE(Share(args.longest_hold), args.mountpoint, foreground=True, direct_io=True)
    # Reads still held are not waited for.
    os._exit(0)


if __name__ == "__main__":
    main()
