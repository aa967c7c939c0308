#pragma once

// What the fields' accessible objects take from oleacc, Windows' library
// for screen readers. It is not among the DLLs that Windows always takes
// from the system folder (its known DLLs), so a program that imported it
// would load an oleacc.dll put beside it; it is loaded from the system
// folder alone, when a screen reader first asks for a field. Where it
// cannot be, a field is read as the system reads any edit control, without
// its cue.
#include <windows.h>
#include <oleacc.h>

// CreateStdAccessibleObject for the client area of `window`.
HRESULT createStandardAccessible(HWND window, REFIID iid, void **object);
// LresultFromObject; 0 (the system's own object, then) without oleacc.
LRESULT lresultOfAccessible(REFIID iid, WPARAM wParam, IUnknown *object);
// IAccessible's type information, from the system folder's oleacc.dll by
// its full path, and never registered: a bare name would be looked for in
// the current folder too, and would have the type library registered for
// the whole system.
HRESULT loadAccessibleTypes(ITypeLib **library);
