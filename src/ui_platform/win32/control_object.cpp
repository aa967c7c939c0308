// A control's accessible object is the system's own, wrapped: every request
// goes to the system's object, but for a field's own description, which is
// its cue banner while it has one, IDispatch, which reaches the wrapper's
// methods, and the actions, which the hold governs as it does clicks and
// keys. A screen reader's call is no input message that the hold could
// take: the system's object would press a button, move the focus or set a
// field's text (WM_SETTEXT, which a read-only field takes too) while busy.
// Annotating the system's object instead (IAccPropServices::SetHwndPropStr)
// would need no object of ours, but Wine does not implement it.
#include "ui_platform/win32/control_object.h"

#include <commctrl.h>

#include "ui_platform/win32/accessibility_library.h"
#include "ui_platform/win32/cue_description.h"
#include "ui_platform/win32/held_input.h"

namespace {

class HeldControlObject final : public IAccessible {
  public:
    // Takes over the caller's reference to `standard`; starts with one
    // reference of its own, the caller's.
    HeldControlObject(HWND control, IAccessible *standard) : control_(control), standard_(standard) {}
    HeldControlObject(const HeldControlObject &) = delete;
    HeldControlObject &operator=(const HeldControlObject &) = delete;

    // Only the interfaces this object is: another, answered by the system's
    // object, would have another identity (IUnknown) than this.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override {
        if (object == nullptr) return E_POINTER;
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) &&
            !IsEqualIID(iid, IID_IAccessible)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    // Clients on other threads may hold it: COM's proxies release their
    // references from wherever they are released.
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch calls this object's own methods, by IAccessible's type
    // information: the system's object would call its own, and give its own
    // description (Wine's answers no IDispatch call at all).
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        if (count == nullptr) return E_POINTER;
        *count = typeInfo() == nullptr ? 0 : 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo **info) override {
        if (info == nullptr) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        if (typeInfo() == nullptr) return E_NOTIMPL;
        *info = typeInfo_;
        typeInfo_->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID,
                                            DISPID *ids) override {
        if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        if (typeInfo() == nullptr) return E_NOTIMPL;
        return DispGetIDsOfNames(typeInfo_, names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *wrongArgument) override {
        if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        if (typeInfo() == nullptr) return E_NOTIMPL;
        return DispInvoke(static_cast<IAccessible *>(this), typeInfo_, member, flags, parameters, result,
                          exception, wrongArgument);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        return standard_->get_accValue(child, value);
    }
    // A field that is gone has no cue, and the system's object answers for
    // it as it does for any window that is gone.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override {
        if (description == nullptr) return E_POINTER;
        const std::wstring cue = isSelf(child) ? cueOf(control_) : L"";
        if (cue.empty()) return standard_->get_accDescription(child, description);
        *description = SysAllocStringLen(cue.data(), static_cast<UINT>(cue.size()));
        return *description == nullptr ? E_OUTOFMEMORY : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    // Nor has it a selection: a control is given the focus as the system's
    // own objects give it.
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
        if (inputHeld()) return E_ACCESSDENIED;
        if (!isSelf(child) || how != SELFLAG_TAKEFOCUS) return standard_->accSelect(how, child);
        SetFocus(control_);
        return GetFocus() == control_ ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT from, VARIANT *to) override {
        return standard_->accNavigate(direction, from, to);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *child) override {
        return standard_->accHitTest(x, y, child);
    }
    // Wine's object has no default action: a button's is its click, posted
    // so that the screen reader's call returns before the program acts.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (inputHeld()) return E_ACCESSDENIED;
        if (isSelf(child) && isButton()) return PostMessageW(control_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        if (inputHeld() || (!isButton() && (GetWindowLongW(control_, GWL_STYLE) & ES_READONLY) != 0))
            return E_ACCESSDENIED;
        return standard_->put_accValue(child, value);
    }

  private:
    static bool isSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    bool isButton() const {
        wchar_t name[16] = L"";
        return GetClassNameW(control_, name, 16) != 0 && lstrcmpiW(name, L"BUTTON") == 0;
    }

    ~HeldControlObject() {
        if (typeInfo_ != nullptr) typeInfo_->Release();
        standard_->Release();
    }

    // Loaded at the first IDispatch call, from oleacc's own type library;
    // null when it cannot be.
    ITypeInfo *typeInfo() {
        if (typeInfo_ != nullptr) return typeInfo_;
        ITypeLib *library = nullptr;
        if (FAILED(loadAccessibleTypes(&library))) return nullptr;
        if (FAILED(library->GetTypeInfoOfGuid(IID_IAccessible, &typeInfo_))) typeInfo_ = nullptr;
        library->Release();
        return typeInfo_;
    }

    HWND control_;
    IAccessible *standard_;
    ITypeInfo *typeInfo_ = nullptr;
    LONG references_ = 1;
};

constexpr UINT_PTR kDescribedById = 1;

// The request's object id is a LONG in the low half of lParam.
bool asksForTheClient(LPARAM lParam) { return static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT; }

// Each request gets an object of its own, which lives as long as its
// client holds it: LresultFromObject keeps a reference of its own until the
// client has taken the object.
LRESULT answerForTheClient(HWND control, WPARAM wParam) {
    IAccessible *standard = nullptr;
    if (FAILED(createStandardAccessible(control, IID_IAccessible, reinterpret_cast<void **>(&standard)))) {
        return 0;
    }
    auto *described = new HeldControlObject(control, standard);
    const LRESULT answer = lresultOfAccessible(IID_IAccessible, wParam, described);
    described->Release();
    return answer;
}

LRESULT CALLBACK describedControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    if (message == WM_GETOBJECT && asksForTheClient(lParam)) return answerForTheClient(control, wParam);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, describedControl, kDescribedById);
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

bool answerScreenReaders(HWND control) {
    return SetWindowSubclass(control, describedControl, kDescribedById, 0) != FALSE;
}
