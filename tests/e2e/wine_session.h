#pragma once
// kelmarus.exe under Wine on a test's own X server. Each test gets a Wine prefix of its
// own, which the Windows build's wine-run links from the one it makes once a run, so that
// its wineserver, desktop and clipboard manager live on this test's X server and nothing
// is shared with tests running beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "program_instance.h"

class WinePrefix {
  public:
    // wine-run links it, making the run's prefix first if need be.
    WinePrefix() {
        std::unique_ptr<FILE, int (*)(FILE*)> out(popen(KELMARUS_WINE_RUN " --own-prefix", "r"),
                                                  pclose);
        if (!out) throw std::runtime_error("cannot run wine-run");
        std::string path;
        char buffer[4096];
        while (fgets(buffer, sizeof buffer, out.get())) path += buffer;
        while (!path.empty() && path.back() == '\n') path.pop_back();
        if (path.empty() || !std::filesystem::exists(std::filesystem::path(path) / ".made"))
            throw std::runtime_error("wine-run linked no prefix");
        path_ = path;
        // A runtime folder as a desktop session gives one (XDG_RUNTIME_DIR, owner only):
        // without it Wine 10 says on standard error that it is not set, mixing its words
        // with the program's.
        std::filesystem::create_directory(path_ / "xdg-runtime");
        std::filesystem::permissions(path_ / "xdg-runtime", std::filesystem::perms::owner_all);
    }
    ~WinePrefix() {
        // A server that has already gone leaves nothing to stop.
        [[maybe_unused]] const int stopped =
            std::system(("WINEPREFIX='" + path_.string() + "' wineserver -k 2>/dev/null").c_str());
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // The desktop's scale as Windows keeps it (LogPixels), for the programs started
    // afterwards.
    void SetDpi(int dpi) {
        const std::string command = "WINEPREFIX='" + path_.string() +
                                    "' " KELMARUS_WINE_RUN " --dpi " + std::to_string(dpi) +
                                    " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("wine-run could not set LogPixels");
    }
    // The environment a Windows program of this prefix runs with; `debug` chooses Wine's
    // trace channels (WINEDEBUG).
    LaunchOptions Options(const std::string& debug = "-all") const {
        return LaunchOptions()
            .with_env("WINEPREFIX=" + path_.string())
            .with_env("WINEARCH=win32")
            .with_env("WINEDEBUG=" + debug)
            .with_env("WINEDLLOVERRIDES=mscoree,mshtml=")
            .with_env("XDG_RUNTIME_DIR=" + (path_ / "xdg-runtime").string());
    }
    // The command that runs a Windows program (a Unix path) with its arguments.
    static std::vector<std::string> Command(std::vector<std::string> program) {
        program.insert(program.begin(), "wine");
        return program;
    }

  private:
    std::filesystem::path path_;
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
