/*
 * Reads X selections by running xclip and capturing its output, and holds one by leaving an xclip
 * running that offers the bytes. Taking a selection goes through a watch on ownership events, set
 * up before xclip starts, so success is judged by an event from the server and not by a delay. The
 * watch works on the caller's X connection, while xclip is a client of its own.
 */
#include "xharness/clipboard.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <stdexcept>

#include "xharness/wait.h"

namespace xharness {
namespace {

std::optional<std::string> read_selection(Display* display, const char* selection,
                                          std::chrono::milliseconds timeout) {
    // xclip talks to the server over another connection, so requests still buffered on this one
    // must be handled before it asks.
    XSync(display, False);
    Process xclip(DisplayString(display),
                  {"xclip", "-o", "-selection", selection, "-t", "UTF8_STRING"},
                  LaunchOptions().capturing_output());
    const auto status = xclip.wait_exit(timeout);
    // A timeout and a failed exit both give nothing; output captured up to then is dropped.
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

SelectionWatch::SelectionWatch(Display* display, const char* selection)
    : display_(display), selection_(XInternAtom(display, selection, False)) {
    int error_base = 0, major = 5, minor = 0;
    if (!XFixesQueryExtension(display_, &event_base_, &error_base) ||
        !XFixesQueryVersion(display_, &major, &minor))
        throw std::runtime_error("the X server has no XFixes");
    XFixesSelectSelectionInput(display_, DefaultRootWindow(display_), selection_,
                               XFixesSetSelectionOwnerNotifyMask);
    // Makes the server handle the registration before the constructor returns; otherwise a program
    // started next could take the selection unseen.
    XSync(display_, False);
}

SelectionWatch::~SelectionWatch() {
    // Order matters: mask 0 stops new notices, the sync brings in those already sent, and the loop
    // removes them so that a later watch on this connection does not take them for its own.
    XFixesSelectSelectionInput(display_, DefaultRootWindow(display_), selection_, 0);
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, event_base_ + XFixesSelectionNotify, &event)) {
    }
}

std::optional<WindowId> SelectionWatch::wait_for_owner(std::chrono::milliseconds timeout) {
    std::optional<WindowId> owner;
    wait_until(
        [&] {
            XEvent event;
            // Empties the queue on each try, so the latest owner wins. Notices of a selection
            // given up (owner None) or of another selection are dropped.
            while (XCheckTypedEvent(display_, event_base_ + XFixesSelectionNotify, &event)) {
                const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
                if (notify.selection == selection_ && notify.owner != None) owner = notify.owner;
            }
            return owner.has_value();
        },
        timeout);
    return owner;
}

std::pair<Process, WindowId> offer_selection(
    Display* display, const char* selection, const char* target, const std::string& bytes,
    const std::function<Process(std::vector<std::string>, LaunchOptions)>& launch) {
    // Must exist before the launch, or a quick xclip could own the selection before anyone
    // watches.
    SelectionWatch watch(display, selection[0] == 'p' ? "PRIMARY" : "CLIPBOARD");
    // -quiet keeps xclip in the foreground, so it stays ours to end.
    Process xclip = launch({"xclip", "-i", "-quiet", "-selection", selection, "-t", target},
                           LaunchOptions().with_input(bytes).capturing_output());
    const auto owner = watch.wait_for_owner(5s);
    if (!owner)
        throw std::runtime_error(std::string("xclip did not take the ") + selection + ": " +
                                 xclip.output());
    return {std::move(xclip), *owner};
}

ClipboardOwner::ClipboardOwner(Display* display, const std::string& bytes)
    : xclip_([&] {
          // Runs while xclip_ is being initialised. window_ is declared before xclip_, so its
          // default 0 is already in place and this assignment lasts; with the members swapped, the
          // 0 would overwrite it.
          auto [xclip, window] = offer_selection(
              display, "clipboard", "UTF8_STRING", bytes,
              [&](std::vector<std::string> command, LaunchOptions options) {
                  return Process(DisplayString(display), std::move(command), std::move(options));
              });
          window_ = window;
          // A structured binding is not moved by a plain return, hence the explicit move.
          return std::move(xclip);
      }()) {}

}  // namespace xharness
