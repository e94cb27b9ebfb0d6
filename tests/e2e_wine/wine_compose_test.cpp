// Dead keys and compose sequences of X's input method under Wine: typed into the field that
// has the focus as the window comes up, they give their characters there, as on X11.

#include <gtest/gtest.h>

#include "compose_sequences.h"
#include "wine_session.h"

namespace {

TEST(WineCompose, DeadKeysAndComposeSequencesGiveTheirCharacters) {
    XServer server;
    WinePrefix prefix;
    auto launch = prefix.Options("+event").capturing_output();
    const WineProgram w(server, KELMARUS_EXE, InComposeLocale(launch));
    const auto typed = TypeComposeSequences(w.display);
    ASSERT_TRUE(typed);
    EXPECT_EQ(FocusedFieldText(w.display), *typed);
}

}  // namespace
