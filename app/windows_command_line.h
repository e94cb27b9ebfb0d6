#pragma once
// The command line of the Windows program. Windows passes arguments the program does not
// ask for: a file dropped on the executable or opened with it, a shortcut's arguments.
// These start the window as no arguments do; the options answer as AnswerCommandLine
// does, and /? asks for the help as --help does.

#include <optional>

// Answers the process's arguments as the C runtime splits them, in UTF-16 whatever the
// ANSI code page (wmain's), and returns the exit status, or nothing for the window. A GUI
// program has no console of its own: the answer goes where standard output and error were
// redirected, else to the console of the program that started this one, else into a
// message box.
std::optional<int> AnswerWindowsCommandLine(int count, wchar_t** arguments);
