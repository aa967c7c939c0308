// Both Windows programs load DLLs from the system folder alone: not from the
// program's folder, nor from the current one, where a user could put a DLL of
// a system DLL's name. The search is restricted before any other code of the
// program runs, as the start-up's own code loads DLLs too: the stack
// protector's guard is drawn from the system's random numbers, whose
// providers are DLLs loaded on demand. Only what the loader resolves for the
// program's imports comes before, and those are DLLs that Windows takes from
// the system folder whatever the search.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

// 101, the first priority that the compiler leaves to programs (up to 100
// are its own): before every other constructor linked in, the stack
// protector's among them.
__attribute__((constructor(101))) void restrictDllSearch() {
    if (SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
    std::fputs("cannot keep the DLL search to the system folder\n", stderr);
    std::_Exit(1);
}

}  // namespace
