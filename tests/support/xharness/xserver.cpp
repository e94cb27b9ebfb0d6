#include "xharness/xserver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "xharness/wait.h"
#include "xharness/windows.h"

namespace xharness {
namespace {

constexpr auto start_timeout = 15s;

// Windows vanish while the harness looks at them (a program quits, a frame
// is destroyed); such errors are expected, and Xlib's default handler would
// end the whole test program.
int ignore_x_error(Display*, XErrorEvent*) {
    return 0;
}

// Reads the display number that Xvfb writes once it accepts connections.
std::string read_display_number(int fd) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + start_timeout;
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char c[16];
        const ssize_t n = read(fd, c, sizeof c);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        number.append(c, static_cast<std::size_t>(n));
    }
    number.pop_back();
    return number;
}

}  // namespace

XServer::XServer(const ServerOptions& options) {
    XSetErrorHandler(ignore_x_error);
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    fcntl(ready[1], F_SETFD, 0);  // Xvfb inherits the end it reports on
    const std::string screen = std::to_string(options.width) + "x" +
                               std::to_string(options.height) + "x" + std::to_string(options.depth);
    try {
        xvfb_.emplace("",
                      std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ready[1]),
                                               "-screen", "0", screen, "-nolisten", "tcp"},
                      LaunchOptions().capturing_output());
    } catch (...) {
        close(ready[0]);
        close(ready[1]);
        throw;
    }
    close(ready[1]);
    const std::string number = read_display_number(ready[0]);
    close(ready[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start:\n" + xvfb_->output());
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) throw std::runtime_error("cannot connect to Xvfb on " + name_);
    if (options.xft_dpi) {
        // The resource database xrdb writes; it lasts while this connection keeps the
        // server from resetting.
        const std::string resources = "Xft.dpi:\t" + std::to_string(*options.xft_dpi) + "\n";
        XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                        static_cast<int>(resources.size()));
        XSync(display_, False);
    }
    if (options.window_manager) start_window_manager();
}

void XServer::start_window_manager() {
    // openbox names its check window early but handles map requests only
    // once its start-up is over; then it runs the --startup command, which
    // marks the root window.
    window_manager_.emplace(
        name_,
        std::vector<std::string>{
            "openbox", "--sm-disable", "--config-file", XHARNESS_OPENBOX_RC, "--startup",
            "xprop -root -f _XHARNESS_WM_READY 8s -set _XHARNESS_WM_READY yes"},
        LaunchOptions().capturing_output());
    const bool ready = wait_until(
        [&] {
            const auto check = cardinal_property(display_, root(), "_NET_SUPPORTING_WM_CHECK");
            return check && !check->empty() &&
                   string_property(display_, root(), "_XHARNESS_WM_READY");
        },
        start_timeout);
    if (!ready)
        throw std::runtime_error("openbox did not start on " + name_ + ":\n" +
                                 window_manager_->output());
}

WindowId XServer::root() const {
    return DefaultRootWindow(display_);
}

XServer::~XServer() {
    if (display_) XCloseDisplay(display_);
    if (window_manager_) window_manager_->stop(1s);
    if (xvfb_) xvfb_->stop(2s);
}

}  // namespace xharness
