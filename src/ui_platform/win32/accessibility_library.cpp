/*
 * Binds two oleacc functions at run time and forwards calls to them. The first call to either
 * wrapper loads the library, and later calls reuse that outcome, a failure included. The type
 * library takes its own path and does not depend on those bindings.
 */
#include "ui_platform/win32/accessibility_library.h"

#include <string>

namespace {

struct Oleacc {
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) lresult = nullptr;
    HRESULT failure = S_OK;
};

// GetProcAddress gives every function one type; the cast to the function's
// own type goes through the generic function pointer, as the compiler asks.
template <typename Function>
Function function(HMODULE library, const char *name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

Oleacc loaded() {
    Oleacc oleacc;
    // The handle is never freed, since the function pointers are valid only while the library
    // stays loaded.
    const HMODULE library = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library != nullptr) {
        oleacc.createStandard =
            function<decltype(&CreateStdAccessibleObject)>(library, "CreateStdAccessibleObject");
        oleacc.lresult = function<decltype(&LresultFromObject)>(library, "LresultFromObject");
    }
    // Both functions or neither: one missing clears the other too, so callers need test only the
    // one they use.
    if (oleacc.createStandard == nullptr || oleacc.lresult == nullptr) {
        const DWORD error = GetLastError();
        // HRESULT_FROM_WIN32(0) is S_OK, which would report success with no object, hence E_FAIL.
        oleacc.failure = error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
        oleacc.createStandard = nullptr;
        oleacc.lresult = nullptr;
    }
    return oleacc;
}

// Loaded once, by whichever thread asks first, and kept for the process.
const Oleacc &oleacc() {
    static const Oleacc library = loaded();
    return library;
}

}  // namespace

HRESULT createStandardAccessible(HWND window, REFIID iid, void **object) {
    *object = nullptr;
    if (oleacc().createStandard == nullptr) return oleacc().failure;
    return oleacc().createStandard(window, OBJID_CLIENT, iid, object);
}

LRESULT lresultOfAccessible(REFIID iid, WPARAM wParam, IUnknown *object) {
    return oleacc().lresult == nullptr ? 0 : oleacc().lresult(iid, wParam, object);
}

HRESULT loadAccessibleTypes(ITypeLib **library) {
    *library = nullptr;
    const UINT room = GetSystemDirectoryW(nullptr, 0);  // with its terminating null
    if (room == 0) return E_FAIL;
    std::wstring path(room, L'\0');
    const UINT length = GetSystemDirectoryW(path.data(), room);
    // Success gives the length without the null: for C:\Windows\system32, room is 20 and length
    // 19. A result of room or more means the path did not fit.
    if (length == 0 || length >= room) return E_FAIL;
    path.resize(length);
    path += L"\\oleacc.dll";
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, library);
}
