// The harness checked against real X: Xvfb, openbox and a probe client
// whose colour and input log are known.
#include "xharness/xharness.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <thread>

// Xlib's macros (None, Bool) would break GoogleTest's headers: it comes last.
#include <X11/Xlib.h>

namespace xharness {
namespace {

constexpr Rgb red{255, 0, 0};

// The probe's log lines of one kind ("text", "key", "button"), without the kind.
std::vector<std::string> log_lines(const Process& probe, const std::string& kind) {
    // Kind "key" turns the line "key Tab -" into "Tab -". The log is parsed afresh on each call,
    // so a caller can poll this until a line turns up.
    std::vector<std::string> lines;
    std::istringstream log(probe.output());
    for (std::string line; std::getline(log, line);)
        if (line.compare(0, kind.size() + 1, kind + " ") == 0)
            lines.push_back(line.substr(kind.size() + 1));
    return lines;
}

// Joins the pieces in order of arrival. A typed tab survives, because the log is split at newlines
// only.
std::string typed_text(const Process& probe) {
    std::string text;
    for (const auto& piece : log_lines(probe, "text")) text += piece;
    return text;
}

// GoogleTest builds a new fixture for each test, so each one has its own server. Probes are locals
// of the test body and so end before the server does.
class WindowTest : public ::testing::Test {
  protected:
    Process start_probe(const std::string& title, const std::string& colour = "red") {
        return server.launch({PROBE_EXE, title, colour, "200", "120", "100", "150"},
                             LaunchOptions().capturing_output());
    }

