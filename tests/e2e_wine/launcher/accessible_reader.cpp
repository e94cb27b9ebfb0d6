// Reads the main window of kelmarus.exe as a screen reader does, from another process
// through MSAA (AccessibleObjectFromWindow):
//   accessible_reader list         one line per control window, in creation order:
//                                  "name|role|default action|states|value" (UTF-8; the
//                                  states among focused, focusable, unavailable, default,
//                                  readonly; an edit's value is its text)
//   accessible_reader press NAME   does the default action of the control of that name
// Exits 1 when the window, a control or its object cannot be found.

#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// With length -1 the size counts the terminating null: L"г" gives 3, so the string is made 2 bytes
// long. A null pointer, an empty text or a failed conversion (size 0) all give an empty string.
std::string Utf8(const wchar_t* text) {
    if (!text) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

BOOL CALLBACK FindMainWindow(HWND window, LPARAM result) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    // The whole title must match and the window must be visible; returning TRUE lets the
    // enumeration go on to the next window.
    if (!IsWindowVisible(window) || std::wstring(title) != L"КЕЛМАРУС") return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

HWND MainWindow() {
    HWND found = nullptr;
    // The callback writes through this pointer and stops at its first match, so null afterwards
    // means that no window matched.
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Direct children only, from the top of the z order down; controls nested deeper are not visited.
std::vector<HWND> Controls(HWND form) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

// `object` holds a COM reference that whoever receives the Read must release; null means that the
// window gave no object and the other fields are unset.
struct Read {
    IAccessible* object = nullptr;
    std::string name, action, value;
    LONG role = 0, state = 0;
};

// Each property is asked for on its own, so one that fails leaves its field empty or 0 and the
// rest are still read.
Read ReadControl(HWND window) {
    Read read;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&read.object))))
        return read;
    VARIANT self;
    self.vt = VT_I4;
    // The properties of the object itself, not of an element inside it.
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(read.object->get_accName(self, &text))) read.name = Utf8(text);
    SysFreeString(text);
    // Cleared because the string is already freed: a next call that fails without setting it would
    // otherwise have it freed twice.
    text = nullptr;
    if (SUCCEEDED(read.object->get_accDefaultAction(self, &text))) read.action = Utf8(text);
    SysFreeString(text);
    text = nullptr;
    if (SUCCEEDED(read.object->get_accValue(self, &text))) read.value = Utf8(text);
    SysFreeString(text);
    VARIANT value;
    VariantInit(&value);
    // MSAA lets a role be a string as well; that leaves 0 here, and VariantClear frees the string.
    if (SUCCEEDED(read.object->get_accRole(self, &value)) && value.vt == VT_I4)
        read.role = value.lVal;
    VariantClear(&value);
    if (SUCCEEDED(read.object->get_accState(self, &value)) && value.vt == VT_I4)
        read.state = value.lVal;
    VariantClear(&value);
    return read;
}

// Names come in the table's order, joined by commas: focusable and focused together give
// "focused,focusable". Flags outside the table are dropped, and none set gives an empty string.
std::string States(LONG state) {
    const std::pair<LONG, const char*> names[] = {
        {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_FOCUSABLE, "focusable"},
        {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_DEFAULT, "default"},
        {STATE_SYSTEM_READONLY, "readonly"},
    };
    std::string out;
    for (const auto& [flag, name] : names) {
        if (!(state & flag)) continue;
        if (!out.empty()) out += ',';
        out += name;
    }
    return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command != L"list" && !(command == L"press" && argc == 3)) {
        std::fprintf(stderr, "usage: accessible_reader list | press NAME\n");
        return 2;
    }
    CoInitialize(nullptr);
    const HWND form = MainWindow();
    if (!form) {
        std::fprintf(stderr, "no window titled KELMARUS\n");
        return 1;
    }
    for (HWND control : Controls(form)) {
        const auto read = ReadControl(control);
        // This ends a press too, if the control that fails comes before the named one.
        if (!read.object) {
            std::fprintf(stderr, "no accessible object for a control\n");
            return 1;
        }
        // The name must match exactly, compared as UTF-8; among controls of the same name the
        // first is pressed.
        if (command == L"list") {
            std::printf("%s|%ld|%s|%s|%s\n", read.name.c_str(), read.role, read.action.c_str(),
                        States(read.state).c_str(), read.value.c_str());
        } else if (read.name == Utf8(argv[2])) {
            VARIANT self;
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            const HRESULT result = read.object->accDoDefaultAction(self);
            std::printf("pressed: %08lx\n", static_cast<unsigned long>(result));
            // The return skips the release at the loop's end.
            read.object->Release();
            return SUCCEEDED(result) ? 0 : 1;
        }
        read.object->Release();
    }
    // A press returns from inside the loop once a name matches, so here none did.
    if (command == L"press") {
        std::fprintf(stderr, "no control of that name\n");
        return 1;
    }
    return 0;
}
