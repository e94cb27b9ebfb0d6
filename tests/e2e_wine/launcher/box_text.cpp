// Prints the text of a message box open on this Wine prefix's desktop, read from outside
// as a screen reader or a person's Ctrl+C would have it (Wine's box copies nothing):
//   box_text TITLE
// writes the texts of the static controls of the dialog captioned TITLE, in UTF-8 and
// byte for byte, on standard output. Exit status 1 when no such box is open.

#include <windows.h>

#include <string>

namespace {

// The window texts of the box's static controls, the icon's empty one left out.
std::wstring StaticTexts(HWND box) {
    std::wstring text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16];
        if (!GetClassNameW(child, name, 16) || lstrcmpiW(name, L"Static") != 0) continue;
        std::wstring part(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
        part.resize(static_cast<std::size_t>(
            GetWindowTextW(child, part.data(), static_cast<int>(part.size()))));
        text += part;
    }
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const HWND box = FindWindowW(L"#32770", argv[1]);  // the dialog class of message boxes
    if (!box) return 1;
    const std::wstring text = StaticTexts(box);
    const int length = static_cast<int>(text.size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), length,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    // Not through the C runtime's text stream, which would add a CR before each LF.
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
              &written, nullptr);
    return 0;
}
