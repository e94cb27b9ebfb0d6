// Answer time of "Prognose" with long texts in Edit1 and Edit2, pasted through the
// clipboard: from the click to Edit3 showing the answer, on Xvfb with openbox.
// Usage: answer_bench [RUNS [BYTES]]   (5 runs, 1 MiB in each field by default)

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "screen_probe.h"
#include "summary.h"

using namespace xharness;
using namespace std::chrono_literals;

namespace {

// The controls' places in the client area, as the stored layout has them.
const std::map<std::string, Rect> controls = {
    {"Edit1", {16, 56, 153, 21}},
    {"Edit2", {184, 56, 161, 21}},
    {"Edit3", {360, 56, 273, 21}},
    {"Button1", {192, 112, 75, 25}},
};

// `date` and a space over and over, cut to `size` bytes and ending in a digit.
std::string Dates(const std::string& date, std::size_t size) {
    std::string text;
    while (text.size() < size) text += date + ' ';
    text.resize(size);
    while (text.back() < '0' || text.back() > '9') text.back() = '0';
    return text;
}

class MainWindow {
  public:
    MainWindow(const XServer& server, Process& process)
        : display_(server.display()), process_(process) {
        const auto window = wait_for_window(display_, process.pid());
        if (!window || !wait_until_painted(display_, *window) || !wait_for_focus(display_, *window))
            throw std::runtime_error("the program's window did not come up");
        client_ = *client_rect(display_, *window);
    }

    Rect Place(const std::string& control) const {
        const Rect r = controls.at(control);
        return {client_.x + r.x, client_.y + r.y, r.width, r.height};
    }
    void Click(const std::string& control) const {
        const Rect r = Place(control);
        click(display_, r.x + r.width / 2, r.y + r.height / 2);
    }
    Image Look(const std::string& control) const { return capture(display_, Place(control)); }

    // Waits until the control's pixels have stopped changing for 300 ms.
    Image Settled(const std::string& control) const {
        Image last = Look(control);
        for (auto still = ScreenProbe::Clock::now(); ScreenProbe::Clock::now() - still < 300ms;) {
            std::this_thread::sleep_for(20ms);
            if (Image now = Look(control); now != last) {
                last = std::move(now);
                still = ScreenProbe::Clock::now();
            }
            CheckRunning();
        }
        return last;
    }

    // Pastes `text` through the clipboard over the field's content.
    void Paste(const std::string& field, const std::string& text) const {
        const ClipboardOwner owner(display_, text);
        Click(field);
        const Image before = Settled(field);
        if (!key(display_, "ctrl+a") || !key(display_, "ctrl+v"))
            throw std::runtime_error("no keys for Ctrl+A, Ctrl+V");
        if (!wait_until([&] { return Look(field) != before || !process_.running(); }, 60s, 5ms))
            throw std::runtime_error(field + " did not take the paste");
        CheckRunning();
        Settled(field);
    }

    // Clicks "Prognose" with XTest straight away and returns when the press was sent.
    ScreenProbe::Clock::time_point ClickPrognose() const {
        const Rect r = Place("Button1");
        move_pointer(display_, r.x + r.width / 2, r.y + r.height / 2);
        const auto start = ScreenProbe::Clock::now();
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        return start;
    }

    Display* display() const { return display_; }

    void CheckRunning() const {
        if (process_.running()) return;
        const auto status = process_.wait_exit(0ms);
        throw std::runtime_error("the program has ended: " +
                                 (status->signal ? "signal " + std::to_string(status->signal)
                                                 : "exit code " + std::to_string(status->code)));
    }

  private:
    Display* display_;
    Process& process_;
    Rect client_;
};

}  // namespace

int main(int argc, char** argv) try {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const long bytes = argc > 2 ? std::atol(argv[2]) : 1L << 20;
    if (runs < 1 || bytes < 1)
        throw std::invalid_argument("RUNS and BYTES must be positive numbers");
    XServer server;
    Process process = server.launch({KELMARUS_EXE});
    const MainWindow window(server, process);
    window.Paste("Edit1", Dates("12.05.1980", static_cast<std::size_t>(bytes)));
    window.Paste("Edit2", Dates("01.06.2006", static_cast<std::size_t>(bytes)));
    const ScreenProbe edit3(window.display(), {window.Place("Edit3")});

    // The first answer shows what Edit3 looks like answered; after that Edit3 is emptied
    // before each click, with the focus back in Edit2 where it was.
    const auto empty = edit3.Look();
    window.ClickPrognose();
    if (!edit3.WaitForChange(empty, 60s))
        throw std::runtime_error("Edit3 did not change after a click on \"Prognose\"");
    const std::vector<Image> answered{window.Settled("Edit3")};

    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        window.Click("Edit3");
        if (!key(window.display(), "ctrl+a") || !key(window.display(), "BackSpace"))
            throw std::runtime_error("no keys for Ctrl+A, BackSpace");
        window.Click("Edit2");
        window.Settled("Edit2");
        if (window.Settled("Edit3") == answered.front())
            throw std::runtime_error("Edit3 could not be emptied");
        const auto start = window.ClickPrognose();
        const auto shown = edit3.WaitFor(answered, 60s);
        if (!shown) throw std::runtime_error("Edit3 did not show the answer again");
        milliseconds.push_back(std::chrono::duration<double, std::milli>(*shown - start).count());
    }
    const auto memory = process_memory(process.pid());
    if (!memory) throw std::runtime_error("the program has ended");
    std::printf("%d runs with %ld bytes in each of Edit1 and Edit2; median (min .. max)\n\n", runs,
                bytes);
    std::printf("| | Figure |\n|---|---|\n");
    std::printf("| Click on \"Prognose\" to Edit3 repainted, ms | %s |\n",
                Format(Summarize(milliseconds), 1).c_str());
    std::printf("| Peak resident memory (VmHWM) after the answers, MiB | %.2f |\n",
                memory->peak_rss_kib / 1024.0);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "answer_bench: %s\n", error.what());
    return 1;
}
