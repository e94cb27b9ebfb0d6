#include "windows_command_line.h"

#include <windows.h>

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

// The answer's text, already in the console's output code page, on the console this
// program is attached to.
void WriteOnConsole(const std::string& text) {
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(console);
}

// In the environment of the copy that answers for this program: a copy that finds no
// handles answers where it stands instead of starting a copy of its own.
constexpr wchar_t kCopyMark[] = L"KELMARUS_ANSWERS_FOR_ITS_STARTER";

bool IsCopy() {
    return GetEnvironmentVariableW(kCopyMark, nullptr, 0) != 0;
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
    if (!SetEnvironmentVariableW(kCopyMark, L"1") ||
        !CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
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

struct Answer {
    std::string text;  // standard output and error as the copy wrote them
    int status;
};

// The answer of a copy writing into a pipe. A pipe, not the console: console handles serve
// only programs attached to the console (before Windows 8 they are no kernel handles at
// all), so they need not reach a GUI program, and Wine 10 hands it none. The copy
// attaches to this program's console, if any, for its code page.
std::optional<Answer> AnswerOfCopy() {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0)) return std::nullopt;
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    const auto copy = StartCopy(writing);
    CloseHandle(writing);  // the copy's are the pipe's last writing ends: its exit ends the text
    std::string text;
    char buffer[4096];
    for (DWORD read = 0;
         copy && ReadFile(reading, buffer, sizeof buffer, &read, nullptr) && read > 0;)
        text.append(buffer, read);
    CloseHandle(reading);
    if (!copy) return std::nullopt;
    return Answer{std::move(text), ExitStatus(*copy)};
}

// The arguments in UTF-8. The C runtime's narrow argv is in the ANSI code page, which
// turns what that lacks (Cyrillic in a Western one) into '?'; its wide one is whole.
std::vector<std::string> Utf8Arguments(int count, wchar_t** wide) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        const int length = lstrlenW(wide[i]);
        std::string argument(
            WideCharToMultiByte(CP_UTF8, 0, wide[i], length, nullptr, 0, nullptr, nullptr), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], length, argument.data(),
                            static_cast<int>(argument.size()), nullptr, nullptr);
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace

std::optional<int> AnswerWindowsCommandLine(int count, wchar_t** wide) {
    std::vector<std::string> arguments = Utf8Arguments(count, wide);
    if (arguments.size() < 2) return std::nullopt;
    const bool help = arguments[1] == "/?";
    if (!help && !NamesAnOption(arguments[1].c_str())) return std::nullopt;
    // Where whoever started the program redirected its output; then on the console of the
    // program that started it, where the prompt has come back already (cmd does not wait
    // for a GUI program); else in a message box. Attached, that console's code page is the
    // answer's, also in a redirection; without a console it is UTF-8.
    const bool redirected = Redirected(STD_OUTPUT_HANDLE) || Redirected(STD_ERROR_HANDLE);
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS);
    if (!redirected && !IsCopy()) {
        const auto answer = AnswerOfCopy();
        if (!answer) return 1;
        if (attached)
            WriteOnConsole(answer->text);
        else
            ShowAnswer(answer->text, answer->status);
        return answer->status;
    }
    if (help) arguments[1] = "--help";
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return AnswerCommandLine(static_cast<int>(arguments.size()), argv.data());
}
