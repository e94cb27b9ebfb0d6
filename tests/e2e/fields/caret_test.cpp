// The caret of the focused field blinks, as desktop fields' carets do: the field's picture
// changes at the caret and comes back, again and again, with nothing typed.

#include <gtest/gtest.h>

#include <thread>

#include "field_program.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

TEST(Caret, BlinksInTheFocusedField) {
    FieldProgram session;
    auto& w = session.w;
    ASSERT_TRUE(type_text(w.display, kBirth));
    const auto& r = controlRects.at("Edit1");
    const Rect field{w.client.x + r.x, w.client.y + r.y, r.width, r.height};
    // The field shows all that was typed once its caret has blinked: each key shows the caret
    // and starts its blink anew, and a program that is slow to read the keys may not have
    // drawn them yet when the last is sent (the text comes in all at once then).
    Image first = capture(w.display, field);
    ASSERT_TRUE(wait_until(
        [&] {
            Image now = capture(w.display, field);
            const bool blinked = now != first && !ChangedBeyondTheCaret(first, now);
            first = std::move(now);
            return blinked;
        },
        5s))
        << "the caret never blinked";
    // Hidden and shown twice over; only a caret's few columns change.
    for (int blink = 0; blink < 2; ++blink) {
        SCOPED_TRACE(blink);
        std::optional<Image> other;
        ASSERT_TRUE(wait_until(
            [&] {
                Image now = capture(w.display, field);
                if (now == first) return false;
                other = std::move(now);
                return true;
            },
            5s))
            << "the caret never changed";
        int changed = 0;
        for (int y = 0; y < field.height; ++y)
            for (int x = 0; x < field.width; ++x)
                if (other->pixel(x, y) != first.pixel(x, y)) ++changed;
        EXPECT_LE(changed, 3 * field.height) << "more than a caret changed";
        ASSERT_TRUE(wait_until([&] { return capture(w.display, field) == first; }, 5s))
            << "the caret never came back";
    }
}

#ifndef KELMARUS_WINE_RUN
// Lays a window of the test's own over `area` and takes it away again, so that what lies
// under it is drawn anew.
void DrawnAnew(Display* display, const Rect& area) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    const Window cover =
        XCreateWindow(display, DefaultRootWindow(display), area.x, area.y,
                      static_cast<unsigned>(area.width), static_cast<unsigned>(area.height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    wait_until([&] { return is_viewable(display, cover); }, 5s);
    XDestroyWindow(display, cover);
    XSync(display, False);
}

// FLTK's input shows no caret beside a selection (the system's edit control blinks it at the
// selection's end): drawn anew in any phase of the blink, the field keeps its selection.
TEST(Caret, ASelectionStaysAsItIsWhateverThePhaseOfTheBlink) {
    FieldProgram session;
    auto& w = session.w;
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "shift+Home"));
    const auto& r = controlRects.at("Edit1");
    const Rect field{w.client.x + r.x, w.client.y + r.y, r.width, r.height};
    const Image selected = Settled(w.display, field);
    EXPECT_GT(selected.count({0, 0, 128}, 0), 0) << "the selection in the highlight colour";
    // Drawn anew every 300 ms, within each half of a blink at least once.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        std::this_thread::sleep_for(300ms);
        DrawnAnew(w.display, field);
        EXPECT_TRUE(wait_until([&] { return capture(w.display, field) == selected; }, 2s));
    }
}
#endif

}  // namespace
