// Start-up of the program beside a floor program and a peer, on one Xvfb with openbox: the
// time from exec to the first painted frame and the peak resident memory after it, over
// interleaved runs (floor, peer, program, floor, ...). The floor only shows the picture;
// the peer is the same window written plainly in the toolkit (peer.cpp).
// Usage: startup_bench [RUNS]   (20 by default)
//        startup_bench RUNS --dpi DPI
//        startup_bench RUNS --wine WINE_RUN PROGRAM.exe FLOOR.exe PEER.exe [--dpi DPI]
//   With --dpi the X server's desktop says Xft.dpi DPI (192 for 200 %), on a screen large
//   enough for the scaled window; the floor shows the picture decoded at that scale, and
//   the peer, which knows no scale, is left out.
//   The --wine form measures the Windows build under Wine, WINE_RUN being the build's
//   runner, beside the Win32 floor and peer (bench/windows/) given the program's client
//   area; each subject's probe watches its whole client area there, so its first frame is
//   when all of it looks as when settled. With --dpi there, all run in a prefix of their
//   own whose LogPixels is DPI, the peer left out as above.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "screen_probe.h"
#include "summary.h"
#include "xharness/wine_prefix.h"

using namespace xharness;
using namespace std::chrono_literals;

namespace {

// Time after the first frame for the rest of start-up, before the peak is read.
constexpr auto settle = 500ms;

struct Subject {
    Subject(std::string n, std::vector<std::string> a) : name(std::move(n)), argv(std::move(a)) {}

    std::string name;
    std::vector<std::string> argv;
    // What the probe sees once the window is painted: one shot, or two while a caret
    // blinks in the probed area.
    std::vector<ScreenProbe::Shot> pictures;
    std::vector<double> milliseconds, cpuMilliseconds, peakMiB;
};

// The time the process has spent on a CPU so far (the scheduler's count, in ns), which
// tells work from waiting; nothing when it has gone.
std::optional<double> CpuMilliseconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    if (!(schedstat >> nanoseconds)) return std::nullopt;
    return nanoseconds / 1e6;
}

// Where the probe looks for the first frame in a client area.
using ProbedStrips = std::vector<Rect> (*)(const Rect& client);

// Rows near the top and the bottom of the picture, clear of the controls, and one through
// the buttons: the program paints the whole window at once, the peer its widgets in turn
// with the buttons last, so once all three show, the whole frame has been painted. The
// fields, where a caret appears with the focus, stay out of the probe.
std::vector<Rect> PictureRows(const Rect& client) {
    return {{client.x, client.y + 2, client.width, 1},
            {client.x, client.y + 124, client.width, 1},
            {client.x, client.y + client.height - 3, client.width, 1}};
}

// The whole client area: on Win32 the form and each control paint apart.
std::vector<Rect> WholeClient(const Rect& client) {
    return {client};
}

// The distinct shots the probe sees over a while (a caret blinks twice a second).
std::vector<ScreenProbe::Shot> SettledShots(const ScreenProbe& probe) {
    std::vector<ScreenProbe::Shot> shots;
    for (const auto end = ScreenProbe::Clock::now() + 1200ms; ScreenProbe::Clock::now() < end;
         std::this_thread::sleep_for(20ms)) {
        auto shot = probe.Look();
        if (std::ranges::find(shots, shot) == shots.end()) shots.push_back(std::move(shot));
    }
    if (shots.size() > 2) throw std::runtime_error("the window keeps changing after start-up");
    return shots;
}

// Runs the subject once until it has painted and keeps what the probe of `client` then
// sees. The client area must be `client`; an empty `client` takes the subject's own.
Rect Calibrate(const XServer& server, Rect client, ProbedStrips strips, Subject& subject) {
    Process process = server.launch(subject.argv);
    Display* display = server.display();
    const auto window = wait_for_window(display, process.pid());
    if (!window || !wait_until_painted(display, *window))
        throw std::runtime_error(subject.name + ": no painted window");
    const Rect own = *client_rect(display, *window);
    if (client == Rect{}) client = own;
    if (own != client)
        throw std::runtime_error(subject.name + ": the client area is not where the program's is");
    const ScreenProbe probe(display, strips(client));
    subject.pictures = SettledShots(probe);
    process.kill();
    if (!probe.WaitForNone(subject.pictures, 5s))
        throw std::runtime_error(subject.name + ": the window stays on the screen");
    return client;
}

void Measure(const XServer& server, const ScreenProbe& probe, Subject& subject) {
    const auto start = ScreenProbe::Clock::now();
    Process process = server.launch(subject.argv);
    const auto painted = probe.WaitForAny(subject.pictures, 20s);
    if (!painted) throw std::runtime_error(subject.name + ": the picture did not appear");
    const auto cpu = CpuMilliseconds(process.pid());
    std::this_thread::sleep_for(settle);
    const auto memory = process_memory(process.pid());
    if (!memory || !cpu) throw std::runtime_error(subject.name + ": ended by itself");
    process.kill();
    if (!probe.WaitForNone(subject.pictures, 5s))
        throw std::runtime_error(subject.name + ": the window stays on the screen");
    std::this_thread::sleep_for(100ms);  // openbox forgets the window
    subject.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(*painted - start).count());
    subject.cpuMilliseconds.push_back(*cpu);
    subject.peakMiB.push_back(memory->peak_rss_kib / 1024.0);
}

