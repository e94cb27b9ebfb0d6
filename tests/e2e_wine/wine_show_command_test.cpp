// The show command kelmarus.exe is started with, as Windows passes it (STARTUPINFO's
// wShowWindow): 3 maximizes although the window has no maximize box, 7 starts it
// minimized, every other command gives the normal window. Started by the test launcher
// with a chosen command, and by Wine's own `start /max` (3) and `start /min` (2).

#include <gtest/gtest.h>

#include "wine_session.h"

namespace {

const std::string kCaption = "КЕЛМАРУС";

enum class Shown { normal, maximized, minimized };

const char* Name(Shown shown) {
    switch (shown) {
        case Shown::maximized:
            return "maximized";
        case Shown::minimized:
            return "minimized";
        default:
            return "normal";
    }
}

// The main window of whatever process shows it, found by its caption (the launcher's child
// has a process of its own), also while it is minimized and so not viewable.
std::optional<WindowId> MainWindow(const XServer& server) {
    Display* display = server.display();
    std::optional<WindowId> found;
    wait_until(
        [&] {
            const auto states = [&](WindowId w) {
                return atom_property(display, w, "_NET_WM_STATE");
            };
            for (const auto w : cardinal_property(display, server.root(), "_NET_CLIENT_LIST")
                                    .value_or(std::vector<unsigned long>{}))
                if (string_property(display, w, "_NET_WM_NAME") == kCaption && states(w)) found = w;
            return found.has_value();
        },
        15s);
    return found;
}

// The task bar's entry, the window the window manager lists with the application's title.
std::optional<WindowId> TaskBarEntry(const XServer& server) {
    for (const auto w : cardinal_property(server.display(), server.root(), "_NET_CLIENT_LIST")
                            .value_or(std::vector<unsigned long>{}))
        if (string_property(server.display(), w, "_NET_WM_NAME") == kTitle) return w;
    return std::nullopt;
}

Shown StateOf(Display* display, WindowId window) {
    const auto states =
        atom_property(display, window, "_NET_WM_STATE").value_or(std::vector<std::string>{});
    const auto has = [&](const char* s) {
        return std::find(states.begin(), states.end(), s) != states.end();
    };
    if (has("_NET_WM_STATE_HIDDEN")) return Shown::minimized;
    if (has("_NET_WM_STATE_MAXIMIZED_HORZ") && has("_NET_WM_STATE_MAXIMIZED_VERT"))
        return Shown::maximized;
    return Shown::normal;
}

struct Case {
    std::vector<std::string> command;  // after "wine"
    Shown expected;
};

TEST(WineShowCommand, TheStartingProgramsShowCommandChoosesTheFirstState) {
    const std::vector<Case> cases = {
        {{SHOW_LAUNCHER_EXE, "3", KELMARUS_EXE}, Shown::maximized},
        {{SHOW_LAUNCHER_EXE, "7", KELMARUS_EXE}, Shown::minimized},
        {{SHOW_LAUNCHER_EXE, "1", KELMARUS_EXE}, Shown::normal},
        {{SHOW_LAUNCHER_EXE, "2", KELMARUS_EXE}, Shown::normal},
        {{"start", "/wait", "/max", "/unix", KELMARUS_EXE}, Shown::maximized},
        {{"start", "/wait", "/min", "/unix", KELMARUS_EXE}, Shown::normal},
    };
    for (const auto& c : cases) {
        const std::string what = c.command[0] + " " + c.command[1] + " " + c.command[2];
        XServer server;
        WinePrefix prefix;
        Process app = server.launch(WinePrefix::Command(c.command), prefix.Options());
        const auto window = MainWindow(server);
        ASSERT_TRUE(window) << what << ": no main window";
        // The window manager takes a moment to carry out a state asked for at mapping.
        std::this_thread::sleep_for(1s);
        EXPECT_EQ(Name(StateOf(server.display(), *window)), std::string(Name(c.expected))) << what;
        // Minimized, the window goes with its entry, which brings it back.
        const auto entry = TaskBarEntry(server);
        ASSERT_TRUE(entry) << what;
        EXPECT_EQ(StateOf(server.display(), *entry) == Shown::minimized,
                  c.expected == Shown::minimized)
            << what;
        const auto client = client_rect(server.display(), *window);
        ASSERT_TRUE(client);
        if (c.expected == Shown::maximized) {
            // The window manager keeps a window of a fixed size at its size, in the screen's
            // corner.
            EXPECT_LE(client->x, 1) << what;
            EXPECT_LE(client->y, 20) << what;
        } else if (c.expected == Shown::normal) {
            EXPECT_EQ(*client, StoredClient(server, prefix)) << what;
        }
        capture_screen(server.display())
            .save_png(testing::TempDir() + "wine_show_" + std::to_string(&c - cases.data()) +
                      ".png");
    }
}

}  // namespace
