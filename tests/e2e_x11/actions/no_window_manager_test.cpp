// On an X server without a window manager the program gives itself the keyboard focus:
// Edit1 takes keys at once, wherever the pointer is.

#include "program_instance.h"

namespace {

TEST(NoWindowManager, Edit1TakesKeysAtOnce) {
    XServer server(ServerOptions().without_window_manager());
    // Away from the window, so that keys do not reach it by following the pointer.
    move_pointer(server.display(), 1010, 760);
    ProgramInstance w(server);  // waits until the window has the focus
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "ctrl+a"));
    EXPECT_EQ(CopySelection(w.display), kBirth);
    ASSERT_TRUE(key(w.display, "Tab") && type_text(w.display, kDate) && key(w.display, "Tab") &&
                key(w.display, "space"));
    EXPECT_EQ(FieldText(w, "Edit3"), kLine) << "Prognose answers as with a window manager";
}

}  // namespace
