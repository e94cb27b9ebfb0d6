#pragma once
// kelmarus.exe's entry on the task bar under Wine, the application window's, and the form
// minimized with it and brought back from it, as a person does with a task bar.

#include <signal.h>

#include <algorithm>
#include <vector>

#include "wine_session.h"

inline bool HasState(Display* display, WindowId window, const char* state) {
    const auto states = atom_property(display, window, "_NET_WM_STATE");
    return states && std::find(states->begin(), states->end(), state) != states->end();
}

// The windows of `pid` the window manager lists that a task bar shows as entries.
inline std::vector<WindowId> TaskBarEntries(const XServer& server, pid_t pid) {
    std::vector<WindowId> entries;
    Display* display = server.display();
    for (const auto w : cardinal_property(display, server.root(), "_NET_CLIENT_LIST")
                            .value_or(std::vector<unsigned long>{}))
        if (cardinal_property(display, w, "_NET_WM_PID") ==
                std::vector<unsigned long>{static_cast<unsigned long>(pid)} &&
            !HasState(display, w, "_NET_WM_STATE_SKIP_TASKBAR"))
            entries.push_back(w);
    return entries;
}

// Runs `change`, a change by the window manager of the form's and its entry's windows,
// with the program held (SIGSTOP) until the window manager shows it `done`, so that Wine
// reads it whole. Read in two parts, as when the window manager is slower than the
// program, Wine 10 acts on the part it has read (docs/class-library.md): restoring, it
// restores the entry's window and then, from the form's state still the minimized one,
// minimizes both again.
template <class Change, class Done>
bool WhileHeld(pid_t program, Change&& change, Done&& done) {
    kill(program, SIGSTOP);
    change();
    const bool shown = wait_until(done, 5s);
    kill(program, SIGCONT);
    return shown;
}

// Whether Wine has minimized the application window, the entry's: its Motif hints then ask
// for a frame (decorations), which the window of no size has none of, but its minimized
// one, a caption of the system's size, has.
inline bool MinimizedByWine(Display* display, WindowId entry) {
    const auto hints = cardinal_property(display, entry, "_MOTIF_WM_HINTS");
    return hints && hints->size() > 2 && (*hints)[2] != 0;
}

// Minimizes the form of `w` with its `entry`: true once the form is gone and the entry
// minimized, and Wine has read it and minimized the application window, which takes the
// form with it. Restoring before that would find a program that never knew it was
// minimized.
inline bool MinimizeWithTheEntry(const ProgramInstance& w, WindowId entry) {
    return WhileHeld(
               w.pid, [&] { minimize(w.display, w.window); },
               [&] {
                   return windows_of(w.display, w.pid).empty() &&
                          HasState(w.display, entry, "_NET_WM_STATE_HIDDEN");
               }) &&
           wait_until([&] { return MinimizedByWine(w.display, entry); }, 5s);
}

// Brings the form of `w` back by choosing its `entry` on the task bar, after
// MinimizeWithTheEntry: true once the entry and the form, which the window manager
// restores after it (both while the program is held), are no longer minimized, and the
// form is back with the focus. Wine hands the focus on to it as the window manager gives
// it to the entry, and may do so too early (ClickedAfterAnEarlyHandOver).
inline bool RestoreFromTheEntry(const ProgramInstance& w, WindowId entry) {
    const std::size_t traced = w.app.output().size();
    return WhileHeld(
               w.pid, [&] { activate_from_task_bar(w.display, entry); },
               [&] {
                   return !HasState(w.display, entry, "_NET_WM_STATE_HIDDEN") &&
                          !HasState(w.display, w.window, "_NET_WM_STATE_HIDDEN") &&
                          windows_of(w.display, w.pid) == std::vector<WindowId>{w.window};
               }) &&
           (wait_for_focus(w.display, w.window) ||
            (ClickedAfterAnEarlyHandOver(w, traced) && wait_for_focus(w.display, w.window)));
}
