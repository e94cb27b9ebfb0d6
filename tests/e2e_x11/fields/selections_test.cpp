// The X conventions of the fields: a selection made by the keyboard is the PRIMARY
// selection, as one made by the mouse; what was copied is handed to a clipboard manager
// when the program ends, and without one (or with one that does not answer) the program
// still ends at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"

namespace {

TEST(Selections, KeyboardSelectionSetsPrimary) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "Tab") &&
                type_text(w.display, kDate) && key(w.display, "shift+Tab"));
    // Each step starts with PRIMARY held by another program; steps that select take it.
    const std::string marker = "(someone else's)";
    struct Step {
        std::vector<const char*> keys;
        std::string primary;
    } steps[] = {
        {{"End", "shift+Left", "shift+Left", "shift+Left", "shift+Left"}, "1980"},
        {{"shift+Home"}, kBirth},
        {{"Home", "shift+Right", "shift+Right"}, "12"},
        {{"Home", "shift+End"}, kBirth},
        {{"Left", "ctrl+a"}, kBirth},
        {{"Tab"}, kDate},  // the whole text selected as the focus arrives
        {{"shift+Tab"}, kBirth},
        {{"Right", "Left", "End"}, marker},  // moving the caret selects nothing
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys.front());
        const SelectionOffer other(server, "primary", "UTF8_STRING", marker);
        for (const char* k : step.keys) ASSERT_TRUE(key(w.display, k)) << k;
        // What does not select leaves PRIMARY alone: give the keys time to be handled.
        if (step.primary == marker) std::this_thread::sleep_for(500ms);
        std::string primary;
        wait_until(
            [&] { return (primary = read_primary(w.display, 1s).value_or("")) == step.primary; },
            5s);
        EXPECT_EQ(primary, step.primary);
    }
}

enum class Manager { Answers, Silent, Absent };

struct Ending {
    const char* what;
    Manager manager;
    bool copied;  // the program owns the clipboard as it ends
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.what;
}

class ExitWithClipboard : public testing::TestWithParam<Ending> {};

TEST_P(ExitWithClipboard, TheManagerKeepsWhatWasCopiedAndTheProgramEndsAtOnce) {
    const auto& c = GetParam();
    XServer server;
    std::optional<ClipboardManager> manager;
    if (c.manager != Manager::Absent)
        manager.emplace(server.name(), c.manager == Manager::Answers
                                           ? ClipboardManager::Answers::Yes
                                           : ClipboardManager::Answers::Never);
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));
    if (c.copied) {
        ASSERT_EQ(FieldText(w, "Edit1"), kBirth);
    }
    w.ClickControl("BitBtn2");
    // A hang check, not a speed figure: the handoff waits a second at most.
    const auto status = w.app.wait_exit(3s);
    ASSERT_TRUE(status) << "still running 3 s after Close";
    EXPECT_TRUE(status->exited_cleanly());
    if (!manager) return;
    EXPECT_EQ(manager->requests(), c.copied ? 1 : 0) << "asked only for a clipboard of its own";
    if (c.manager != Manager::Answers) return;
    EXPECT_EQ(manager->kept(), c.copied ? std::optional(kBirth) : std::nullopt);
    if (c.copied) {
        EXPECT_THAT(manager->targets(), testing::Contains("UTF8_STRING"));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ExitWithClipboard,
                         testing::Values(Ending{"ManagerAnswers", Manager::Answers, true},
                                         Ending{"ManagerAnswersNothingCopied", Manager::Answers,
                                                false},
                                         Ending{"ManagerSilent", Manager::Silent, true},
                                         Ending{"NoManager", Manager::Absent, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
