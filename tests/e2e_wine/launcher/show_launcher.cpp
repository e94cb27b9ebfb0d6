// Starts a program as the Windows shell would, with a chosen show command:
//   show_launcher SHOW-COMMAND PROGRAM [ARGUMENT...]
// The program gets STARTF_USESHOWWINDOW with wShowWindow = SHOW-COMMAND; the launcher
// waits for it and exits with its exit code (125 when it could not be started).

#include <windows.h>

#include <cwchar>
#include <string>

namespace {

// One argument as CreateProcessW's command line wants it: quoted, with the backslashes
// before a quote doubled.
std::wstring Quoted(const wchar_t* argument) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t* c = argument; *c; ++c) {
        if (*c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(*c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += *c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputws(L"usage: show_launcher SHOW-COMMAND PROGRAM [ARGUMENT...]\n", stderr);
        return 125;
    }
    std::wstring commandLine;
    for (int i = 2; i < argc; ++i) commandLine += (i > 2 ? L" " : L"") + Quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(std::wcstol(argv[1], nullptr, 10));
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"show_launcher: cannot start %ls (error %lu)\n", argv[2],
                      GetLastError());
        return 125;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 125;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
