// The keyboard's rules in the model, on the main window's stored layout: which control the
// form hands a key to, what a key on the focused control does, how a key holds a button,
// what a key whose handler throws counts as, and what the arrival of the focus does to a
// field.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "application.h"
#include "button.h"
#include "edit.h"
#include "embedded_resources.h"
#include "fake_backend.h"
#include "form.h"
#include "form_binding.h"

namespace {

// The windowed controls in tab order.
const char* const kTabOrder[] = {"Edit1", "Edit2", "Button1", "Edit3", "BitBtn1", "BitBtn2"};

// The three flags are Shift, Ctrl and Alt by position, so a state is written by place and not by
// field name.
constexpr TShiftState kNone{}, kShift{true, false, false}, kCtrl{false, true, false},
    kAlt{false, false, true};

// Each test gets a fixture of its own, with the form built again from the layout. A test may
// therefore delete a control or replace a handler without the next one seeing it.
class Keyboard : public testing::Test {
  protected:
    void SetUp() override {
        // The handler captures name by value. It points to a string literal, so it stays valid
        // after the loop has ended and the handler runs from a key.
        for (const char* name : {"Button1", "BitBtn1", "BitBtn2"})
            Control<TButton>(name).OnClick = [this, name](TComponent*) { ++clicks[name]; };
    }
    template <class C = TWinControl>
    C& Control(const char* name) {
        return *Bind<C>(form, name);
    }
    // Gives the focus to the named control, as its peer reports it.
    TWinControl& Focus(const char* name) {
        // This tells only the form which control is active. DoEnter is not called, so tests of
        // what the arrival of the focus does to a field call that themselves. The control is
        // returned so that a key can be sent to it in the same expression.
        auto& control = Control(name);
        form.SetActiveControl(&control);
        return control;
    }
    std::string Active() const {
        return form.ActiveControl() ? form.ActiveControl()->Name() : "none";
    }
    // Compared with the count of one button, the sum shows that no other counted button was
    // clicked as well. Entries that clicks[...] creates while being read are zero and do not
    // disturb it.
    int TotalClicks() const {
        int total = 0;
        for (const auto& [name, count] : clicks) total += count;
        return total;
    }

    // The control of that name, null for none.
    TWinControl* Named(const char* name) { return name ? &Control(name) : nullptr; }

    // The order of these members matters, because they are initialised as declared: application
    // takes ownership of the backend through the unique_ptr, and form is built with the address of
    // application.
    FakeBackend* backend = new FakeBackend;
    TApplication application{std::unique_ptr<Backend>(backend)};
    TForm& form = *new TForm(&application, "Form1.layout", FindResource);
    std::map<std::string, int> clicks;
};

// The rows set the focused control apart from the active one to show which wins. With Button1
// focused and Edit1 active, Tab goes to Edit3, the control after Button1, and not to Edit2, the
// one after Edit1. Enter in the focused Edit2 does not click the active Button1, but with the
// focus on the window itself it does.
TEST_F(Keyboard, TheFormHandsAKeyToTheFocusedControlElseTheActiveOneElseItself) {
    const struct {
        const char* focused;  // null: the window itself has the focus
        const char* active;
        TKey key;
        TShiftState shift;
        TKeyResponse response;
        const char* activeAfter;
        int clicks;  // of Button1
    } cases[] = {
        {"Button1", "Edit1", TKey::Tab, kNone, TKeyResponse::Used, "Edit3", 0},
        {"Edit2", "Button1", TKey::Enter, kNone, TKeyResponse::Used, "Button1", 0},
        {"Edit2", "Button1", TKey::Other, kNone, TKeyResponse::Native, "Button1", 0},
        {nullptr, "Button1", TKey::Enter, kNone, TKeyResponse::Used, "Button1", 1},
        {nullptr, "BitBtn1", TKey::Tab, kNone, TKeyResponse::Used, "BitBtn2", 0},
        {nullptr, nullptr, TKey::Tab, kNone, TKeyResponse::Used, "Edit1", 0},
        {nullptr, nullptr, TKey::Tab, kShift, TKeyResponse::Used, "BitBtn2", 0},
        {nullptr, nullptr, TKey::Enter, kCtrl, TKeyResponse::Native, "none", 0},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.focused ? c.focused : "the window") + ", active " +
                                 (c.active ? c.active : "none");
        // Set again for each row, since a Tab in the row before has moved it.
        form.SetActiveControl(Named(c.active));
        clicks.clear();
        EXPECT_EQ(form.RouteKeyDown(Named(c.focused), c.key, c.shift), c.response) << what;
        EXPECT_EQ(Active(), c.activeAfter) << what;
        EXPECT_EQ(clicks["Button1"], c.clicks) << what;
        EXPECT_EQ(TotalClicks(), c.clicks) << what;
    }
}

