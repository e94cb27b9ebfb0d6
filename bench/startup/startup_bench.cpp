// Start-up of the program beside the floor program, on one Xvfb with openbox: the time
// from exec to the first painted frame (the picture's pixels on the screen) and the peak
// resident memory after it, over interleaved runs (floor, program, floor, ...).
// Usage: startup_bench [RUNS]   (20 by default)
//        startup_bench RUNS --dpi DPI
//        startup_bench RUNS --wine WINE_RUN PROGRAM.exe FLOOR.exe
//   With --dpi the X server's desktop says Xft.dpi DPI (192 for 200 %), on a screen large
//   enough for the scaled window; the floor shows the picture decoded at that scale.
//   The second form measures the Windows build under Wine, WINE_RUN being the build's
//   runner, beside the Win32 floor (bench/windows/floor_win32.cpp) given the program's
//   client area. The floor paints no picture: each subject's probe watches the rows of
//   its own client area, so its first frame is when all of them look as when settled.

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

// Rows near the top and the bottom of the picture, clear of the controls: FLTK paints the
// whole window at once, so once both show the picture, the whole frame has been painted.
std::vector<Rect> PictureRows(const Rect& client) {
    return {{client.x, client.y + 2, client.width, 1},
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

// The goals for the program against its floor, as ratios of medians.
struct Goals {
    double time;
    std::optional<double> memory;
};

void Report(const Subject& floor, const Subject& program, int runs, const Goals& goals) {
    std::printf("%d interleaved runs each; median (min .. max)\n\n", runs);
    std::printf(
        "| | Floor | Program | Program / floor, medians | Program / floor, minima | Goal |\n"
        "|---|---|---|---|---|---|\n");
    const auto row = [](const char* what, const std::vector<double>& floorSamples,
                        const std::vector<double>& programSamples, int decimals,
                        std::optional<double> goal) {
        const Summary f = Summarize(floorSamples), p = Summarize(programSamples);
        const double ratio = p.median / f.median;
        char verdict[32] = "-";
        if (goal)
            std::snprintf(verdict, sizeof verdict, "%.2f: %s", *goal,
                          ratio <= *goal ? "met" : "missed");
        std::printf("| %s | %s | %s | %.2f | %.2f | %s |\n", what, Format(f, decimals).c_str(),
                    Format(p, decimals).c_str(), ratio, p.min / f.min, verdict);
    };
    row("Exec to first frame, ms", floor.milliseconds, program.milliseconds, 1, goals.time);
    row("CPU time until then, ms", floor.cpuMilliseconds, program.cpuMilliseconds, 1, {});
    row("Peak resident memory (VmHWM), MiB", floor.peakMiB, program.peakMiB, 2, goals.memory);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int runs = args.empty() ? 20 : std::atoi(args[0].c_str());
    if (runs < 1) throw std::invalid_argument("RUNS must be a positive number");
    const bool wine = args.size() == 5 && args[1] == "--wine";
    const bool scaled = args.size() == 3 && args[1] == "--dpi";
    if (args.size() > 1 && !wine && !scaled)
        throw std::invalid_argument(
            "usage: startup_bench [RUNS [--dpi DPI | --wine WINE_RUN PROGRAM FLOOR]]");
    ServerOptions options;
    if (scaled) options.with_size(2560, 1600).with_xft_dpi(std::atoi(args[2].c_str()));
    XServer server(options);
    Subject program("program",
                    wine ? std::vector{args[2], args[3]} : std::vector<std::string>{KELMARUS_EXE});
    const ProbedStrips strips = wine ? WholeClient : PictureRows;
    // The floor is put where the program's client area lands.
    const Rect client = Calibrate(server, {}, strips, program);
    const std::string x = std::to_string(client.x), y = std::to_string(client.y);
    Subject floor("floor", wine ? std::vector{args[2], args[4], x, y, std::to_string(client.width),
                                              std::to_string(client.height)}
                           : scaled ? std::vector<std::string>{STARTUP_FLOOR_EXE, x, y, args[2]}
                                    : std::vector<std::string>{STARTUP_FLOOR_EXE, x, y});
    Calibrate(server, client, strips, floor);
    if (!wine && floor.pictures != program.pictures)
        std::printf("note: the floor's picture differs from the program's in the probed rows\n");

    const ScreenProbe probe(server.display(), strips(client));
    for (int run = 0; run < runs; ++run) {
        Measure(server, probe, floor);
        Measure(server, probe, program);
    }
    Report(floor, program, runs, wine ? Goals{1.2, {}} : Goals{1.25, 1.2});
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
}
