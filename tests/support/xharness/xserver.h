// An X server of one test's own: Xvfb on a free display number, optionally
// with openbox as window manager, both ready when the constructor returns
// and both stopped by the destructor. Tests running in parallel each get
// a server of their own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "xharness/process.h"
#include "xharness/xdisplay.h"

namespace xharness {

// Built by chaining: ServerOptions().with_depth(8).without_window_manager().
struct ServerOptions {
    int width = 1024;
    int height = 768;
    int depth = 24;  // 24 (TrueColor) or 8 (PseudoColor)
    bool window_manager = true;
    // The desktop's Xft.dpi resource, as desktops set it for a scale (none: not set).
    std::optional<int> xft_dpi = std::nullopt;

    ServerOptions& with_size(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    ServerOptions& with_depth(int bits) {
        depth = bits;
        return *this;
    }
    ServerOptions& with_xft_dpi(int dpi) {
        xft_dpi = dpi;
        return *this;
    }
    ServerOptions& without_window_manager() {
        window_manager = false;
        return *this;
    }
};

class XServer {
  public:
    // Throws std::runtime_error, with the server's own messages, when Xvfb
    // or openbox does not come up.
    explicit XServer(const ServerOptions& options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    // The harness's own connection, used by every other harness call.
    Display* display() const { return display_; }
    WindowId root() const;
    // openbox's process; none on a server started without a window manager.
    const Process* window_manager() const { return window_manager_ ? &*window_manager_ : nullptr; }

    // Starts a program on this server.
    Process launch(const std::vector<std::string>& argv, const LaunchOptions& options = {}) const {
        return Process(name_, argv, options);
    }

  private:
    void start_window_manager();

    std::string name_;
    std::optional<Process> xvfb_;
    std::optional<Process> window_manager_;
    Display* display_ = nullptr;
};

}  // namespace xharness
