#include "xharness/clipboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <stdexcept>

#include "xharness/wait.h"

namespace xharness {
namespace {

std::optional<std::string> read_selection(Display* display, const char* selection,
                                          std::chrono::milliseconds timeout) {
    XSync(display, False);
    Process xclip(DisplayString(display),
                  {"xclip", "-o", "-selection", selection, "-t", "UTF8_STRING"},
                  LaunchOptions().capturing_output());
    const auto status = xclip.wait_exit(timeout);
    if (!status || !status->exited_cleanly()) return std::nullopt;
    return xclip.output();
}

}  // namespace

WindowId clipboard_owner(Display* display) {
    return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

std::optional<std::string> read_clipboard(Display* display, std::chrono::milliseconds timeout) {
    return read_selection(display, "clipboard", timeout);
}

std::optional<std::string> read_primary(Display* display, std::chrono::milliseconds timeout) {
    return read_selection(display, "primary", timeout);
}

ClipboardWatch::ClipboardWatch(Display* display) : display_(display) {
    int error_base = 0, major = 5, minor = 0;
    if (!XFixesQueryExtension(display_, &event_base_, &error_base) ||
        !XFixesQueryVersion(display_, &major, &minor))
        throw std::runtime_error("the X server has no XFixes");
    XFixesSelectSelectionInput(display_, DefaultRootWindow(display_),
                               XInternAtom(display_, "CLIPBOARD", False),
                               XFixesSetSelectionOwnerNotifyMask);
    XSync(display_, False);
}

ClipboardWatch::~ClipboardWatch() {
    XFixesSelectSelectionInput(display_, DefaultRootWindow(display_),
                               XInternAtom(display_, "CLIPBOARD", False), 0);
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, event_base_ + XFixesSelectionNotify, &event)) {
    }
}

bool ClipboardWatch::wait_for_owner(std::chrono::milliseconds timeout) {
    return wait_until(
        [&] {
            XEvent event;
            return XCheckTypedEvent(display_, event_base_ + XFixesSelectionNotify, &event) == True;
        },
        timeout);
}

ClipboardOwner::ClipboardOwner(Display* display, const std::string& bytes)
    : xclip_([&] {
          const Window before = clipboard_owner(display);
          // -quiet keeps xclip in the foreground, so it stays ours to end.
          Process p(DisplayString(display),
                    {"xclip", "-i", "-quiet", "-selection", "clipboard", "-t", "UTF8_STRING"},
                    LaunchOptions().with_input(bytes).capturing_output());
          const bool owned = wait_until([&] {
              window_ = clipboard_owner(display);
              return window_ != None && window_ != before;
          });
          if (!owned) throw std::runtime_error("xclip did not take the clipboard: " + p.output());
          return p;
      }()) {}

}  // namespace xharness
