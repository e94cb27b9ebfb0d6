// Dead keys and compose sequences of X's input method under Wine: typed into the field that
// has the focus as the window comes up, they give their characters there, as on X11.

#include <gtest/gtest.h>

#include "wine_session.h"

namespace {

TEST(WineCompose, DeadKeysAndComposeSequencesGiveTheirCharacters) {
    XServer server;
    WinePrefix prefix;
    // The person's UTF-8 locale and its Compose table; no input method server.
    const auto launch = prefix.Options("+event")
                            .capturing_output()
                            .with_env("LANG=C.UTF-8")
                            .without_env("LC_ALL")
                            .without_env("LC_CTYPE")
                            .without_env("XMODIFIERS");
    const WineProgram w(server, KELMARUS_EXE, launch);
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
        for (const char* name : sequence.keys) ASSERT_TRUE(key(w.display, name)) << name;
        expected += sequence.gives;
    }
    EXPECT_EQ(FocusedFieldText(w.display), expected);
}

}  // namespace
