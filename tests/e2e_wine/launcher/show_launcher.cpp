// Starts a program as the Windows shell would, with a chosen show command:
//   show_launcher [--no-console] SHOW-COMMAND PROGRAM [ARGUMENT...]
// The program gets STARTF_USESHOWWINDOW with wShowWindow = SHOW-COMMAND; the launcher
// waits for it and exits with its exit code (125 when it could not be started). With
// --no-console it gets neither the launcher's console nor its standard handles, as a GUI
// program started from cmd on Windows has none (Wine hands it cmd's): it may attach to
// the launcher's console.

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
    const bool noConsole = argc > 1 && std::wcscmp(argv[1], L"--no-console") == 0;
    argc -= noConsole;
    argv += noConsole;
    if (argc < 3) {
        std::fputws(L"usage: show_launcher [--no-console] SHOW-COMMAND PROGRAM [ARGUMENT...]\n",
                    stderr);
        return 125;
    }
    std::wstring commandLine;
    for (int i = 2; i < argc; ++i) commandLine += (i > 2 ? L" " : L"") + Quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Null standard handles, stated: without STARTF_USESTDHANDLES Wine passes the launcher's.
    startup.dwFlags = STARTF_USESHOWWINDOW | (noConsole ? STARTF_USESTDHANDLES : 0);
    startup.wShowWindow = static_cast<WORD>(std::wcstol(argv[1], nullptr, 10));
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE,
                        noConsole ? DETACHED_PROCESS : 0, nullptr, nullptr, &startup, &process)) {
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
