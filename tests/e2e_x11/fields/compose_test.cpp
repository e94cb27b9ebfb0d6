// Dead keys and Compose sequences work from the first key a person can type: typed the
// moment the new window has the focus, while it may still be painting its first frame and
// before the program has had any other input, they give their characters in the field.

#include <gtest/gtest.h>

#include "program_instance.h"

namespace {

TEST(Compose, DeadKeysAndComposeSequencesFromTheFirstKey) {
    XServer server;
    // The person's UTF-8 locale and its Compose table; no input method server.
    const auto launch = LaunchOptions()
                            .with_env("LANG=C.UTF-8")
                            .without_env("LC_ALL")
                            .without_env("LC_CTYPE")
                            .without_env("XMODIFIERS");
    Process app = server.launch({KELMARUS_EXE}, launch);
    Display* const display = server.display();
    const auto window = wait_for_window(display, app.pid());
    ASSERT_TRUE(window && wait_for_focus(display, *window, 10s));
    // Each sequence gives a character of Windows-1251, so the field keeps it as it is.
    const struct {
        std::vector<const char*> keys;
        const char* gives;
    } sequences[] = {
        {{"dead_diaeresis", "Cyrillic_ie"}, "ё"},
        {{"Multi_key", "minus", "minus", "period"}, "–"},
        {{"Multi_key", "less", "less"}, "«"},
    };
    std::string expected;
    for (const auto& sequence : sequences) {
        for (const char* name : sequence.keys) ASSERT_TRUE(key(display, name)) << name;
        expected += sequence.gives;
    }
    ASSERT_TRUE(key(display, "ctrl+a"));
    EXPECT_EQ(CopySelection(display), expected);
}

}  // namespace