// Space works in two halves: the press only holds the button, and the release clicks it if it is
// still held. Each row is a script of steps with the state, clicks and repaints expected at its
// end.
TEST_F(Keyboard, SpaceHoldsAButtonUntilItsReleaseClicksItOrTheFocusLeaves) {
    enum class Step { SpaceDown, SpaceUp, EnterUp, FocusLeaves };
    const struct {
        const char* what;
        std::vector<Step> steps;
        bool pressed;
        int clicks;
        int repaints;  // one for each change of the pressed look
    } cases[] = {
        {"pressed", {Step::SpaceDown}, true, 0, 1},
        {"pressed and released", {Step::SpaceDown, Step::SpaceUp}, false, 1, 2},
        {"repeated while held", {Step::SpaceDown, Step::SpaceDown, Step::SpaceUp}, false, 1, 2},
        {"released unpressed", {Step::SpaceUp}, false, 0, 0},
        {"another key released", {Step::SpaceDown, Step::EnterUp}, true, 0, 1},
        {"left before the release",
         {Step::SpaceDown, Step::FocusLeaves, Step::SpaceUp},
         false,
         0,
         2},
        {"left unpressed", {Step::FocusLeaves}, false, 0, 0},
    };
    auto& button = Control<TButton>("BitBtn1");
    // The cast is not checked at run time. It relies on the fixture's FakeBackend being the one
    // that made the peer.
    auto& peer = static_cast<FakePeer&>(*button.Peer());
    for (const auto& c : cases) {
        Focus("BitBtn1");
        button.DoExit();  // unpressed, whatever the case before left
        clicks.clear();
        // Read after DoExit, because letting go a button that the case before left pressed is a
        // repaint too. The first case ends that way, and its second repaint must not count for the
        // next one.
        const int repaintsBefore = peer.invalidations;
        for (const auto step : c.steps) {
            switch (step) {
                case Step::SpaceDown:
                    // A repeat of the key while the button is held also answers Hold, but it
                    // changes nothing: down, down, up still gives one click and two repaints.
                    EXPECT_EQ(form.RouteKeyDown(&button, TKey::Space, kNone), TKeyResponse::Hold)
                        << c.what;
                    break;
                case Step::SpaceUp:
                    // The response follows from the row's clicks, as a release is used exactly
                    // when it clicks. This holds because no row has more than one SpaceUp; a row
                    // with two would need its own expected responses.
                    EXPECT_EQ(form.RouteKeyUp(&button, TKey::Space, kNone),
                              c.clicks ? TKeyResponse::Used : TKeyResponse::Native)
                        << c.what;
                    break;
                case Step::EnterUp:
                    EXPECT_EQ(form.RouteKeyUp(&button, TKey::Enter, kNone), TKeyResponse::Native)
                        << c.what;
                    break;
                case Step::FocusLeaves:
                    // Leaving drops the hold without a click, so a SpaceUp that follows finds
                    // nothing to release and is Native.
                    button.DoExit();
                    break;
            }
        }
        EXPECT_EQ(button.Pressed(), c.pressed) << c.what;
        EXPECT_EQ(clicks["BitBtn1"], c.clicks) << c.what;
        EXPECT_EQ(TotalClicks(), c.clicks) << c.what;
        EXPECT_EQ(peer.invalidations - repaintsBefore, c.repaints) << c.what;
    }
}

TEST_F(Keyboard, AKeyWhoseHandlerThrowsIsReportedAndCountsAsUsed) {
    std::vector<std::string> reported;
    application.OnException = [&](const std::exception& e) { reported.push_back(e.what()); };
    auto& button = Control<TButton>("Button1");
    // This replaces the counting handler of SetUp, so clicks stays empty here and the reported
    // messages show that the handler ran.
    button.OnClick = [](TComponent*) { throw std::runtime_error("no fortune today"); };
    const struct {
        const char* what;
        bool released;
        TKey key;
    } cases[] = {
        {"Enter pressed", false, TKey::Enter},
        {"Space released", true, TKey::Space},
    };
    for (const auto& c : cases) {
        reported.clear();
        Focus("Button1");
        // The release of Space clicks only a button that is held. Without this press the handler
        // would not run, and nothing would be thrown.
        if (c.released) form.RouteKeyDown(&button, c.key, kNone);
        const auto response = c.released ? form.RouteKeyUp(&button, c.key, kNone)
                                         : form.RouteKeyDown(&button, c.key, kNone);
        EXPECT_EQ(response, TKeyResponse::Used) << c.what;
        EXPECT_EQ(reported, std::vector<std::string>{"no fortune today"}) << c.what;
        // For Space this shows that the hold ends even though the click it led to has thrown.
        EXPECT_FALSE(button.Pressed()) << c.what;
        EXPECT_EQ(Active(), "Button1") << c.what;
    }
}

