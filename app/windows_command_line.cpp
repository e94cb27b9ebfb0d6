#include "windows_command_line.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"

namespace {

bool Redirected(DWORD handle) {
    const HANDLE standard = GetStdHandle(handle);
    return standard && standard != INVALID_HANDLE_VALUE &&
           GetFileType(standard) != FILE_TYPE_UNKNOWN;
}

// The answer's UTF-8 text in a message box: an error's icon unless the answer succeeded.
void ShowAnswer(const std::string& text, int status) {
    std::wstring wide(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        static_cast<int>(wide.size()));
    MessageBoxW(nullptr, wide.c_str(), L"Kelmarus",
                MB_OK | (status == 0 ? MB_ICONINFORMATION : MB_ICONERROR));
}

// A copy of this program, started with the same command line and `output` (inheritable)
// as its standard output and error. The C streams of a program started without handles
// take none later: the copy finds its handles set and answers there.
std::optional<PROCESS_INFORMATION> StartCopy(HANDLE output) {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    std::wstring command = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION copy{};
    if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &copy))
        return std::nullopt;
    CloseHandle(copy.hThread);
    return copy;
}

int ExitStatus(const PROCESS_INFORMATION& copy) {
    DWORD status = 1;
    WaitForSingleObject(copy.hProcess, INFINITE);
    GetExitCodeProcess(copy.hProcess, &status);
    CloseHandle(copy.hProcess);
    return static_cast<int>(status);
}

// The command line's arguments in UTF-8, split as the C runtime splits them. The C
// runtime's own argv is in the ANSI code page, which turns what that lacks (Cyrillic in a
// Western one) into '?'.
std::vector<std::string> Utf8Arguments() {
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; wide && i < count; ++i) {
        const int length = lstrlenW(wide[i]);
        std::string argument(
            WideCharToMultiByte(CP_UTF8, 0, wide[i], length, nullptr, 0, nullptr, nullptr), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], length, argument.data(),
                            static_cast<int>(argument.size()), nullptr, nullptr);
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
}

SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};

// The answer of a copy writing on the console this program is attached to.
int AnswerOnConsole() {
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return 1;
    const auto copy = StartCopy(console);
    CloseHandle(console);
    return copy ? ExitStatus(*copy) : 1;
}

// The answer of a copy writing into a pipe, in UTF-8 as it has no console, shown in a
// message box.
int AnswerInMessageBox() {
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0)) return 1;
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    const auto copy = StartCopy(writing);
    CloseHandle(writing);  // the copy's are the pipe's last writing ends: its exit ends the text
    std::string text;
    char buffer[4096];
    for (DWORD read = 0;
         copy && ReadFile(reading, buffer, sizeof buffer, &read, nullptr) && read > 0;)
        text.append(buffer, read);
    CloseHandle(reading);
    if (!copy) return 1;
    const int status = ExitStatus(*copy);
    ShowAnswer(text, status);
    return status;
}

}  // namespace

std::optional<int> AnswerWindowsCommandLine() {
    std::vector<std::string> arguments = Utf8Arguments();
    if (arguments.size() < 2) return std::nullopt;
    const bool help = arguments[1] == "/?";
    if (!help && !NamesAnOption(arguments[1].c_str())) return std::nullopt;
    // Where whoever started the program redirected its output; then on the console of the
    // program that started it, where the prompt has come back already (cmd does not wait
    // for a GUI program); else in a message box. Attached, that console's code page is the
    // answer's, also in a redirection.
    const bool redirected = Redirected(STD_OUTPUT_HANDLE) || Redirected(STD_ERROR_HANDLE);
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    if (!redirected) return attached ? AnswerOnConsole() : AnswerInMessageBox();
    if (help) arguments[1] = "--help";
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return AnswerCommandLine(static_cast<int>(arguments.size()), argv.data());
}
