// What a screen reader gets from a panel's text field on Windows: the
// system's own accessible object for an edit control, through its methods and
// through IDispatch, and a notice each time the field's description (its
// placeholder) changes.
#include <windows.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <utility>
#include <vector>

#include "recorder_window.h"
#include "ui_platform/ui_platform.h"
#include "ui_platform/win32/accessibility_library.h"
#include "window_messages.h"

namespace {

struct Notice {
    HWND window;
    LONG object;
    LONG child;
    bool operator==(const Notice &) const = default;
};

std::vector<Notice> heard;

void CALLBACK hear(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    heard.push_back({window, object, child});
}

// The notices of description changes raised in this process, as a screen
// reader hears them.
class DescriptionChanges {
  public:
    DescriptionChanges()
        : hook_(SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, hear,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
        heard.clear();
    }
    ~DescriptionChanges() { UnhookWinEvent(hook_); }
    DescriptionChanges(const DescriptionChanges &) = delete;
    DescriptionChanges &operator=(const DescriptionChanges &) = delete;

    bool isHooked() const { return hook_ != nullptr; }
    // What was heard since the last time.
    std::vector<Notice> taken() {
        settle();
        return std::exchange(heard, {});
    }

  private:
    HWINEVENTHOOK hook_;
};

TEST(ScreenReader, HearsEachChangeOfADescriptionAndNoOther) {
    const RecorderWindow panel;
    DescriptionChanges changes;
    ASSERT_TRUE(changes.isHooked());
    const Notice field{panel.control(kShownText), OBJID_CLIENT, CHILDID_SELF};
    const struct {
        const char *placeholder;
        std::vector<Notice> heard;
    } steps[] = {
        {"Cannot read: no such file", {field}},
        {"Cannot read: no such file", {}},
        {"Cannot read: it is a folder", {field}},
        {"", {field}},
        {"", {}},
    };
    for (const auto &step : steps) {
        ASSERT_EQ(SetCtrlAttribute(panel.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, step.placeholder), 0);
        EXPECT_EQ(changes.taken(), step.heard) << "placeholder '" << step.placeholder << "'";
    }
}

// Everything but the description is the system's object's: an editable
// text, read-only for the shown field, the focus where the system has it.
TEST(ScreenReader, GetsTheSystemsEditObjectWithItsRoleAndState) {
    const RecorderWindow panel;
    ASSERT_EQ(SetCtrlAttribute(panel.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, "why"), 0);
    for (const int text : {kNameText, kShownText}) {
        IAccessible *object = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(panel.control(text), static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible, reinterpret_cast<void **>(&object)),
                  S_OK);
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT role{};
        EXPECT_EQ(object->get_accRole(self, &role), S_OK);
        EXPECT_EQ(role.vt, VT_I4);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_TEXT) << "control " << text;
        VARIANT state{};
        EXPECT_EQ(object->get_accState(self, &state), S_OK);
        EXPECT_EQ(state.vt, VT_I4);
        EXPECT_EQ((state.lVal & STATE_SYSTEM_READONLY) != 0, text == kShownText) << "control " << text;
        object->Release();
    }
}

// A late-bound client (a script) reads through IDispatch what a screen
// reader reads through the methods.
TEST(ScreenReader, ReadsTheSameThroughIDispatch) {
    const RecorderWindow panel;
    ASSERT_EQ(
        SetCtrlAttribute(panel.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, "Cannot read: no such file"), 0);
    IAccessible *object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(panel.control(kShownText), static_cast<DWORD>(OBJID_CLIENT),
                                         IID_IAccessible, reinterpret_cast<void **>(&object)),
              S_OK);
    const struct {
        const wchar_t *property;
        DISPID id;
        const wchar_t *read;
    } properties[] = {
        {L"accName", DISPID_ACC_NAME, L"Shown"},
        {L"accDescription", DISPID_ACC_DESCRIPTION, L"Cannot read: no such file"},
    };
    for (const auto &property : properties) {
        LPOLESTR name = const_cast<LPOLESTR>(property.property);
        DISPID id = 0;
        EXPECT_EQ(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        EXPECT_EQ(id, property.id);
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        DISPPARAMS arguments{&self, nullptr, 1, 0};
        VARIANT read{};
        EXPECT_EQ(object->Invoke(property.id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &arguments,
                                 &read, nullptr, nullptr),
                  S_OK);
        ASSERT_EQ(read.vt, VT_BSTR) << property.property;
        EXPECT_EQ(std::wstring(read.bstrVal, SysStringLen(read.bstrVal)), property.read);
        VariantClear(&read);
    }
    object->Release();
}

// Each request makes an object that holds IAccessible's type information
// once IDispatch is used; the object is gone, and the type information free
// again, once the client lets it go.
TEST(ScreenReader, ObjectsLetGoAreGone) {
    const RecorderWindow panel;
    ITypeLib *library = nullptr;
    ASSERT_EQ(loadAccessibleTypes(&library), S_OK);
    ITypeInfo *shared = nullptr;
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IAccessible, &shared), S_OK);
    const auto holders = [shared] {
        shared->AddRef();
        return shared->Release();
    };
    const ULONG before = holders();
    for (int i = 0; i < 20; ++i) {
        IAccessible *object = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(panel.control(kShownText), static_cast<DWORD>(OBJID_CLIENT),
                                             IID_IAccessible, reinterpret_cast<void **>(&object)),
                  S_OK);
        UINT count = 0;
        EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
        EXPECT_EQ(count, 1u);
        EXPECT_GT(holders(), before) << "the object holds no type information";
        object->Release();
    }
    settle();
    EXPECT_EQ(holders(), before);
    shared->Release();
    library->Release();
}

}  // namespace
