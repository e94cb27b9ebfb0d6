/*
 * Plays a desktop's clipboard manager on an X connection and a thread of its own. The constructor
 * creates a window, obtains a server timestamp, takes the manager selection and then starts the
 * thread, which polls for requests, counts them and, if set to answer, fetches the clipboard and
 * replies. After that the connection belongs to the thread until the destructor has joined it. The
 * results pass to the test's thread under one mutex.
 */
#include "xharness/clipboard_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <stdexcept>

namespace xharness {
namespace {

using Clock = std::chrono::steady_clock;

Atom intern(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The next event of type `type` for `window` within two seconds; false when none came.
bool next_event(Display* display, Window window, int type, XEvent& event) {
    // Fixed once, so that other traffic waking the poll does not lengthen the wait.
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    for (;;) {
        // The queue is checked before polling, since Xlib may already have read the event off the
        // socket, where poll would no longer see it. The check also flushes pending requests.
        if (XCheckTypedWindowEvent(display, window, type, &event)) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

// The clipboard converted to `target` on `window`: the property's bytes and its type.
std::optional<std::pair<std::string, Atom>> convert(Display* display, Window window, Atom target,
                                                    Time time) {
    const Atom property = intern(display, "XHARNESS_SAVED");
    XConvertSelection(display, intern(display, "CLIPBOARD"), target, property, window, time);
    XEvent event;
    // Property None is how a refusal arrives, also when the selection has no owner.
    if (!next_event(display, window, SelectionNotify, event) || event.xselection.property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 4-byte units, so up to 4 MiB are read. True deletes the property once it
    // is read to its end, which leaves the name free for the next conversion.
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success)
        return std::nullopt;
    // Xlib returns format 32 items as longs, whatever their size: three atoms make 24 bytes where
    // a long has 8. Five items of format 8 make 5 bytes.
    const std::size_t bytes = count * (format == 32 ? sizeof(long) : format / 8);
    std::string value(reinterpret_cast<const char*>(data), data ? bytes : 0);
    if (data) XFree(data);
    return std::make_pair(value, type);
}

}  // namespace

ClipboardManager::ClipboardManager(const std::string& display_name, Answers answers)
    : answers_(answers), display_(XOpenDisplay(display_name.c_str())) {
    if (!display_) throw std::runtime_error("the clipboard manager cannot open " + display_name);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    // An owner needs a real timestamp: the one of a property change of its own.
    XSelectInput(display_, window_, PropertyChangeMask);
    XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>("clipboard manager"), 17);
    XEvent event;
    if (!next_event(display_, window_, PropertyNotify, event))
        throw std::runtime_error("the clipboard manager got no timestamp");
    const Atom manager = intern(display_, "CLIPBOARD_MANAGER");
    XSetSelectionOwner(display_, manager, window_, event.xproperty.time);
    // XSetSelectionOwner reports no failure, so asking for the owner is the way to learn whether
    // it worked.
    if (XGetSelectionOwner(display_, manager) != window_)
        throw std::runtime_error("the clipboard manager did not get CLIPBOARD_MANAGER");
    XSync(display_, False);
    // Started last, when all that serve() uses is set up.
    thread_ = std::thread([this] { serve(); });
}

ClipboardManager::~ClipboardManager() {
    // An idle thread notices this within about 20 ms. One inside save() first finishes its two
    // conversions, each waiting up to two seconds, so the join can take about four.
    stop_ = true;
    thread_.join();
    XCloseDisplay(display_);
}

int ClipboardManager::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> ClipboardManager::targets() const {
    const std::lock_guard lock(mutex_);
    return targets_;
}

std::optional<std::string> ClipboardManager::kept() const {
    const std::lock_guard lock(mutex_);
    return kept_;
}

void ClipboardManager::serve() {
    while (!stop_) {
        XEvent event;
        if (!XCheckTypedWindowEvent(display_, window_, SelectionRequest, &event)) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 20);
            continue;
        }
        const auto& request = event.xselectionrequest;
        if (request.target != intern(display_, "SAVE_TARGETS")) continue;
        {
            // Counted before the choice to answer, so a silent manager's requests count too. The
            // lock ends here because save() takes the same mutex, which is not recursive.
            const std::lock_guard lock(mutex_);
            ++requests_;
        }
        if (answers_ == Answers::Yes) save(&request);
    }
}

void ClipboardManager::save(const void* pending) {
    const auto& request = *static_cast<const XSelectionRequestEvent*>(pending);
    std::vector<std::string> names;
    // Both conversions come before the answer, as the requesting program may exit once it is
    // answered and take the clipboard's content with it.
    if (const auto targets =
            convert(display_, window_, intern(display_, "TARGETS"), request.time)) {
        // Format 32 data holds one atom per long, so 24 bytes give three names where a long has 8.
        const auto* atoms = reinterpret_cast<const long*>(targets->first.data());
        for (std::size_t i = 0; i < targets->first.size() / sizeof(long); ++i) {
            char* name = XGetAtomName(display_, static_cast<Atom>(atoms[i]));
            if (!name) continue;
            names.emplace_back(name);
            XFree(name);
        }
    }
    const auto text = convert(display_, window_, intern(display_, "UTF8_STRING"), request.time);
    {
        // Held just for the copy, so readers do not wait out the conversions. A failed text
        // conversion leaves the text kept earlier, while the target list is replaced even by an
        // empty one.
        const std::lock_guard lock(mutex_);
        targets_ = names;
        if (text) kept_ = text->first;
    }
    XEvent answer{};
    answer.xselection.type = SelectionNotify;
    answer.xselection.requestor = request.requestor;
    answer.xselection.selection = request.selection;
    answer.xselection.target = request.target;
    // None tells the requestor that the save failed.
    answer.xselection.property = text ? request.property : None;
    answer.xselection.time = request.time;
    XSendEvent(display_, request.requestor, False, NoEventMask, &answer);
    XFlush(display_);
}

}  // namespace xharness