TEST_F(Keyboard, TabAndShiftTabGoRoundInTabOrderFromEveryControl) {
    const int n = static_cast<int>(std::size(kTabOrder));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Focus(kTabOrder[i]).KeyDown(TKey::Tab, kNone), TKeyResponse::Used);
        EXPECT_EQ(Active(), kTabOrder[(i + 1) % n]) << "Tab from " << kTabOrder[i];
        // The focus is set again because the Tab above has moved it on.
        EXPECT_EQ(Focus(kTabOrder[i]).KeyDown(TKey::Tab, kShift), TKeyResponse::Used);
        // Adding n before taking 1 away keeps the index from going negative: from i = 0 it is (0 +
        // 6 - 1) % 6 = 5, which is BitBtn2.
        EXPECT_EQ(Active(), kTabOrder[(i + n - 1) % n]) << "Shift+Tab from " << kTabOrder[i];
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(Keyboard, TabWithNoActiveControlStartsAtEitherEndOfTheOrder) {
    // Nothing has been made active since the form was built, so the key goes to the form itself
    // with no control to start from.
    EXPECT_EQ(form.KeyDown(TKey::Tab, kNone), TKeyResponse::Used);
    EXPECT_EQ(Active(), "Edit1");
    form.SetActiveControl(nullptr);
    EXPECT_EQ(form.KeyDown(TKey::Tab, kShift), TKeyResponse::Used);
    EXPECT_EQ(Active(), "BitBtn2");
}

