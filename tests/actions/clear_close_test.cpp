// "Clear" and the ways to end the program; two instances side by side.

#include <functional>

#include "program_instance.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>

namespace {

// White inside the field's border: no text, no caret.
bool LooksEmpty(const Image& client, const std::string& field) {
    const auto& r = controlRects.at(field);
    // Two pixels come off each side, so a field of 100 by 20 is judged on 96 by 16, or 1536
    // pixels.
    const Rect inside{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    // The tolerance is 0: a single pixel that is not pure white, such as the caret's, makes the
    // field count as not empty.
    return client.count({255, 255, 255}, 0, inside) == inside.width * inside.height;
}

TEST(Clear, EmptiesAllThreeFieldsAndTypingGoesToEdit1) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate) && key(w.display, "space"));
    // Edit3 has to be filled first, or finding it empty after Clear would prove nothing.
    ASSERT_EQ(FieldText(w, "Edit3"), kLine);
    w.ClickControl("BitBtn1");
    EXPECT_TRUE(wait_until(
        [&] {
            const auto client = w.Client();
            return LooksEmpty(client, "Edit2") && LooksEmpty(client, "Edit3") &&
                   !LooksEmpty(client, "Edit1");
        },
        3s))
        << "Edit2 and Edit3 empty, the caret in Edit1";
    w.Client().save_png(testing::TempDir() + "cleared.png");
    ASSERT_TRUE(type_text(w.display, "7"));
    ASSERT_TRUE(key(w.display, "shift+Home"));  // the typed text, without a click
    // Text left in Edit1 would also have passed the pixel check above; here, standing before the
    // caret, it would be copied along with the 7.
    EXPECT_EQ(CopySelection(w.display), "7");
    EXPECT_EQ(FieldText(w, "Edit2"), "");
    EXPECT_EQ(FieldText(w, "Edit3"), "");
}

TEST(Close, EveryWayEndsTheProgramAtOnceWithStatusZero) {
    const struct {
        const char* way;
        std::function<void(ProgramInstance&)> close;
    } cases[] = {
        {"Close clicked", [](ProgramInstance& w) { w.ClickControl("BitBtn2"); }},
        {"Space on Close",
         [](ProgramInstance& w) {
             // A failed ASSERT leaves only this lambda; the test itself goes on to wait for the
             // exit.
             for (int i = 0; i < 5; ++i) ASSERT_TRUE(key(w.display, "Tab"));  // Edit1 to BitBtn2
             ASSERT_TRUE(key(w.display, "space"));
         }},
        {"the title bar's close button",
         [](ProgramInstance& w) {
             const auto button = close_button(w.display, w.window);
             ASSERT_TRUE(button);
             click(w.display, button->first, button->second);
         }},
        {"Alt+F4", [](ProgramInstance& w) { ASSERT_TRUE(key(w.display, "alt+F4")); }},
    };
    XServer server;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ProgramInstance w(server);
        // Escape does not close it.
        ASSERT_TRUE(key(w.display, "Escape"));
        // An exit within these 300 ms is caught here, so that it is not credited to the way of
        // closing tried next.
        ASSERT_FALSE(w.app.wait_exit(300ms));
        c.close(w);
        const auto status = w.app.wait_exit(1s);
        ASSERT_TRUE(status) << "still running";
        EXPECT_TRUE(status->exited_cleanly())
            << "code " << status->code << ", signal " << status->signal;
    }
}

TEST(TwoInstances, RunSideBySideEachWithItsOwnFields) {
    XServer server;
    ProgramInstance first(server);
    // Both open at the stored place; the first moves up out of the second's way.
    XMoveWindow(first.display, first.window, 100, 40);
    // XMoveWindow only queues its request in Xlib's buffer; the flush sends it.
    XFlush(first.display);
    ASSERT_TRUE(wait_until(
        [&] {
            // Stored on each poll, so that first.client ends up as the rectangle after the move.
            first.client = *client_rect(first.display, first.window);
            return first.client.y < 250;
        },
        3s));
    ProgramInstance second(server);
    ASSERT_TRUE(wait_until_painted(first.display, first.window));

    ASSERT_TRUE(TypeDates(second.display, "02.02.2002", "03.03.2003") &&
                key(second.display, "space"));
    // Keys go to the window with the focus, so this click must come before the first instance's
    // dates are typed.
    first.ClickControl("Edit1");
    ASSERT_TRUE(TypeDates(first.display, kBirth, kDate));
    first.ClickControl("Button1");

    const auto secondLine = EngineOutcome("02.02.2002", "03.03.2003").line;
    // With equal lines, a mix-up between the two instances would go unnoticed below.
    ASSERT_NE(secondLine, kLine);
    EXPECT_EQ(FieldText(first, "Edit3"), kLine);
    EXPECT_EQ(FieldText(second, "Edit3"), secondLine);
    EXPECT_EQ(FieldText(second, "Edit1"), "02.02.2002");
    capture(first.display, {0, 0, 1024, 768}).save_png(testing::TempDir() + "two_instances.png");

    second.ClickControl("BitBtn2");
    const auto status = second.app.wait_exit(1s);
    ASSERT_TRUE(status && status->exited_cleanly());
    // Checked once the second's exit is confirmed; reading Edit1 then shows that the first still
    // answers, not merely that its process exists.
    EXPECT_TRUE(first.app.running());
    EXPECT_EQ(FieldText(first, "Edit1"), kBirth);
}

}  // namespace
