/*
 * Answers a screen reader's request for a control with a COM object that puts the model's answers
 * in front of the system's. AnswerGetObject filters the request, has Loaded find the library
 * functions, creates the system's object for the window and wraps it in a ModelAccessible, which
 * is then packed into the message result. Each later call on the wrapper looks the control up
 * again by its window; where there is no control, or the question is about something else, the
 * system's object answers. Reference counts decide how long the wrapper and the system's object
 * live.
 */
#include "win32/accessible_object.h"

#include <oleacc.h>

#include "accessible.h"
#include "win32/child_control.h"
#include "win32/wide_text.h"

namespace win32_backend {

namespace {

// The functions of oleacc, oleaut32 and ole32 that the answer needs, found at the first
// request: the program imports none of these libraries.
struct Library {
    // decltype takes the signature from the header without referring to the function, so nothing
    // has to be linked. Null stands for a function that was not found.
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) resultFromObject = nullptr;
    decltype(&SysAllocString) allocString = nullptr;
    decltype(&CoInitialize) initialize = nullptr;
};

// Leaves null when either the library or the function is absent. The module is not freed, since
// the pointers found in it are used for the rest of the program.
template <class F>
void Find(F& function, const wchar_t* dll, const char* name) {
    const HMODULE module = LoadLibraryW(dll);
    function = module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                      : nullptr;
}

const Library* Loaded() {
    // The static is initialized once, so the search and the COM initialization are not repeated; a
    // failed search is remembered too, and later requests get null at once.
    static const Library library = [] {
        Library l;
        Find(l.createStandard, L"oleacc.dll", "CreateStdAccessibleObject");
        Find(l.resultFromObject, L"oleacc.dll", "LresultFromObject");
        Find(l.allocString, L"oleaut32.dll", "SysAllocString");
        Find(l.initialize, L"ole32.dll", "CoInitialize");
        // The object is handed to another process through COM, on this thread.
        if (l.initialize) l.initialize(nullptr);
        return l;
    }();
    // One absent function rules out the whole set, so code that holds a Library calls its pointers
    // without checking them.
    const bool complete = library.createStandard && library.resultFromObject &&
                          library.allocString && library.initialize;
    return complete ? &library : nullptr;
}

// The form's role is client, not window, because only the client object is answered for here.
// Decoration leaves the switch and shares the graphic role with any value not listed.
LONG RoleOf(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::Window:
            return ROLE_SYSTEM_CLIENT;
        case TAccessibleRole::Label:
            return ROLE_SYSTEM_STATICTEXT;
        case TAccessibleRole::Edit:
            return ROLE_SYSTEM_TEXT;
        case TAccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case TAccessibleRole::Decoration:
            break;
    }
    return ROLE_SYSTEM_GRAPHIC;
}

// MSAA passes the object itself as child id 0 in a VT_I4 variant. Any other id means an element
// inside it, which the model does not describe.
bool Self(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object of a control's window, with the model's answers where it has them.
// It finds its control through the window on each call, so that a reader holding it after
// the control went reaches only the system's object, which knows its window is gone.
class ModelAccessible final : public IAccessible {
  public:
    // Takes over the caller's reference to the system's object without adding one; the last
    // Release gives it back. The library must outlive this object, as the static in Loaded does.
    ModelAccessible(HWND window, IAccessible* system, const Library& library)
        : window_(window), system_(system), library_(library) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        // The three interfaces form one line of inheritance, so a single pointer serves them all,
        // and a request for IUnknown gets the same address each time, as COM identity requires.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference of its own, which the receiver releases.
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied first, because the member is gone once the object has deleted
        // itself.
        const ULONG left = --references_;
        if (left == 0) {
            system_->Release();
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return system_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override {
        return system_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        auto* control = Model();
        if (!control || !Self(child) || !name) return system_->get_accName(child, name);
        *name = library_.allocString(ToWide(control->AccessibleName()).c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        auto* control = Model();
        if (!control || !Self(child) || !role) return system_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = RoleOf(control->AccessibleRole());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The system is asked first and its value edited, so that state bits the model has no
        // answer for are kept.
        const HRESULT result = system_->get_accState(child, state);
        auto* control = Model();
        if (FAILED(result) || !control || !Self(child) || state->vt != VT_I4) return result;
        const auto model = control->AccessibleStates();
        // Each of these bits is forced on or off. Read-only can be set for an edit alone; for
        // other roles it is cleared.
        const std::pair<LONG, bool> flags[] = {
            {STATE_SYSTEM_UNAVAILABLE, !model.enabled},
            {STATE_SYSTEM_FOCUSED, model.focused},
            {STATE_SYSTEM_FOCUSABLE, model.focusable},
            {STATE_SYSTEM_DEFAULT, model.isDefault},
            {STATE_SYSTEM_READONLY,
             control->AccessibleRole() == TAccessibleRole::Edit && !model.editable},
        };
        // For an enabled control that is focusable but not focused in the model, a system state of
        // 0x100004 loses the focused bit 0x4 and becomes 0x100000.
        for (const auto& [flag, on] : flags)
            state->lVal = on ? state->lVal | flag : state->lVal & ~flag;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (!Pressable(child) || !action) return system_->get_accDefaultAction(child, action);
        *action = library_.allocString(L"Press");
        return *action ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!Pressable(child)) return system_->accDoDefaultAction(child);
        // Model() is not null here: Pressable has just found the control, and nothing runs in
        // between.
        Model()->DoAccessibleAction();  // queued: the click runs from the loop
        return S_OK;
    }

    // From here to put_accValue the system's object answers alone, for the window's place among
    // others, its location, focus and value.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return system_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return system_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return system_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
        return system_->get_accHelp(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return system_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
        return system_->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* w, LONG* h,
                                          VARIANT child) override {
        return system_->accLocation(x, y, w, h, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

  private:
    // Private, so that an object can only end through Release and cannot be placed on the stack.
    ~ModelAccessible() = default;
    // A window whose peer has gone is no longer in the table, which gives null and sends the
    // caller to the system's object.
    TAccessible* Model() const {
        auto* peer = ChildControl::FromHandle(window_);
        return peer ? &peer->Control() : nullptr;
    }
    bool Pressable(const VARIANT& child) const {
        auto* control = Model();
        return control && Self(child) && control->AccessibleRole() == TAccessibleRole::PushButton;
    }

    // Starts with the creator's reference, the one AnswerGetObject drops at its end.
    ULONG references_ = 1;
    HWND window_;
    IAccessible* system_;
    const Library& library_;
};

}  // namespace

std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
    // Object ids are signed 32-bit numbers. OBJID_CLIENT is 0xFFFFFFFC, or -4; the cast makes the
    // test hold whether or not the upper half of a 64-bit lParam was sign-extended.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return std::nullopt;
    const auto* library = Loaded();
    if (!library) return std::nullopt;
    IAccessible* system = nullptr;
    if (FAILED(library->createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&system))) ||
        !system)
        return std::nullopt;
    // The wrapper owns the system's object from here on, so there is no separate release of it
    // below.
    auto* answer = new ModelAccessible(window, system, *library);
    // wParam goes through unchanged, as LresultFromObject needs it to pack the object for the
    // reader. Its result, a failure code included, becomes the answer to the message.
    const LRESULT result = library->resultFromObject(__uuidof(IAccessible), wParam, answer);
    answer->Release();  // LresultFromObject holds its own reference while the reader has it
    return result;
}

}  // namespace win32_backend