// On a button, Right and Down act as Tab, and Left and Up as Shift+Tab, going round at the end:
// Right on BitBtn2 leads to Edit1. In a field the arrows are left to the native control and the
// active control stays.
TEST_F(Keyboard, ArrowsMoveTheFocusFromAButtonAndTheCaretInAField) {
    const struct {
        const char* from;
        TKey key;
        TKeyResponse response;
        const char* to;
    } cases[] = {
        {"Button1", TKey::Right, TKeyResponse::Used, "Edit3"},
        {"Button1", TKey::Down, TKeyResponse::Used, "Edit3"},
        {"Button1", TKey::Left, TKeyResponse::Used, "Edit2"},
        {"Button1", TKey::Up, TKeyResponse::Used, "Edit2"},
        {"BitBtn2", TKey::Right, TKeyResponse::Used, "Edit1"},
        {"BitBtn1", TKey::Up, TKeyResponse::Used, "Edit3"},
        {"Edit1", TKey::Left, TKeyResponse::Native, "Edit1"},
        {"Edit2", TKey::Right, TKeyResponse::Native, "Edit2"},
        {"Edit3", TKey::Up, TKeyResponse::Native, "Edit3"},
        {"Edit3", TKey::Down, TKeyResponse::Native, "Edit3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Focus(c.from).KeyDown(c.key, kNone), c.response) << c.from;
        EXPECT_EQ(Active(), c.to) << c.from;
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(Keyboard, EnterClicksTheFocusedButtonSpaceOnItsRelease) {
    EXPECT_EQ(Focus("Button1").KeyDown(TKey::Enter, kNone), TKeyResponse::Used);
    EXPECT_EQ(clicks["Button1"], 1);

    auto& clear = Focus("BitBtn1");
    EXPECT_EQ(clear.KeyDown(TKey::Space, kNone), TKeyResponse::Hold);
    EXPECT_EQ(clicks["BitBtn1"], 0) << "held, not yet released";
    // The release goes to the same control as the press, since the hold is kept by the button.
    clear.KeyUp(TKey::Space, kNone);
    EXPECT_EQ(clicks["BitBtn1"], 1);

    EXPECT_EQ(Focus("BitBtn2").KeyDown(TKey::Enter, kShift), TKeyResponse::Used);
    EXPECT_EQ(clicks["BitBtn2"], 1) << "Shift does not stop Enter";
    // One click for each of the three buttons, so no key has clicked twice.
    EXPECT_EQ(TotalClicks(), 3);
}

// Used here means that the key is swallowed: the native control does not get it, although nothing
// happens in the model.
TEST_F(Keyboard, EnterInAFieldAndEscapeAnywhereDoNothing) {
    for (const char* name : kTabOrder) {
        EXPECT_EQ(Focus(name).KeyDown(TKey::Escape, kNone), TKeyResponse::Used) << name;
        EXPECT_EQ(Active(), name);
    }
    for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
        EXPECT_EQ(Focus(name).KeyDown(TKey::Enter, kNone), TKeyResponse::Used) << name;
        // Space must reach the native field, or no blank could be typed into it.
        EXPECT_EQ(Focus(name).KeyDown(TKey::Space, kNone), TKeyResponse::Native) << name;
        EXPECT_EQ(Active(), name);
    }
    EXPECT_EQ(form.KeyDown(TKey::Escape, kNone), TKeyResponse::Used);
    EXPECT_EQ(TotalClicks(), 0);
}

// With Ctrl or Alt even Tab, Enter and Space are left alone, on buttons as well as in fields.
// Shift is not tried with those keys here, as it has a meaning of its own with Tab and does not
// stop Enter.
TEST_F(Keyboard, WithCtrlOrAltAndForOtherKeysTheNativeControlHasTheKey) {
    for (const char* name : kTabOrder) {
        for (const auto shift : {kCtrl, kAlt})
            for (const auto key : {TKey::Tab, TKey::Enter, TKey::Space, TKey::Escape, TKey::Right,
                                   TKey::Left, TKey::Other})
                EXPECT_EQ(Focus(name).KeyDown(key, shift), TKeyResponse::Native) << name;
        EXPECT_EQ(Focus(name).KeyDown(TKey::Other, kNone), TKeyResponse::Native) << name;
        EXPECT_EQ(Focus(name).KeyDown(TKey::Other, kShift), TKeyResponse::Native) << name;
        EXPECT_EQ(Active(), name);
    }
    EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(Keyboard, AFieldSelectsItsTextWhenTheFocusArrivesOtherThanByAClick) {
    const struct {
        TFocusCause cause;
        bool selected;
    } cases[] = {
        {TFocusCause::Keyboard, true},
        {TFocusCause::System, true},
        {TFocusCause::Click, false},
        {TFocusCause::Return, false},
    };
    for (const auto& c : cases) {
        auto& edit = Control<TEdit>("Edit2");
        auto& peer = static_cast<FakeEditPeer&>(*edit.Peer());
        peer.selectedAll = false;
        // Edit2 is still active from the row before. Entering null first lets the last check show
        // that DoEnter itself told the form.
        form.ControlEntered(nullptr);
        edit.DoEnter(c.cause);
        EXPECT_EQ(peer.selectedAll, c.selected) << static_cast<int>(c.cause);
        EXPECT_EQ(Active(), "Edit2") << "the form learns of the focus in every case";
    }
}

TEST_F(Keyboard, TheWindowsFirstActivationSelectsTheFieldAndItsReturnKeepsTheSelection) {
    auto& peer = static_cast<FakeEditPeer&>(*Control<TEdit>("Edit1").Peer());
    form.Activated();
    EXPECT_EQ(Active(), "Edit1");
    EXPECT_TRUE(peer.selectedAll) << "the focus moved into the first field";
    // The flag is cleared by hand, so that the check after the second activation sees only what
    // that activation did.
    peer.selectedAll = false;
    form.ActiveControl()->DoExit();  // another window activated
    form.Activated();
    EXPECT_EQ(Active(), "Edit1");
    EXPECT_FALSE(peer.selectedAll) << "the focus came back with the window";
    // Edit1 is active already, yet SetFocus selects its text again. It is thus unlike the return
    // of the window, which keeps the selection as it was.
    form.ActiveControl()->SetFocus();  // the program's SetFocus, as Clear's
    EXPECT_TRUE(peer.selectedAll);
}

TEST_F(Keyboard, AControlThatGoesIsActiveNoLonger) {
    // The form must drop its pointer when the control is destroyed, or Active() would read a
    // deleted object. The place in the order is lost too: Tab then starts at Edit1 and not at
    // BitBtn1, which followed Edit3.
    delete &Focus("Edit3");
    EXPECT_EQ(Active(), "none");
    EXPECT_EQ(form.KeyDown(TKey::Tab, kNone), TKeyResponse::Used);
    EXPECT_EQ(Active(), "Edit1");
}

}  // namespace
