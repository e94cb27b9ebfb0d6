#pragma once
// What each backend's session file (<backend>_session.cpp) gives the contract tests: a
// display for the whole run, ready before the first test, and what a person does to a
// window.

#include <string>
#include <thread>
#include <vector>

#include "keyboard.h"

// A key pressed and released, with Shift held where `shifted` says so; or, with
// `closesWindow`, the window closed from outside the program (Alt+F4, its close button).
struct UserInput {
    TKey key = TKey::Other;
    bool shifted = false;
    bool closesWindow = false;
};
inline UserInput Press(TKey key) {
    return {key};
}
inline UserInput ShiftPress(TKey key) {
    return {key, true};
}
inline UserInput CloseTheWindow() {
    return {TKey::Other, false, true};
}

// Gives the window with this ASCII caption the input in turn, once the window is shown
// and has the focus. Runs beside the program's loop, which has to run to handle it; the
// thread ends after the last input, or when the window did not come.
std::jthread GiveInput(std::string caption, std::vector<UserInput> input);