// The goals for the program against its peer, as ratios of medians: the first frame
// sooner, and the peak memory no higher.
struct Goals {
    bool memory;
};

void Report(const Subject& floor, const Subject& peer, const Subject& program, int runs,
            const Goals& goals) {
    std::printf("%d interleaved runs each; median (min .. max)\n\n", runs);
    std::printf(
        "| | Floor | Peer | Program | Program / peer, medians | Program / peer, minima | "
        "Program / floor, medians | Goal |\n"
        "|---|---|---|---|---|---|---|---|\n");
    enum class Goal { none, under, atMost };
    const auto row = [&](const char* what, std::vector<double> Subject::* samples, int decimals,
                         Goal goal) {
        const Summary f = Summarize(floor.*samples), e = Summarize(peer.*samples),
                      p = Summarize(program.*samples);
        const double ratio = p.median / e.median;
        char verdict[32] = "-";
        if (goal != Goal::none)
            std::snprintf(verdict, sizeof verdict, "%s 1.00: %s",
                          goal == Goal::under ? "under" : "at most",
                          (goal == Goal::under ? ratio < 1 : ratio <= 1) ? "met" : "missed");
        std::printf("| %s | %s | %s | %s | %.2f | %.2f | %.2f | %s |\n", what,
                    Format(f, decimals).c_str(), Format(e, decimals).c_str(),
                    Format(p, decimals).c_str(), ratio, p.min / e.min, p.median / f.median,
                    verdict);
    };
    row("Exec to first frame, ms", &Subject::milliseconds, 1, Goal::under);
    row("CPU time until then, ms", &Subject::cpuMilliseconds, 1, Goal::none);
    row("Peak resident memory (VmHWM), MiB", &Subject::peakMiB, 2,
        goals.memory ? Goal::atMost : Goal::none);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int runs = args.empty() ? 20 : std::atoi(args[0].c_str());
    if (runs < 1) throw std::invalid_argument("RUNS must be a positive number");
    const bool wine = (args.size() == 6 || args.size() == 8) && args[1] == "--wine";
    const std::size_t dpiAt = wine ? 6 : 1;
    const bool scaled = args.size() == dpiAt + 2 && args[dpiAt] == "--dpi";
    if (args.size() > 1 && !(wine && args.size() == 6) && !scaled)
        throw std::invalid_argument(
            "usage: startup_bench [RUNS [--dpi DPI | --wine WINE_RUN PROGRAM FLOOR PEER [--dpi "
            "DPI]]]");
    const int dpiValue = scaled ? std::atoi(args[dpiAt + 1].c_str()) : 96;
    if (dpiValue < 96 || dpiValue > 384) throw std::invalid_argument("DPI must be 96 to 384");
    const std::string dpi = std::to_string(dpiValue);
    ServerOptions options;
    if (scaled) options.with_size(2560, 1600);
    if (scaled && !wine) options.with_xft_dpi(dpiValue);
    XServer server(options);
    // At a scale under Wine the subjects run in a prefix of the benchmark's own at that
    // LogPixels (WINEPREFIX, which WINE_RUN takes).
    std::optional<LinkedWinePrefix> winePrefix;
    if (wine && scaled) {
        winePrefix.emplace(args[2]);
        winePrefix->SetDpi(dpiValue);
        setenv("WINEPREFIX", winePrefix->path().c_str(), 1);
    }
    Subject program("program",
                    wine ? std::vector{args[2], args[3]} : std::vector<std::string>{KELMARUS_EXE});
    const ProbedStrips strips = wine ? WholeClient : PictureRows;
    // The floor and the peer are put where the program's client area lands.
    const Rect client = Calibrate(server, {}, strips, program);
    const std::string x = std::to_string(client.x), y = std::to_string(client.y);
    const std::string width = std::to_string(client.width), height = std::to_string(client.height);
    const auto placed = [&](const std::string& exe) {
        if (wine) return std::vector{args[2], exe, x, y, width, height};
        if (scaled) return std::vector{exe, x, y, dpi};
        return std::vector{exe, x, y};
    };
    Subject floor("floor", placed(wine ? args[4] : STARTUP_FLOOR_EXE));
    std::optional<Subject> peer;
    if (!scaled) peer.emplace("peer", placed(wine ? args[5] : STARTUP_PEER_EXE));
    Calibrate(server, client, strips, floor);
    if (peer) Calibrate(server, client, strips, *peer);

    const ScreenProbe probe(server.display(), strips(client));
    for (int run = 0; run < runs; ++run) {
        Measure(server, probe, floor);
        if (peer) Measure(server, probe, *peer);
        Measure(server, probe, program);
    }
    std::printf("The program's client area: %d x %d at %d, %d\n", client.width, client.height,
                client.x, client.y);
    Report(floor, peer ? *peer : floor, program, runs, Goals{.memory = !wine});
    if (!peer) std::printf("\n(no peer at a scale: its columns are the floor's)\n");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
}
