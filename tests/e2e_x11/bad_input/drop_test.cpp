// Text dragged from another program over the fields (the XDND protocol): an edit field
// takes no drops, so a dragged megabyte never reaches the toolkit's transfer.

#include <gtest/gtest.h>

#include <array>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

// A drag source of the test's own, speaking XDND version 5 to one target window.
class DragSource {
  public:
    DragSource(Display* display, WindowId target)
        : display_(display),
          target_(target),
          window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)) {}
    ~DragSource() {
        Send("XdndLeave", {static_cast<long>(window_), 0, 0, 0, 0});
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }

    void Enter() {
        Send("XdndEnter",
             {static_cast<long>(window_), 5L << 24, static_cast<long>(Intern("UTF8_STRING")),
              static_cast<long>(Intern("text/plain;charset=utf-8")),
              static_cast<long>(Intern("text/plain"))});
    }

    // Moves the drag to root point (x, y); whether the target says it would take a drop
    // there, or nothing when it does not answer.
    std::optional<bool> AcceptsAt(int x, int y) {
        Send("XdndPosition", {static_cast<long>(window_), 0, (static_cast<long>(x) << 16) | y,
                              CurrentTime, static_cast<long>(Intern("XdndActionCopy"))});
        std::optional<bool> accepted;
        const ::Atom status = Intern("XdndStatus");
        wait_until([&] {
            XEvent event;
            while (XCheckTypedWindowEvent(display_, window_, ClientMessage, &event))
                if (event.xclient.message_type == status)
                    accepted = (event.xclient.data.l[1] & 1) != 0;
            return accepted.has_value();
        });
        return accepted;
    }

  private:
    ::Atom Intern(const char* name) const { return XInternAtom(display_, name, False); }

    void Send(const char* message, std::array<long, 5> data) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target_;
        event.xclient.message_type = Intern(message);
        event.xclient.format = 32;
        for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
        XSendEvent(display_, target_, False, NoEventMask, &event);
        XFlush(display_);
    }

    Display* display_;
    WindowId target_;
    Window window_;
};

TEST(Drop, NoFieldTakesDraggedTextAndTheWindowGoesOn) {
    XServer server;
    ProgramInstance w(server);
    DragSource drag(w.display, w.window);
    drag.Enter();
    for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
        const auto& r = controlRects.at(field);
        EXPECT_EQ(drag.AcceptsAt(w.client.x + r.x + r.width / 2, w.client.y + r.y + r.height / 2),
                  false)
            << field;
    }
    EXPECT_TRUE(AnswersTab(w.display, w.client));
    EXPECT_TRUE(w.app.running());
}

}  // namespace
