#include "fltk/x11/selection.h"

#include <FL/Fl.H>
// For fl_message_window, the window FLTK owns the selections with.
#define FL_INTERNALS
#include <FL/x.H>
#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

namespace fltk_backend {

namespace {

using Clock = std::chrono::steady_clock;

// How long an owner may keep us waiting for its next step, and for the whole transfer:
// past that it has hung or gone, and the paste is dropped rather than the window.
constexpr auto stepPatience = std::chrono::seconds(5);
constexpr auto transferPatience = std::chrono::seconds(30);
// Longer properties are read in pieces of this many 32-bit units (1 MiB).
constexpr long pieceUnits = 1 << 18;

Atom Intern(const char* name) {
    return XInternAtom(fl_display, name, False);
}

Atom AtomOf(Selection selection) {
    return selection == Selection::Clipboard ? Intern("CLIPBOARD") : XA_PRIMARY;
}

Bool ForWindow(Display*, XEvent* event, XPointer window) {
    return event->xany.window == *reinterpret_cast<Window*>(window);
}

// STRING is ISO 8859-1, whose characters are the first 256 of Unicode.
std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// An unmapped window of the transfer's own: its property receives the text, and its events
// are taken off the queue here while everything else waits there for FLTK.
class Requestor {
  public:
    Requestor()
        : window_(XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0,
                                      0, 0)),
          property_(Intern("KELMARUS_PASTE")),
          giveUp_(Clock::now() + transferPatience) {
        XSelectInput(fl_display, window_, PropertyChangeMask);
    }
    ~Requestor() { XDestroyWindow(fl_display, window_); }
    Requestor(const Requestor&) = delete;
    Requestor& operator=(const Requestor&) = delete;

    // The selection asked for as `target`, in UTF-8. Nothing when the owner refuses that
    // target (`refused` is then set), answers with no text or keeps us waiting too long.
    std::optional<std::string> Convert(Atom selection, Atom target, bool& refused) {
        XConvertSelection(fl_display, selection, target, property_, window_, fl_event_time);
        XEvent event;
        do {
            if (!Next(event)) return std::nullopt;
        } while (event.type != SelectionNotify);
        refused = event.xselection.property == None;
        if (refused) return std::nullopt;
        auto text = Take();
        if (!text || text->type != Intern("INCR")) return Decoded(text);
        // Taking the INCR property asked for the first piece; an empty piece ends the text.
        Piece whole{None, {}};
        for (;;) {
            if (!Next(event)) return std::nullopt;
            if (event.type != PropertyNotify || event.xproperty.atom != property_ ||
                event.xproperty.state != PropertyNewValue)
                continue;
            const auto piece = Take();
            if (!piece) return std::nullopt;
            if (piece->bytes.empty()) return Decoded(whole);
            whole.type = piece->type;
            whole.bytes += piece->bytes;
        }
    }

  private:
    // The next event for our window; false when the owner kept us waiting too long.
    bool Next(XEvent& event) {
        const auto deadline = std::min(Clock::now() + stepPatience, giveUp_);
        while (
            !XCheckIfEvent(fl_display, &event, ForWindow, reinterpret_cast<XPointer>(&window_))) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd connection{ConnectionNumber(fl_display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left));
        }
        return true;
    }

    // A property's 8-bit data, and its type, which names the encoding.
    struct Piece {
        Atom type;
        std::string bytes;
    };

    // Reads the property and deletes it, which tells an INCR owner to go on. Data of other
    // formats (INCR's announcement of the size) is left out. Nothing when it cannot be read.
    std::optional<Piece> Take() {
        Piece piece{None, {}};
        for (long offset = 0;;) {
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(fl_display, window_, property_, offset, pieceUnits, False,
                                   AnyPropertyType, &piece.type, &format, &count, &after,
                                   &data) != Success)
                return std::nullopt;
            if (format == 8) piece.bytes.append(reinterpret_cast<const char*>(data), count);
            if (data) XFree(data);
            if (after == 0 || format != 8) break;
            offset += static_cast<long>(count / 4);
        }
        XDeleteProperty(fl_display, window_, property_);
        XFlush(fl_display);
        return piece;
    }

    // The text in UTF-8, by the type the owner gave it: STRING is Latin-1, UTF8_STRING
    // (and what else owners call their text) is taken as UTF-8.
    static std::optional<std::string> Decoded(const std::optional<Piece>& piece) {
        if (!piece) return std::nullopt;
        return piece->type == XA_STRING ? Latin1ToUtf8(piece->bytes) : piece->bytes;
    }

    Window window_;
    Atom property_;
    Clock::time_point giveUp_;
};

}  // namespace

bool SelectionIsOurs(Selection selection) {
    return XGetSelectionOwner(fl_display, AtomOf(selection)) == fl_message_window;
}

bool SelectionOwned(Selection selection) {
    return XGetSelectionOwner(fl_display, AtomOf(selection)) != None;
}

std::optional<std::string> ReadSelection(Selection selection) {
    const Atom atom = AtomOf(selection);
    if (XGetSelectionOwner(fl_display, atom) == None) return std::nullopt;
    Requestor requestor;
    bool refused = false;
    if (auto text = requestor.Convert(atom, Intern("UTF8_STRING"), refused)) return text;
    if (!refused) return std::nullopt;
    return requestor.Convert(atom, XA_STRING, refused);
}

}  // namespace fltk_backend
