// Dead keys and Compose sequences work from the first key a person can type: typed the
// moment the new window has the focus, while it may still be painting its first frame and
// before the program has had any other input, they give their characters in the field.

#include <gtest/gtest.h>

#include "compose_sequences.h"
#include "program_instance.h"

namespace {

TEST(Compose, DeadKeysAndComposeSequencesFromTheFirstKey) {
    XServer server;
    LaunchOptions launch;
    Process app = server.launch({KELMARUS_EXE}, InComposeLocale(launch));
    Display* const display = server.display();
    const auto window = wait_for_window(display, app.pid());
    ASSERT_TRUE(window && wait_for_focus(display, *window, 10s));
    const auto typed = TypeComposeSequences(display);
    ASSERT_TRUE(typed);
    EXPECT_EQ(FocusedFieldText(display), *typed);
}

}  // namespace
