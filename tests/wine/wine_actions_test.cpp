// The three actions, the error box and the program's end, in kelmarus.exe under Wine, driven
// by real keys and clicks; fields are read back by Ctrl+A, Ctrl+C and the X clipboard.

#include <gtest/gtest.h>

#include "wine_session.h"

namespace {

const std::string kRefused = "'.' is not a valid integer value.";

TEST(WineActions, OneRequestByKeyboard) {
    WineWindow session;
    auto& w = session.w;
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate) && key(w.display, "space"));
    EXPECT_EQ(FieldText(w, "Edit3"), kLine);
    EXPECT_EQ(FieldText(w, "Edit1"), kBirth);
    EXPECT_EQ(FieldText(w, "Edit2"), kDate);
}

TEST(WineActions, OneRequestByMouse) {
    WineWindow session;
    auto& w = session.w;
    w.ClickControl("Edit1");
    ASSERT_TRUE(type_text(w.display, kBirth));
    w.ClickControl("Edit2");
    ASSERT_TRUE(type_text(w.display, kDate));
    w.ClickControl("Button1");
    EXPECT_EQ(FieldText(w, "Edit3"), kLine);
}

TEST(WineActions, EnterClicksTheFocusedButtonAndNothingInAField) {
    WineWindow session;
    auto& w = session.w;
    ASSERT_TRUE(type_text(w.display, kBirth) && key(w.display, "Tab") &&
                type_text(w.display, kDate));
    ASSERT_TRUE(key(w.display, "Return") && key(w.display, "Escape"));
    EXPECT_EQ(FieldText(w, "Edit3"), "") << "Enter in a field clicks nothing";
    ASSERT_EQ(windows_of(w.display, w.pid).size(), 1u) << "Escape opened nothing, closed nothing";
    // Shift+Tab from Edit3 goes back to Button1, whose Enter asks.
    ASSERT_TRUE(key(w.display, "shift+Tab") && key(w.display, "Return"));
    EXPECT_EQ(FieldText(w, "Edit3"), kLine);
}

TEST(WineActions, ArrowsOnAButtonMoveTheFocusAndSelectAFieldsText) {
    WineWindow session;
    auto& w = session.w;
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate));  // the focus on Button1
    // Left: back to Edit2, its whole text selected, so a key replaces it.
    ASSERT_TRUE(key(w.display, "Left") && type_text(w.display, "x"));
    EXPECT_EQ(FieldText(w, "Edit2"), "x");
    // In a field the arrows move the caret: from the selection's start, before the x.
    ASSERT_TRUE(key(w.display, "Left") && type_text(w.display, "y"));
    EXPECT_EQ(FieldText(w, "Edit2"), "yx");
}

TEST(WineActions, AnErrorShowsTheStopBoxAndTheWindowGoesOnAsBefore) {
    XServer server;
    WinePrefix prefix;
    const RenamedProgram renamed("MyProg.Exe");
    // Wine's message box traces the text it shows; its Ctrl+C copies nothing, unlike the
    // system's own.
    WineProgram w(server, renamed.Path(), prefix.Options("+msgbox,+event").capturing_output());
    const auto box = BoxOfAFullStopAfterTheDate(w);
    ASSERT_TRUE(box);
    capture_screen(w.display).save_png(testing::TempDir() + "wine_error_box.png");
    EXPECT_EQ(string_property(w.display, *box, "_NET_WM_NAME"), "Myprog")
        << "the title from the file name";
    // The stop icon's red disc.
    EXPECT_GT(capture(w.display, *frame_rect(w.display, *box)).count({220, 30, 30}, 60), 150);
    ASSERT_TRUE(wait_for_focus(w.display, *box));
    EXPECT_NE(w.app.output().find("MSGBOX_OnInit L\"" + kRefused + "\""), std::string::npos)
        << w.app.output();

    // While it is open the window takes no clicks: Clear would empty the fields.
    w.ClickControl("BitBtn1");
    ASSERT_TRUE(key(w.display, "Return"));
    ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));
    ASSERT_TRUE(w.app.running());
    // The focus is back on Prognose: Space asks again.
    ASSERT_TRUE(wait_for_focus(w.display, w.window));
    ASSERT_TRUE(key(w.display, "space"));
    ASSERT_TRUE(w.WaitForBox());
    ASSERT_TRUE(key(w.display, "Return"));
    ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));

    EXPECT_EQ(FieldText(w, "Edit3"), kLine);
    EXPECT_EQ(FieldText(w, "Edit1"), kBirth);
    EXPECT_EQ(FieldText(w, "Edit2"), kDate + ".");
}

TEST(WineActions, ClearEmptiesTheFieldsAndPutsTheCursorInEdit1) {
    WineWindow session;
    auto& w = session.w;
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate) && key(w.display, "space"));
    ASSERT_EQ(FieldText(w, "Edit3"), kLine);
    w.ClickControl("BitBtn1");
    ASSERT_TRUE(type_text(w.display, "7"));
    EXPECT_EQ(FieldText(w, "Edit1"), "7") << "the cursor stood in Edit1";
    EXPECT_EQ(FieldText(w, "Edit2"), "");
    EXPECT_EQ(FieldText(w, "Edit3"), "");
}

TEST(WineActions, CloseTheTitleBarAltF4AndTheSystemMenuEndTheProgramWithStatusZero) {
    const std::vector<std::pair<std::string, std::function<void(const ProgramInstance&)>>> ways = {
        {"Close", [](const ProgramInstance& w) { w.ClickControl("BitBtn2"); }},
        {"Alt+F4", [](const ProgramInstance& w) { key(w.display, "alt+F4"); }},
        {"title bar",
         [](const ProgramInstance& w) {
             const auto button = close_button(w.display, w.window);
             if (button) click(w.display, button->first, button->second);
         }},
        {"system menu",
         [](const ProgramInstance& w) {
             key(w.display, "alt+space");  // the window menu, then its Close by its letter
             std::this_thread::sleep_for(300ms);
             key(w.display, "c");
         }},
        {"space on Close",
         [](const ProgramInstance& w) {
             key(w.display, "shift+Tab");  // from Edit1 back to BitBtn2
             key(w.display, "space");
         }},
    };
    for (const auto& [name, close] : ways) {
        WineWindow session;
        auto& w = session.w;
        close(w);
        const auto status = w.app.wait_exit(5s);
        ASSERT_TRUE(status) << name << ": still running";
        EXPECT_TRUE(status->exited_cleanly())
            << name << ": code " << status->code << ", signal " << status->signal;
    }
}

TEST(WineActions, TwoInstancesRunSideBySideSharingNothing) {
    XServer server;
    WinePrefix prefix;
    WineProgram first(server, prefix);
    WineProgram second(server, prefix);
    ASSERT_NE(first.window, second.window);
    // The second came up over the first; it takes a request of its own.
    ASSERT_TRUE(TypeDates(second.display, kBirth, kDate) && key(second.display, "space"));
    EXPECT_EQ(FieldText(second, "Edit3"), kLine);
    second.ClickControl("BitBtn2");
    const auto status = second.app.wait_exit(5s);
    ASSERT_TRUE(status && status->exited_cleanly());
    ASSERT_TRUE(first.app.running());
    click(first.display, first.client.x + 5, first.client.y + 5);  // activates the first again
    EXPECT_EQ(FieldText(first, "Edit3"), "");
}

}  // namespace
