// What an assistive technology is told of the main window and what its click does, on the
// stored layout with the fake backend.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "accessible.h"
#include "application.h"
#include "button.h"
#include "edit.h"
#include "embedded_resources.h"
#include "exceptions.h"
#include "fake_backend.h"
#include "form.h"
#include "form_binding.h"
#include "jpeg_image.h"
#include "picture.h"

namespace {

// Loads the layout through the program's own resource lookup, so the tests below see the names,
// labels and tab order that the stored form really has.
struct MainForm : TForm {
    explicit MainForm(TComponent* owner) : TForm(owner, "Form1.layout", FindResource) {}
};

// Builds a fresh application and form for each test. The tests act through the accessible
// interface and then look at the fake backend's records, such as its wakes and the errors it was
// asked to show.
class AccessibleForm : public testing::Test {
  protected:
    // The jpg format is registered before the form is created, because the layout's picture is
    // decoded while the form loads. CreateForm fills in the form pointer, which stays null until
    // then.
    void SetUp() override {
        TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
        application.CreateForm(form);
    }
    // The format registry is shared by the whole process, so it is emptied here to keep one test's
    // registration from reaching the next.
    void TearDown() override { TPicture::UnregisterAll(); }
    // The form is matched by its own name first, since Bind looks among the components of the form
    // and the table of expectations includes the form itself.
    TControl& Control(const char* name) {
        return name == form->Name() ? *form : *Bind<TControl>(*form, name);
    }
    // The cast is unchecked. It holds because the application was given a FakeBackend, whose
    // window peers are FakePeers.
    FakePeer& FormPeerOf() { return static_cast<FakePeer&>(*form->WindowPeer()); }