    XServer server;
    // Must stay below server, whose constructor has to run before the display is asked for.
    Display* d = server.display();
};

TEST_F(WindowTest, FindsTheDecoratedWindowByPidAndExactName) {
    Process probe = start_probe("Проба окна");
    const auto by_pid = wait_for_window(d, probe.pid());
    ASSERT_TRUE(by_pid) << probe.output();
    // Looking up by process and by title must agree on one window, the client rather than the
    // decoration around it.
    EXPECT_EQ(wait_for_window(d, "Проба окна", 1s), by_pid);
    EXPECT_FALSE(wait_for_window(d, "Проба", 100ms)) << "a prefix of the title is not the title";
    EXPECT_EQ(windows_of(d, probe.pid()), std::vector<WindowId>{*by_pid});

    const auto client = client_rect(d, *by_pid);
    const auto frame = frame_rect(d, *by_pid);
    const auto extents = frame_extents(d, *by_pid);
    ASSERT_TRUE(client && frame && extents);
    EXPECT_EQ(client->width, 200);
    EXPECT_EQ(client->height, 120);
    EXPECT_TRUE(frame->contains(*client));
    EXPECT_GT(extents->top, extents->left) << "a title bar above the client";
    // The frame is the client grown by the extents: with 1 left, 1 right, 20 above and 5 below, a
    // 200 by 120 client would have a 202 by 145 frame starting 1 to the left and 20 higher.
    EXPECT_EQ(*frame, (Rect{client->x - static_cast<int>(extents->left),
                            client->y - static_cast<int>(extents->top),
                            client->width + static_cast<int>(extents->left + extents->right),
                            client->height + static_cast<int>(extents->top + extents->bottom)}));

    EXPECT_EQ(string_list_property(d, *by_pid, "WM_CLASS"),
              (std::vector<std::string>{"probe", "Probe"}));
    EXPECT_EQ(property_type(d, *by_pid, "_NET_WM_NAME"), "UTF8_STRING");
    EXPECT_EQ(cardinal_property(d, *by_pid, "_NET_WM_PID"),
              (std::vector<unsigned long>{static_cast<unsigned long>(probe.pid())}));
    // The window manager sets this property, not the probe, so it shows that openbox has taken the
    // window over.
    const auto actions = atom_property(d, *by_pid, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(actions);
    EXPECT_NE(std::find(actions->begin(), actions->end(), "_NET_WM_ACTION_CLOSE"), actions->end());
    // A property that does not exist gives an empty result, not an error.
    EXPECT_FALSE(string_property(d, *by_pid, "_NO_SUCH_PROPERTY"));
    const auto hints = size_hints(d, *by_pid);
    ASSERT_TRUE(hints);
    EXPECT_EQ(hints->min_size, std::pair(200, 120));
    EXPECT_EQ(hints->max_size, std::pair(200, 120));

    const auto memory = process_memory(probe.pid());
    ASSERT_TRUE(memory);
    EXPECT_GT(memory->rss_kib, 0);
    EXPECT_GE(memory->peak_rss_kib, memory->rss_kib);
}

TEST_F(WindowTest, CapturesTheWindowsColourInsideItsFrame) {
    Process probe = start_probe("red probe");
    const auto window = wait_for_window(d, probe.pid());
    ASSERT_TRUE(window);
    // A window can be mapped before its contents are drawn, and a capture taken then would not
    // show the colour yet.
    ASSERT_TRUE(wait_until_painted(d, *window));
    const Rect client = *client_rect(d, *window);
    const Rect frame = *frame_rect(d, *window);

    const Image shot = capture(d, frame);
    // The image's origin is the frame's corner, so the client's screen position is shifted by it.
    const Rect inside{client.x - frame.x, client.y - frame.y, client.width, client.height};
    EXPECT_EQ(shot.count(red, 0, inside), client.width * client.height);
    EXPECT_EQ(shot.count(red, 0), client.width * client.height) << "the frame shows no red";
    EXPECT_EQ(shot.pixel(inside.x, inside.y), red);
    // One row above the client lies the title bar, so a capture shifted by a single row would fail
    // here.
    EXPECT_NE(shot.pixel(inside.x, inside.y - 1), red);
    EXPECT_EQ(count_differences(shot.crop(inside), capture(d, client)), 0);
    // Images of different sizes count as different in all pixels of the larger frame image.
    EXPECT_EQ(count_differences(shot, capture(d, client)), frame.width * frame.height);
    EXPECT_EQ(count_differences(capture_screen(d).crop(frame), shot), 0);

    // The PNG read back by ImageMagick holds the same pixels.
    const std::string png =
        testing::TempDir() + "xharness-probe-" + std::to_string(getpid()) + ".png";
    // The process id in the file name keeps test programs running side by side from overwriting
    // each other's file.
    ASSERT_TRUE(shot.save_png(png));
    Process decode("", {"convert", png, "-depth", "8", "rgb:-"},
                   LaunchOptions().capturing_output());
    ASSERT_TRUE(decode.wait_exit(10s));
    std::remove(png.c_str());
    std::string expected;
    // Raw RGB output has three bytes a pixel, row by row from the top, so the expected bytes are
    // built in that order.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            for (std::uint8_t channel :
                 {shot.pixel(x, y).r, shot.pixel(x, y).g, shot.pixel(x, y).b})
                expected.push_back(static_cast<char>(channel));
    // Compared inside EXPECT_TRUE so that a failure does not print the binary data.
    EXPECT_TRUE(decode.output() == expected);
}

TEST_F(WindowTest, ClicksAndKeysReachTheWindow) {
    Process probe = start_probe("input probe");
    const auto window = wait_for_window(d, probe.pid());
    // Keys go to the window that has the focus, so a key sent before the probe has it would be
    // lost.
    ASSERT_TRUE(window && wait_until_painted(d, *window) && wait_for_focus(d, *window));
    const Rect client = *client_rect(d, *window);

    // The probe logs window coordinates, so a click at the client's corner plus (17, 29) must read
    // "1 17 29", the 1 being the button.
    click(d, client.x + 17, client.y + 29);
    ASSERT_TRUE(wait_until([&] { return !log_lines(probe, "button").empty(); }));
    EXPECT_EQ(log_lines(probe, "button").front(), "1 17 29");

    // Some names change on the way: Shift with Tab arrives as ISO_Left_Tab, and a capital A brings
    // its own Shift. The probe lists shift before ctrl whatever order was asked for.
    const struct {
        const char* combination;
        const char* received;
    } keys[] = {
        {"Tab", "Tab -"},     {"shift+Tab", "ISO_Left_Tab shift"},
        {"ctrl+a", "a ctrl"}, {"Control+Shift+F4", "F4 shift,ctrl"},
        {"A", "A shift"},     {"space", "space -"},
    };
    for (const auto& k : keys) {
        // Counted before sending, so that a line from an earlier press cannot pass for this one.
        const std::size_t before = log_lines(probe, "key").size();
        ASSERT_TRUE(key(d, k.combination)) << k.combination;
        ASSERT_TRUE(wait_until([&] { return log_lines(probe, "key").size() > before; }))
            << k.combination;
        const auto received = log_lines(probe, "key");
        EXPECT_EQ(received.back(), k.received) << k.combination;
    }
    EXPECT_FALSE(key(d, "NoSuchKey"));
    // The byte 0xD0 opens a two-byte UTF-8 sequence, and the second byte is absent.
    EXPECT_FALSE(type_text(d, "\xd0")) << "malformed UTF-8";
    EXPECT_FALSE(key(d, "hyper+a"));

    // The Tab, A and space sent above have already left text in the log, so the new text is
    // expected after it.
    const std::string before = typed_text(probe);
    const std::string typed = "Жук ёж, z!\tЯ";
    ASSERT_TRUE(type_text(d, typed));
    EXPECT_TRUE(wait_until([&] { return typed_text(probe) == before + typed; })) << probe.output();
}

// openbox takes a click in a client with a grab that freezes the pointer until it has
// handled the press, but not the keyboard: with openbox slow to answer, a key sent right
// after the click must still reach the window after it.
TEST_F(WindowTest, AKeyAfterAClickArrivesAfterItWhileTheWindowManagerLags) {
    Process probe = start_probe("input probe");
    const auto window = wait_for_window(d, probe.pid());
    ASSERT_TRUE(window && wait_until_painted(d, *window) && wait_for_focus(d, *window));
    const Rect client = *client_rect(d, *window);
    ASSERT_NE(server.window_manager(), nullptr);
    const pid_t manager = server.window_manager()->pid();

    // Stopping the process stands in for a slow window manager: the click's grab stays unanswered
    // until the process continues.
    ASSERT_EQ(kill(manager, SIGSTOP), 0);
    // Continued from another thread, because the calls below may block this one while the manager
    // is stopped.
    std::thread resume([manager] {
        std::this_thread::sleep_for(300ms);
        kill(manager, SIGCONT);
    });
    click(d, client.x + 17, client.y + 29);
    // The result is kept and asserted after the join: an ASSERT that returned earlier would
    // destroy a joinable thread, which terminates the program.
    const bool sent = key(d, "Tab");
    resume.join();
    ASSERT_TRUE(sent);
    ASSERT_TRUE(wait_until([&] {
        return !log_lines(probe, "button").empty() && !log_lines(probe, "key").empty();
    })) << probe.output();
    // Both positions are taken from one copy of the log, where the earlier line has the smaller
    // offset.
    const std::string log = probe.output();
    EXPECT_LT(log.find("button 1 17 29"), log.find("key Tab")) << log;
}

TEST_F(WindowTest, AltF4AndTheCloseButtonCloseTheWindow) {
    // A fresh probe for each way of closing, since the first one ends its process.
    for (const bool by_button : {false, true}) {
        Process probe = start_probe(by_button ? "close by button" : "close by Alt+F4");
        const auto window = wait_for_window(d, probe.pid());
        ASSERT_TRUE(window);
        ASSERT_TRUE(wait_until_painted(d, *window));
        if (by_button) {
            const auto button = close_button(d, *window);
            ASSERT_TRUE(button);
            click(d, button->first, button->second);
        } else {
            ASSERT_TRUE(key(d, "alt+F4"));
        }
        const auto status = probe.wait_exit(2s);
        ASSERT_TRUE(status) << (by_button ? "close button" : "Alt+F4");
        // A clean exit shows that the probe was asked to close and left its loop, and was not
        // killed.
        EXPECT_TRUE(status->exited_cleanly()) << status->code << " " << probe.output();
    }
}

TEST_F(WindowTest, ClipboardRoundTrip) {
    // Grows to at least 1 MiB, more than one core X request can carry. Each line holds the length
    // so far, so a lost or repeated piece would show: the first line takes 15 bytes, and the
    // second therefore says 15.
    std::string large;
    while (large.size() < (1u << 20)) large += "строка " + std::to_string(large.size()) + "\n";
    for (const std::string& text :
         {std::string("12.05.1980"), std::string("вас ожидает тоска (melancholy)"), large}) {
        // Owns the clipboard for one round only; its end makes way for the next owner and, after
        // the last round, leaves none.
        ClipboardOwner owner(d, text);
        const auto read = read_clipboard(d);
        ASSERT_TRUE(read) << text.size() << " bytes";
        // The size is compared first, as its failure message stays short where the text itself is
        // too long to print.
        EXPECT_EQ(read->size(), text.size());
        EXPECT_TRUE(*read == text) << text.size() << " bytes";
    }
    EXPECT_TRUE(wait_until([&] { return !read_clipboard(d); })) << "the last owner has gone";
}

// On this display a pixel is an index into a colormap, so a capture has to translate indexes into
// colours. The test checks both sides: the translated colour, and the raw index looked up again
// through Xlib.
TEST(EightBitDisplay, CaptureGivesColoursOfTheColormap) {
    XServer server(ServerOptions().with_size(640, 480).with_depth(8).without_window_manager());
    Display* d = server.display();
    ASSERT_EQ(DefaultVisual(d, DefaultScreen(d))->c_class, PseudoColor);
    Process probe = server.launch({PROBE_EXE, "palette probe", "#3366cc", "64", "32", "10", "20"});
    const auto window = wait_for_window(d, probe.pid());
    ASSERT_TRUE(window);
    ASSERT_TRUE(wait_until_painted(d, *window));
    const Rect client = *client_rect(d, *window);
    EXPECT_EQ(client, (Rect{10, 20, 64, 32})) << "no window manager moves it";

    const Image shot = capture(d, client);
    EXPECT_EQ(shot.distinct_colours(), (std::set<Rgb>{{0x33, 0x66, 0xcc}}));
    // A window of one colour must consist of a single index, which is then queried below.
    ASSERT_EQ(shot.distinct_raw().size(), 1u);
    XColor entry{};
    entry.pixel = *shot.distinct_raw().begin();
    XQueryColor(d, DefaultColormap(d, DefaultScreen(d)), &entry);
    // Xlib's channels have 16 bits; the upper 8 are the usual value, as 0x3333 >> 8 is 0x33.
    EXPECT_EQ(entry.red >> 8, 0x33);
    EXPECT_EQ(entry.blue >> 8, 0xcc);
}

TEST(Lifetime, ProgramsAndServersEndWithTheirScope) {
    pid_t pid = 0;
    // Opened outside the block so that it outlives the servers and can notice the end of the one
    // it connects to.
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(connection, 0);
    {
        XServer server(ServerOptions().without_window_manager());
        XServer neighbour(ServerOptions().without_window_manager());
        EXPECT_NE(server.name(), neighbour.name());
        // A bare connection to the server, which sees the server end.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Drops the colon of the display name: ":99" would lead to the socket /tmp/.X11-unix/X99.
        const std::string path = "/tmp/.X11-unix/X" + server.name().substr(1);
        // At most one byte less than the field is copied, so the zero from the initialization
        // above still ends the path.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        Process probe = server.launch({PROBE_EXE, "short-lived", "red", "10", "10", "0", "0"});
        pid = probe.pid();
        // Shows that the probe does not end by itself, so its disappearance below is due to
        // leaving the scope.
        EXPECT_FALSE(probe.wait_exit(100ms)) << "still running";
        EXPECT_TRUE(probe.running());
    }
    errno = 0;
    // Signal 0 sends nothing and only tests whether the process exists. A zombie would still be
    // found, so ESRCH means it was also waited for.
    EXPECT_EQ(kill(pid, 0), -1) << "the probe is gone and reaped";
    EXPECT_EQ(errno, ESRCH);
    pollfd hangup{connection, POLLIN, 0};
    char byte;
    // A read of 0 bytes is the end of the stream, which comes once the server has closed its side;
    // the wait is limited to 2 seconds.
    EXPECT_TRUE(poll(&hangup, 1, 2000) == 1 && read(connection, &byte, 1) == 0)
        << "the server is gone";
    close(connection);

    // A program that cannot be started is reported by the constructor, not by a later exit status.
    EXPECT_THROW(Process("", {"/nonexistent/program"}), std::runtime_error);
}

// A status holds an exit code and a signal: "exit 3" gives {3, 0}, and a shell that kills itself
// gives {-1, SIGKILL}. Standard output and error end up in one captured text.
TEST(Lifetime, ReportsHowAProgramEnded) {
    const struct {
        const char* script;
        LaunchOptions options;
        ExitStatus status;
        const char* output;
    } cases[] = {
        {"echo out; echo err >&2; exit 3", LaunchOptions(), {3, 0}, "out\nerr\n"},
        {"kill -KILL $$", LaunchOptions(), {-1, SIGKILL}, ""},
        {"cat", LaunchOptions().with_input("fed on stdin"), {0, 0}, "fed on stdin"},
        {"echo \"$HARNESS_PROBE $DISPLAY\"",
         LaunchOptions().with_env("HARNESS_PROBE=set"),
         {0, 0},
         "set :42\n"},
    };
    for (const auto& c : cases) {
        LaunchOptions options = c.options;
        // The first argument becomes the program's DISPLAY, as the last case shows; no server has
        // to run at :42, because the shell opens no display.
        Process shell(":42", {"sh", "-c", c.script}, options.capturing_output());
        const auto status = shell.wait_exit(5s);
        // Stops here on a timeout, since the status is dereferenced below.
        ASSERT_TRUE(status) << c.script;
        EXPECT_EQ(status->code, c.status.code) << c.script;
        EXPECT_EQ(status->signal, c.status.signal) << c.script;
        EXPECT_EQ(shell.output(), c.output) << c.script;
    }
}

}  // namespace
}  // namespace xharness
