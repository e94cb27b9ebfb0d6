#pragma once
// kelmarus.exe under Wine on a test's own X server. Each test gets a Wine prefix of its
// own, which the Windows build's wine-run links from the one it makes once a run, so that
// its wineserver, desktop and clipboard manager live on this test's X server and nothing
// is shared with tests running beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "program_instance.h"
#include "xharness/wine_prefix.h"

// A prefix of the Windows build under test.
class WinePrefix : public LinkedWinePrefix {
  public:
    WinePrefix() : LinkedWinePrefix(KELMARUS_WINE_RUN) {}
};

// How far inside its outer corner Wine puts a window's client area: the fixed frame and
// the caption of the system's metrics at the prefix's DPI, as frame_metrics.exe reads them
// in `prefix` (at 96: 3 and 3 + 19 pixels in Wine 8, 3 and 3 + 26 with Wine 10's default
// theme, whose caption is 39 at 144); the window manager's frame goes around that.
inline std::pair<int, int> ClientOffset(const XServer& server, const WinePrefix& prefix) {
    Process metrics = server.launch(WinePrefix::Command({FRAME_METRICS_EXE}),
                                    prefix.Options().capturing_errors_apart());
    const auto status = metrics.wait_exit(30s);
    int left = 0, top = 0;
    if (!status || !status->exited_cleanly() ||
        std::sscanf(metrics.output().c_str(), "%d %d", &left, &top) != 2)
        throw std::runtime_error("frame_metrics.exe gave no metrics: " + metrics.output() +
                                 metrics.error_output());
    return {left, top};
}

// Where Wine puts the client area of the main window, whose outer corner is at the stored
// (289, 308).
inline Rect StoredClient(const XServer& server, const WinePrefix& prefix) {
    const auto [left, top] = ClientOffset(server, prefix);
    return {289 + left, 308 + top, 636, 160};
}

// Wine hands the X focus on to the form when the window manager focuses the window of the
// task bar's entry (WM_TAKE_FOCUS) as the program starts, and as the form comes back from
// minimized. Done before the window manager has mapped the form, the X server refuses it
// and nothing asks again (docs/class-library.md): Wine 8 and Wine 10 alike, in about one
// start in 40 with a dozen Wine programs starting side by side. True, once a person's click
// on the form has given it the focus, when Wine's trace (+event) from the offset `from` on
// shows that hand-over to the form that still lacks the focus.
inline bool ClickedAfterAnEarlyHandOver(const ProgramInstance& w, std::size_t from) {
    char form[32];
    std::snprintf(form, sizeof form, " (%lx) ", static_cast<unsigned long>(w.window));
    const std::string output = w.app.output();
    const std::string trace = output.substr(std::min(from, output.size())),
                      handOver = "setting focus to ";
    for (auto at = trace.find(handOver); at != std::string::npos; at = trace.find(handOver, at + 1))
        if (trace.substr(at, trace.find('\n', at) - at).find(form) != std::string::npos) {
            std::fprintf(stderr, "Wine handed the focus to the form before it was mapped\n");
            w.Click(5, 5);
            return true;
        }
    return false;
}

// One instance of kelmarus.exe in a prefix, its main window found, painted and focused.
// `options` trace +event and capture the output, for ClickedAfterAnEarlyHandOver.
class WineProgram : public ProgramInstance {
  public:
    WineProgram(const XServer& server, const WinePrefix& prefix,
                const std::string& exe = KELMARUS_EXE)
        : WineProgram(server, exe, prefix.Options("+event").capturing_output()) {}
    WineProgram(const XServer& server, const std::string& exe, const LaunchOptions& options)
        : ProgramInstance(
              server, WinePrefix::Command({exe}), options, SameProcess{},
              [](const ProgramInstance& w) { return ClickedAfterAnEarlyHandOver(w, 0); }) {}
};

// kelmarus.exe alone on an X server and in a prefix of its own.
struct WineWindow {
    XServer server;
    WinePrefix prefix;
    WineProgram w{server, prefix};
};