    // The application takes ownership of the backend, and this plain pointer is kept only to read
    // its records. It must be declared before the application, as members are initialised in that
    // order and the application's initialiser uses it.
    FakeBackend* backend = new FakeBackend;
    TApplication application{std::unique_ptr<Backend>(backend)};
    MainForm* form = nullptr;
};

// The cast goes sideways from the accessible interface to the component that also implements it. A
// null pointer passes through the cast as null, so a missing relation reads as "none" in the
// table.
std::string NameOf(const TAccessible* accessible) {
    const auto* control = dynamic_cast<const TComponent*>(accessible);
    return control ? control->Name() : "none";
}

// The table's order matters: row 0 is the form, and row i is its accessible child i - 1, so Label1
// in row 1 is child 0.
TEST_F(AccessibleForm, EachControlHasItsRoleNameStatesAndLabel) {
    // The peer is marked active so that the form's own row can expect the active state.
    FormPeerOf().active = true;
    Bind<TEdit>(*form, "Edit2")->SetFocus();  // the fake edit peer reports the arrival
    struct Expected {
        const char* control;
        TAccessibleRole role;
        const char* name;
        TAccessibleStates states;
        const char* labelledBy;  // or the field a label names
    };
    using R = TAccessibleRole;
    // States left out of these initialisers are false, and the comparison covers the whole struct,
    // so a state wrongly switched on fails as well as a missing one. Edit2 is spelled out in its
    // row because it alone has the focus.
    const TAccessibleStates field{.enabled = true, .focusable = true, .editable = true};
    const TAccessibleStates button{.enabled = true, .focusable = true};
    const TAccessibleStates label{.enabled = true};
    const Expected expected[] = {
        {"Form1",
         R::Window,
         "\xCA\xC5\xCB\xCC\xC0\xD0\xD3\xD1",
         {.enabled = true, .active = true},
         "none"},
        {"Label1", R::Label, "input your date of birth", label, "Edit1"},
        {"Label2", R::Label, "input prognosing date", label, "Edit2"},
        {"Label5", R::Label, "Your prognosis", label, "Edit3"},
        {"Edit1", R::Edit, "input your date of birth", field, "Label1"},
        {"Edit2",
         R::Edit,
         "input prognosing date",
         {.enabled = true, .focused = true, .focusable = true, .editable = true},
         "Label2"},
        {"Button1", R::PushButton, "Prognose", button, "none"},
        {"Edit3", R::Edit, "Your prognosis", field, "Label5"},
        {"BitBtn1", R::PushButton, "Clear", button, "none"},
        {"BitBtn2", R::PushButton, "Close", button, "none"},
    };
    // The form shows these, in creation order; the picture is decoration and left out.
    EXPECT_EQ(form->AccessibleBounds(),
              (TRect{form->Left(), form->Top(), form->ClientWidth(), form->ClientHeight()}));
    // Ten rows less the form leave nine children. This is an assertion, not an expectation, so a
    // wrong count ends the test before the rows are matched to children by index.
    ASSERT_EQ(form->AccessibleChildCount(), static_cast<int>(std::size(expected)) - 1);
    // The index just past the last child gives null.
    EXPECT_EQ(form->AccessibleChild(static_cast<int>(std::size(expected)) - 1), nullptr);
    EXPECT_EQ(Control("Image1").AccessibleRole(), R::Decoration);
    for (int i = 0; i < static_cast<int>(std::size(expected)); ++i) {
        const auto& e = expected[i];
        const TAccessible& control = Control(e.control);
        SCOPED_TRACE(e.control);
        EXPECT_EQ(control.AccessibleRole(), e.role);
        EXPECT_EQ(control.AccessibleName(), e.name);
        EXPECT_EQ(control.AccessibleStates(), e.states);
        // The relation is checked from both ends: Label1 must name Edit1 as its field, and Edit1
        // must name Label1 as its label.
        const auto* related = e.role == R::Label ? control.LabelFor() : control.LabelledBy();
        EXPECT_EQ(NameOf(related), e.labelledBy);
        // The form is the root here, so the checks of child index, parent and bounds apply from
        // row 1 on.
        if (i == 0) continue;
        EXPECT_EQ(form->AccessibleChild(i - 1), &control);
        EXPECT_EQ(control.AccessibleParent(), form);
        EXPECT_EQ(control.AccessibleBounds(), Control(e.control).BoundsRect());
    }
}

// The default mark follows the focus: Button1 lacks it at first and gains it on becoming the
// active control, while BitBtn1 stays without it. Nothing marks the window's peer active, so the
// form reports itself inactive although its button reports the focus.
TEST_F(AccessibleForm, TheFocusedButtonIsTheDefaultOneAndAnInactiveWindowSaysSo) {
    auto& prognose = Control("Button1");
    auto& clear = Control("BitBtn1");
    EXPECT_FALSE(prognose.AccessibleStates().isDefault);
    form->SetActiveControl(Bind<TButton>(*form, "Button1"));
    EXPECT_EQ(prognose.AccessibleStates(),
              (TAccessibleStates{
                  .enabled = true, .focused = true, .focusable = true, .isDefault = true}));
    EXPECT_FALSE(clear.AccessibleStates().isDefault);
    EXPECT_FALSE(form->AccessibleStates().active);
}

TEST_F(AccessibleForm, AnEditsTextIsReadAndSetAsTheProgramSetsIt) {
    auto& edit = Control("Edit1");
    edit.SetAccessibleText("12.05.1980");
    EXPECT_EQ(edit.AccessibleText(), "12.05.1980");
    EXPECT_EQ(Bind<TEdit>(*form, "Edit1")->Text(), "12.05.1980");
    // Text set this way leaves nothing to undo, unlike typing.
    EXPECT_FALSE(Bind<TEdit>(*form, "Edit1")->CanUndo());
    // A control that is not a field answers with empty text.
    EXPECT_EQ(Control("Button1").AccessibleText(), "");
}

// Clicks are only queued by the call and run when the loop does. The first handler throws on
// purpose, so that the second click proves the loop goes on.
TEST_F(AccessibleForm, AClickRunsLaterFromTheLoopInsideTheGuard) {
    std::vector<std::string> clicks;
    auto& prognose = Control("Button1");
    auto& clear = Control("BitBtn1");
    prognose.OnClick = [&](TComponent*) {
        clicks.push_back("Prognose");
        throw EConvertError("'.' is not a valid integer value");
    };
    clear.OnClick = [&](TComponent*) { clicks.push_back("Clear"); };

    prognose.DoAccessibleAction();
    clear.DoAccessibleAction();
    Control("Edit1").DoAccessibleAction();  // a field has no action
    EXPECT_TRUE(clicks.empty()) << "nothing runs inside the assistive technology's call";
    // Three actions were requested but only the two buttons count, so the field's request did not
    // wake the loop.
    EXPECT_EQ(backend->wakes, 2) << "each click wakes the loop";

    application.Run();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Prognose", "Clear"}))
        << "the throw was reported and the loop went on";
    ASSERT_EQ(backend->errorsShown.size(), 1u);
    // The report is the title, a colon and the message, with a full stop added because the message
    // ends in a letter.
    EXPECT_EQ(backend->errorsShown[0], application.Title() + ": '.' is not a valid integer value.");
}

// The inner click is made from OnException, which runs while the failure of Button1's handler is
// being reported.
TEST_F(AccessibleForm, NoClickWhileTheErrorBoxIsOpenNorOnAControlThatTakesNoInput) {
    int clicks = 0;
    auto& prognose = Control("Button1");
    auto& clear = Control("BitBtn1");
    clear.OnClick = [&](TComponent*) { ++clicks; };
    prognose.OnClick = [&](TComponent*) {
        // While the box is open the window takes no input: nothing says enabled, and an
        // assistive technology's click is dropped.
        application.OnException = [&](const std::exception&) {
            EXPECT_FALSE(clear.AccessibleStates().enabled);
            EXPECT_FALSE(form->AccessibleStates().enabled);
            clear.DoAccessibleAction();
        };
        throw std::runtime_error("failed");
    };
    prognose.DoAccessibleAction();
    application.Run();
    // Run has returned, so zero shows that the click was dropped and not put off until the box
    // closed.
    EXPECT_EQ(clicks, 0);

    // The box went: the application's own report shows it and clicks run again.
    application.OnException = nullptr;
    // A hidden control counts as disabled too, and its click is dropped at the time of the call:
    // showing it again does not bring the click back. Hence the total of 1 below, from the last
    // click alone.
    clear.SetVisible(false);
    EXPECT_FALSE(clear.AccessibleStates().enabled);
    clear.DoAccessibleAction();
    clear.SetVisible(true);
    EXPECT_TRUE(clear.AccessibleStates().enabled);
    clear.DoAccessibleAction();
    application.Run();
    EXPECT_EQ(clicks, 1);
}

// The queue refers to live controls, so freeing one must take out its pending click, or Run would
// call into freed memory. The click queued after it must still arrive.
TEST_F(AccessibleForm, AControlFreedWhileQueuedLeavesTheQueue) {
    auto* clear = &Control("BitBtn1");
    int clicks = 0;
    Control("BitBtn2").OnClick = [&](TComponent*) { ++clicks; };
    clear->DoAccessibleAction();
    Control("BitBtn2").DoAccessibleAction();
    delete clear;
    application.Run();
    EXPECT_EQ(clicks, 1);
}

// Records events as text in order of arrival, so one comparison checks both their content and
// their sequence.
struct Observed : TAccessibleObserver {
    std::vector<std::string> events;
    void FocusMoved(TAccessible& control) override {
        events.push_back("focus " + NameOf(&control));
    }
    void WindowActivated(TAccessible& form) override {
        events.push_back("activated " + NameOf(&form));
    }
};

TEST_F(AccessibleForm, TheObserverHearsTheWindowActivatedAndTheFocusMoving) {
    Observed observer;
    // The observer is a local object registered by address, so it must be unregistered before the
    // test returns.
    SetAccessibleObserver(&observer);
    form->Activated();
    Bind<TEdit>(*form, "Edit3")->SetFocus();
    SetAccessibleObserver(nullptr);
    Bind<TEdit>(*form, "Edit2")->SetFocus();
    // No line here focuses Edit1: that event comes from the activation, which reports the window
    // first and then the control holding its focus. Edit2 is missing because it was focused after
    // the observer had gone.
    EXPECT_EQ(observer.events,
              (std::vector<std::string>{"activated Form1", "focus Edit1", "focus Edit3"}));
}

}  // namespace
