// Two instances side by side, each with fields of its own.

#include "program.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>

namespace {

TEST_P(TwoInstances, RunSideBySideEachWithItsOwnFields) {
    const auto first = desktop->Start();
    // Both open at the stored place; the first moves up out of the second's way.
    XMoveWindow(first->display, first->window, 100, 40);
    XFlush(first->display);
    ASSERT_TRUE(wait_until(
        [&] {
            first->client = *client_rect(first->display, first->window);
            return first->client.y < 250;
        },
        3s));
    const auto second = desktop->Start();
    ASSERT_NE(first->window, second->window);
    ASSERT_TRUE(WaitUntilDrawn(first->display, first->window));

    ASSERT_TRUE(TypeDates(second->display, "02.02.2002", "03.03.2003") &&
                key(second->display, "space"));
    first->Click(5, 5);  // activates the first again
    EXPECT_EQ(FieldText(*first, "Edit3"), "") << "the second's request left the first alone";
    first->ClickControl("Edit1");
    ASSERT_TRUE(TypeDates(first->display, kBirth, kDate));
    first->ClickControl("Button1");

    const auto secondLine = EngineOutcome("02.02.2002", "03.03.2003").line;
    ASSERT_NE(secondLine, kLine);
    EXPECT_EQ(FieldText(*first, "Edit3"), kLine);
    EXPECT_EQ(FieldText(*second, "Edit3"), secondLine);
    EXPECT_EQ(FieldText(*second, "Edit1"), "02.02.2002");
    capture(first->display, {0, 0, 1024, 768}).save_png(testing::TempDir() + "two_instances.png");

    second->ClickControl("BitBtn2");
    const auto status = second->app.wait_exit(program.exitPatience);
    ASSERT_TRUE(status && status->exited_cleanly());
    EXPECT_TRUE(first->app.running());
    first->Click(5, 5);  // activates the first again
    EXPECT_EQ(FieldText(*first, "Edit1"), kBirth);
}

}  // namespace
