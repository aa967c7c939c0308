/*
 * Asks a window's client object for its name, value and description through MSAA and returns them
 * as UTF-8. Failures become text in the reading instead of stopping the test, so a failed
 * comparison shows the HRESULT.
 */
#include "msaa_reading.h"

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "durations/input/wide_text.h"

namespace {

std::string failureText(HRESULT failure) {
    char text[32];
    // E_FAIL, for example, gives "(failed: 0x80004005)", 20 characters, well within the buffer.
    std::snprintf(text, sizeof text, "(failed: 0x%08lx)", static_cast<unsigned long>(failure));
    return text;
}

std::string utf8Of(BSTR text) {
    std::string utf8;
    // SysStringLen gives 0 for a null BSTR, so a property without text reads as an empty string.
    return Utf8_Of(std::wstring_view(text, SysStringLen(text)), utf8) ? utf8 : "(not UTF-16)";
}

std::string readProperty(IAccessible *object,
                         HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *)) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT got = (object->*get)(self, &text);
    // S_FALSE is not a failure to FAILED, so it goes on with `text` still null.
    if (FAILED(got)) return failureText(got);
    const std::string read = utf8Of(text);
    SysFreeString(text);
    return read;
}

}  // namespace

ScreenReading msaaReading(HWND window) {
    IAccessible *object = nullptr;
    const HRESULT got = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                   reinterpret_cast<void **>(&object));
    // Without an object no property can be asked for, so all three carry the same failure.
    if (FAILED(got)) return {failureText(got), failureText(got), failureText(got)};
    ScreenReading reading{readProperty(object, &IAccessible::get_accName),
                          readProperty(object, &IAccessible::get_accValue),
                          readProperty(object, &IAccessible::get_accDescription)};
    object->Release();
    return reading;
}
