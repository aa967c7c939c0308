# Cross-building the 32-bit Windows programs with Debian's mingw-w64. The
# -posix compilers have the threads that std::mutex (and so GoogleTest) need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One file per program: the C and C++ run-times and winpthread linked in, so
# that the .exe needs only the DLLs every Windows has. Large address aware:
# on 64-bit Windows a 32-bit program may then use 4 GB of address space
# rather than 2. Nothing speaks against it: pointers pass through signed
# integers (intptr_t, LPARAM) only to be cast back whole, which holds above
# 2 GB too, and none is compared or counted with as a number.
#
# Each function with arrays or addresses of locals on its stack checks its
# stack's guard before it returns (the guard's run-time, libssp, is linked in
# by -static too). Terminal-server aware: a terminal server gives the
# program no compatibility shims of older programs'. No structured exception
# handler: this compiler's C++ exceptions unwind by their DWARF tables, and
# nothing in the programs installs a handler of its own, so the loader may
# refuse any that an overwritten stack would name. (This compiler makes no
# table of safe handlers, SafeSEH, nor the guard of indirect calls, CFG.)
set(CMAKE_C_FLAGS_INIT "-fstack-protector-strong")
set(CMAKE_CXX_FLAGS_INIT "-fstack-protector-strong")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--large-address-aware -Wl,--tsaware -Wl,--no-seh")

# Tests and test discovery run the programs under Wine, in the environment
# that scripts/wine_env.sh gives every Wine run.
find_program(DURASUM_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
