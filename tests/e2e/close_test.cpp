// Every way to close the main window ends the program at once with status zero.

#include <vector>

#include "program.h"

namespace {

// Runs a table of named ways to close, the shared ones and then the program's own, each on a
// freshly started program because the way before has ended its own. Each round sees Escape leave
// the program running, then acts and waits up to program.exitPatience for the exit status.
TEST_P(Close, EveryWayEndsTheProgramAtOnceWithStatusZero) {
    std::vector<Way> ways = {
        {"Close clicked", [](ProgramInstance& w) { w.ClickControl("BitBtn2"); }},
        {"Space on Close, five Tabs on from Edit1",
         [](ProgramInstance& w) {
             // The Tabs pass Edit2, Button1, Edit3 and BitBtn1, and the fifth lands on BitBtn2.
             for (int i = 0; i < 5; ++i) ASSERT_TRUE(key(w.display, "Tab"));
             ASSERT_TRUE(key(w.display, "space"));
         }},
        {"Space on Close, Shift+Tab back from Edit1",
         [](ProgramInstance& w) {
             ASSERT_TRUE(key(w.display, "shift+Tab"));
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
    ways.insert(ways.end(), program.ownCloseWays.begin(), program.ownCloseWays.end());
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const auto w = desktop->Start();
        // Escape does not close it.
        ASSERT_TRUE(key(w->display, "Escape"));
        ASSERT_FALSE(w->app.wait_exit(300ms));
        // An ASSERT failing inside act leaves only that lambda, so the wait for the exit still
        // follows.
        way.act(*w);
        const auto status = w->app.wait_exit(program.exitPatience);
        ASSERT_TRUE(status) << "still running";
        EXPECT_TRUE(status->exited_cleanly())
            << "code " << status->code << ", signal " << status->signal;
    }
}

}  // namespace
