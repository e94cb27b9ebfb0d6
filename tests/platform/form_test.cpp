/*
 * Checks the form model end to end: a text layout is read into a TForm with its controls, and the
 * result is compared with the stored values or with an expected error. StoredForm loads the
 * embedded Form1.layout, BrokenLayout feeds in small layouts of its own, and the remaining tests
 * cover ownership, start-up and closing. Where an application is needed, a FakeBackend stands
 * behind it: tests set its fields before the step that reads them, then look at what its peers
 * recorded. The picture formats are shared by the whole process, so StoredForm resets them around
 * each test.
 */
#include "form.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "application.h"
#include "bitbtn.h"
#include "edit.h"
#include "embedded_resources.h"
#include "fake_backend.h"
#include "form_binding.h"
#include "image.h"
#include "jpeg_image.h"
#include "label.h"
#include "layout_reader.h"
#include "stored_layout.h"

// Makes a failed comparison print a rectangle as "20,69 188x28". It has to stay outside the
// unnamed namespace, because GoogleTest finds PrintTo by argument-dependent lookup in the
// namespace of TRect.
void PrintTo(const TRect& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

class StoredForm : public testing::Test {
  protected:
    // Clearing first makes the outcome independent of what an earlier test registered. Both
    // extensions lead to the same class.
    void SetUp() override {
        TPicture::UnregisterAll();
        TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
        TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
    }
    void TearDown() override { TPicture::UnregisterAll(); }
    // The form is created with the application as its owner, which frees it, so tests keep only a
    // reference and must not delete it.
    TForm& Load() { return *new TForm(&application, "Form1.layout", FindResource); }
    template <class C>
    C& Control(TForm& form, const char* name) {
        return *Bind<C>(form, name);
    }

    // Declared before application, whose initializer reads this pointer; swapping the two members
    // would pass on an uninitialized value. The application owns the backend from then on, and
    // this raw pointer only gives tests access to its fields.
    FakeBackend* backend = new FakeBackend;
    TApplication application{std::unique_ptr<Backend>(backend)};
};

TEST_F(StoredForm, BuildsTheMainWindowAsStored) {
    auto& form = Load();
    EXPECT_EQ(form.Name(), "Form1");
    EXPECT_EQ(form.Caption(), "\xCA\xC5\xCB\xCC\xC0\xD0\xD3\xD1");  // КЕЛМАРУС in Windows-1251
    EXPECT_EQ(form.BoundsRect().left, StoredInt("Form1", "Left"));
    EXPECT_EQ(form.BoundsRect().top, StoredInt("Form1", "Top"));
    EXPECT_EQ(form.ClientWidth(), StoredInt("Form1", "ClientWidth"));
    EXPECT_EQ(form.ClientHeight(), StoredInt("Form1", "ClientHeight"));
    EXPECT_EQ(form.Color(), clInfoBk);
    EXPECT_EQ(form.BorderStyle(), TFormBorderStyle::bsSingle);
    EXPECT_TRUE(form.BorderIcons().systemMenu && form.BorderIcons().minimize);
    EXPECT_FALSE(form.BorderIcons().maximize);

    // Creation order, with the rectangle each control ends up with: the stored one, but
    // labels sized to their caption (6 px a character here, line height 15 for the label
    // font) at their stored place.
    struct Expected {
        const char* name;
        TRect bounds;
        int tabOrder;
    };
    // For controls that keep their stored rectangle and tab order. The values come from the stored
    // layout itself, so moving a control there does not break the test.
    const auto stored = [](const char* name) {
        return Expected{name, StoredBounds(name), StoredInt(name, "TabOrder")};
    };
    // Only the position is taken from the layout; the size follows from the fake's text measure.
    // Label1 with 24 characters becomes 24 * 6 = 144 wide and 15 high, from a font height of -13
    // (13 + 2).
    const auto sizedLabel = [](const char* name, int characters) {
        return Expected{
            name, {StoredInt(name, "Left"), StoredInt(name, "Top"), characters * 6, 15}, -1};
    };
    const Expected expected[] = {
        {"Image1", StoredBounds("Image1"), -1},
        sizedLabel("Label1", 24),
        sizedLabel("Label2", 21),
        sizedLabel("Label5", 14),
        stored("Edit1"),
        stored("Edit2"),
        stored("Button1"),
        stored("Edit3"),
        stored("BitBtn1"),
        stored("BitBtn2"),
    };
    // An ASSERT, since the loop below indexes expected by the form's count and would run past the
    // array if the form held more controls.
    ASSERT_EQ(form.ControlCount(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < form.ControlCount(); ++i) {
        const auto& e = expected[i];
        auto* control = form.Controls(i);
        EXPECT_EQ(control->Name(), e.name);
        EXPECT_EQ(control->BoundsRect(), e.bounds) << e.name;
        // Tab order exists only on windowed controls. For others the cast gives null, so the -1 in
        // their rows is a filler that is not compared.
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
            EXPECT_EQ(windowed->TabOrder(), e.tabOrder) << e.name;
        }
    }

    const TFontStyles boldItalic{true, true, false, false};
    for (const char* label : {"Label1", "Label2", "Label5"}) {
        EXPECT_EQ(Control<TLabel>(form, label).Font().Height, StoredInt(label, "Font.Height"))
            << label;
        EXPECT_EQ(Control<TLabel>(form, label).Font().Style, boldItalic) << label;
        EXPECT_TRUE(Control<TLabel>(form, label).Transparent()) << label;
    }
    EXPECT_EQ(Control<TEdit>(form, "Edit1").Font().Color, clNavy);
    EXPECT_EQ(Control<TEdit>(form, "Edit2").Font().Color, clTeal);
    EXPECT_EQ(Control<TEdit>(form, "Edit3").Font(), form.Font());
    EXPECT_EQ(Control<TEdit>(form, "Edit3").Color(), clWindow);
    EXPECT_FALSE(Control<TEdit>(form, "Edit3").ReadOnly());
    EXPECT_EQ(Control<TButton>(form, "Button1").Caption(), "Prognose");
    EXPECT_EQ(Control<TBitBtn>(form, "BitBtn2").ModalResult(), mrAbort);
    EXPECT_EQ(Control<TBitBtn>(form, "BitBtn1").ModalResult(), mrNone);
    EXPECT_EQ(Control<TBitBtn>(form, "BitBtn1").Spacing(), 4);

    auto* picture = Control<TImage>(form, "Image1").Picture().Graphic();
    // The cast gives null both for a missing picture and for one of another class, so this one
    // check protects the two reads below it.
    ASSERT_NE(dynamic_cast<TJPEGImage*>(picture), nullptr);
    EXPECT_EQ(picture->Width(), 636);
    EXPECT_EQ(picture->Height(), 160);
}

TEST_F(StoredForm, ScalesByTheMeasuredTextHeightButNotThePicture) {
    // The window font measures 16 instead of 13.
    backend->lineHeight = [](int h) { return MulDivRounded(-h, 16, 11); };
    auto& form = Load();
    EXPECT_EQ(form.ClientWidth(), 783);   // 636 * 16 / 13 = 782.8
    EXPECT_EQ(form.ClientHeight(), 197);  // 196.9
    EXPECT_EQ(form.Font().Height, -14);   // -13.5, away from zero

    auto& edit1 = Control<TEdit>(form, "Edit1");
    EXPECT_EQ(edit1.Font().Height, -14);  // its own font, scaled the same
    // The height is not the stored one scaled: it follows the edit's new font, 14 * 16 / 11 = 20
    // after rounding, plus 8, which makes 28.
    EXPECT_EQ(edit1.BoundsRect(), (TRect{20, 69, 188, MulDivRounded(14, 16, 11) + 8}));
    auto& button1 = Control<TButton>(form, "Button1");
    // Edges are scaled and the size is their difference: 329 - 236 = 93 wide and 169 - 138 = 31
    // high. Scaling the stored width of 75 by itself would give 92, so a change from edges to
    // sizes shows up here.
    EXPECT_EQ(button1.BoundsRect(),
              (TRect{236, 138, 93, 31}));  // right 267 -> 329, bottom 137 -> 169
    auto& label5 = Control<TLabel>(form, "Label5");
    EXPECT_EQ(label5.Font().Height, -16);
    EXPECT_EQ(label5.Left(), 542);  // 541.5
    EXPECT_EQ(label5.Top(), 39);
    // Measured from the label's scaled font of -16, as labels size themselves to their caption:
    // 256 / 11 = 23 after rounding.
    EXPECT_EQ(label5.Height(), MulDivRounded(16, 16, 11));

    auto& image1 = Control<TImage>(form, "Image1");
    // The control grows with the form's client area, while the graphic inside it keeps its own 636
    // pixels.
    EXPECT_EQ(image1.BoundsRect(), (TRect{0, 0, 783, 197}));
    EXPECT_EQ(image1.Picture().Graphic()->Width(), 636);
}

TEST_F(StoredForm, UnregisteredGraphicClassGivesNoPictureAndNoError) {
    // Undoes the registration made by SetUp. It must come before Load, because the class name in
    // the layout is looked up while loading.
    TPicture::UnregisterAll();
    auto& form = Load();
    EXPECT_EQ(Control<TImage>(form, "Image1").Picture().Graphic(), nullptr);
    EXPECT_TRUE(backend->errorsShown.empty());
}

TEST_F(StoredForm, TextEqualToTheCurrentOneChangesNothing) {
    auto& edit = Control<TEdit>(Load(), "Edit3");
    auto& peer = *static_cast<FakeEditPeer*>(edit.Peer());
    // Loading may already have set a text on the peer, so the test counts from here instead of
    // from zero.
    const int before = peer.textsSet;
    edit.SetText("01.06.2006");
    edit.SetText("01.06.2006");
    // Two calls with one text reach the peer once; the second finds the text already there. An
    // empty text is a change like any other and is passed on.
    EXPECT_EQ(peer.textsSet, before + 1);
    edit.SetText("");
    EXPECT_EQ(peer.textsSet, before + 2);
    EXPECT_EQ(edit.Text(), "");
}

TEST_F(StoredForm, SettingATextNeverReadsTheFieldBack) {
    auto& edit = Control<TEdit>(Load(), "Edit3");
    auto& peer = *static_cast<FakeEditPeer*>(edit.Peer());
    const int before = peer.textsSet;
    for (const char* text : {"12.05.1980", "12.05.1980", ""}) edit.SetText(text);
    // Counts from the peer's creation, so loading must not read the text either. The model can
    // compare through HoldsText, which the fake does not count; a call to edit.Text() before this
    // line would spoil the check.
    EXPECT_EQ(peer.textsRead, 0);
    EXPECT_EQ(peer.textsSet, before + 2) << "the repeated text is not set again";
}

TEST_F(StoredForm, ClickHandsTheModalResultToTheFormThenRunsOnClick) {
    auto& form = Load();
    std::vector<std::string> clicked;
    for (const char* name : {"Button1", "BitBtn2"})
        Control<TButton>(form, name).OnClick = [&](TComponent* sender) {
            clicked.push_back(sender->Name() + " with " + std::to_string(form.ModalResult()));
        };
    Control<TButton>(form, "Button1").Click();
    Control<TButton>(form, "BitBtn2").Click();
    // BitBtn2 carries mrAbort, which reads as 3. Button1 is clicked first, so its 0 is recorded
    // before that 3 reaches the form.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Button1 with 0", "BitBtn2 with 3"}));
}

TEST_F(StoredForm, GlyphsBottomLeftColourIsTransparent) {
    auto& form = Load();
    struct Case {
        const char* button;
        TRGB transparent;
    } cases[] = {{"BitBtn1", {192, 192, 192}}, {"BitBtn2", {255, 255, 255}}};
    // The expected colours are written out per button, so the test would notice if the transparent
    // colour came from a different corner with another colour.
    for (const auto& c : cases) {
        const auto& glyph = Control<TBitBtn>(form, c.button).Glyph();
        ASSERT_EQ(glyph.Width(), 20);
        ASSERT_EQ(glyph.Height(), 20);
        EXPECT_EQ(glyph.TransparentColor(), c.transparent) << c.button;
        int opaque = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // Opacity has to agree with the colour at each pixel: a pixel of the transparent
                // colour is see-through wherever it lies, also inside the picture.
                EXPECT_EQ(glyph.Opaque(x, y), !(glyph.Pixel(x, y) == c.transparent))
                    << c.button << " " << x << "," << y;
                opaque += glyph.Opaque(x, y);
            }
        // Of the 20 * 20 = 400 pixels, more than a tenth must show and more than a tenth must not.
        // This catches a mask that is all one value, which the pixel comparison could miss if the
        // glyph itself came out in one colour.
        EXPECT_GT(opaque, 40) << c.button << ": the picture itself shows";
        EXPECT_LT(opaque, 360) << c.button << ": the background does not";
    }
}

// A layout of our own in place of the stored one.
class BrokenLayout : public testing::Test {
  protected:
    void TearDown() override { TPicture::UnregisterAll(); }
    // Builds a form from the given text and returns the message of the EReadError, or "accepted"
    // when none was thrown. An exception of another type passes through and fails the test.
    std::string Error(const std::string& text) {
        const std::map<std::string, std::string> files = {{"Test.layout", text}};
        // The returned span points into the string held by files, so files must outlive the form.
        // An empty span means that there is no such resource.
        const ResourceLookup lookup = [&](std::string_view name) -> std::span<const unsigned char> {
            // Answers with a real bitmap, so that the Glyph case fails on its class name and not
            // on a missing resource.
            if (name == "glyph.bmp") return FindResource("glyph_clear.bmp");
            const auto it = files.find(std::string(name));
            if (it == files.end()) return {};
            return {reinterpret_cast<const unsigned char*>(it->second.data()), it->second.size()};
        };
        try {
            // A local form although it has an owner: its destructor takes it off the application's
            // list, so it is not freed a second time.
            TForm form(&application, "Test.layout", lookup);
        } catch (const EReadError& error) {
            return error.Message();
        }
        return "accepted";
    }
    TApplication application{std::make_unique<FakeBackend>()};
};

TEST_F(BrokenLayout, IsRejectedNamingTheLine) {
    struct Case {
        const char* body;  // between the form's first line and its end
        const char* message;
    } cases[] = {
        {"  Colour = clRed\n", "Test.layout, line 2: TTest has no property Colour"},
        {"  Color = clPink\n", "Test.layout, line 2: Color: unknown colour clPink"},
        {"  BorderStyle = bsRound\n", "Test.layout, line 2: BorderStyle: unknown value bsRound"},
        {"  object Memo1: TMemo\n  end\n", "Test.layout, line 2: unknown control class TMemo"},
        {"  object Edit1: TEdit\n    Text = 5\n  end\n",
         "Test.layout, line 3: Text: expected a quoted string"},
        {"  object Edit1: TEdit\n  end\n  object Edit1: TEdit\n  end\n",
         "Test.layout, line 4: a second control named Edit1"},
        {"  object Image1: TImage\n    Picture = TJPEGImage 'missing.jpg'\n  end\n",
         "Test.layout, line 3: Picture: no resource named missing.jpg"},
        {"  object BitBtn1: TBitBtn\n    Glyph = TJPEGImage 'glyph.bmp'\n  end\n",
         "Test.layout, line 3: Glyph: a glyph is a TBitmap"},
        {"  object Label1: TLabel\n    Font.Style = [fsShadow]\n  end\n",
         "Test.layout, line 3: Font.Style: unknown font style fsShadow"},
        {"  TextHeight = 0\n", "Test.layout, line 2: TextHeight: expected a positive height"},
        {"  Left = \n", "Test.layout, line 2: expected a value after '='"},
        {"  object Label1: TLabel\n    FocusControl = Edit9\n  end\n",
         "Test.layout, line 3: FocusControl Edit9 is no windowed control of Test"},
        {"  object Label1: TLabel\n    FocusControl = Label2\n  end\n"
         "  object Label2: TLabel\n  end\n",
         "Test.layout, line 3: FocusControl Label2 is no windowed control of Test"},
        {"  object Label1: TLabel\n    FocusControl = 'Edit1'\n  end\n",
         "Test.layout, line 3: FocusControl: expected a name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Error(std::string("object Test: TTest\n") + c.body + "end\n"), c.message);
    // Blank lines are counted, so the message names the last line read. An empty text gives an
    // empty span from the lookup, which is why the next check expects a missing layout and no line
    // number.
    EXPECT_EQ(Error("\n  \n"), "Test.layout, line 2: the layout holds no object");
    EXPECT_EQ(Error(""), "Test.layout: no such layout");
}

TEST(Components, OwnerFreesWhatItOwnsAndAFreedComponentLeavesItsOwner) {
    std::vector<std::string> freed;
    struct Tracked : TComponent {
        Tracked(TComponent* owner, std::string name, std::vector<std::string>& log)
            : TComponent(owner), log_(log) {
            SetName(std::move(name));
        }
        // Logs before the base destructor runs, and that one frees the owned components. An owner
        // therefore appears in the log ahead of its children.
        ~Tracked() override { log_.push_back(Name()); }
        std::vector<std::string>& log_;
    };
    {
        Tracked root(nullptr, "root", freed);
        auto* a = new Tracked(&root, "a", freed);
        new Tracked(a, "a.child", freed);
        auto* b = new Tracked(&root, "b", freed);
        new Tracked(&root, "c", freed);
        delete b;
        EXPECT_EQ(root.FindComponent("b"), nullptr);
        EXPECT_EQ(root.FindComponent("a"), a);
    }
    // b goes first by its explicit delete and is not freed again. At the end of the block root
    // logs itself, then frees its children from the newest to the oldest: c, then a, which in turn
    // frees a.child.
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "root", "c", "a", "a.child"}));
}

// The main form of the stored layout, as the program's form class creates it.
struct MainForm : TForm {
    // CreateForm is given only a pointer of this type, so the class itself has to know its layout
    // and be constructible from an owner alone.
    explicit MainForm(TComponent* owner) : TForm(owner, "Form1.layout", FindResource) {}
};

TEST(ApplicationRun, ShowsTheMainFormInTheStateOfTheStartUpShowCommand) {
    const struct {
        std::optional<int> command;
        TWindowState state;
    } cases[] = {
        {std::nullopt, TWindowState::wsNormal},
        {3, TWindowState::wsMaximized},
        {7, TWindowState::wsMinimized},
        {2, TWindowState::wsNormal},
    };
    for (const auto& c : cases) {
        auto* backend = new FakeBackend;
        // Set before Run, which shows the main form in the matching state. Of the commands tried,
        // 3 and 7 change the state; 2 gives the normal one, just as no command does.
        backend->showCommand = c.command;
        TApplication application{std::unique_ptr<Backend>(backend)};
        MainForm* form = nullptr;
        application.CreateForm(form);
        // Returns by itself, because the fake's loop turns only while a wake is outstanding and
        // receives no input.
        application.Run();
        // shownAs is empty until Show is called, and an empty optional equals no state, so a form
        // that was not shown fails here too.
        EXPECT_EQ(static_cast<FakePeer*>(form->Peer())->shownAs, c.state)
            << "show command " << c.command.value_or(-1);
        EXPECT_TRUE(form->Showing());
    }
}

TEST(ApplicationRun, ClosingTheMainFormHidesItAndTerminatesButAnotherFormDoesNot) {
    TApplication application{std::make_unique<FakeBackend>()};
    MainForm* main = nullptr;
    MainForm* second = nullptr;
    // The form created first becomes the main form; swapping these two calls would swap the roles
    // tested below.
    application.CreateForm(main);
    application.CreateForm(second);
    main->Show();
    second->Show();
    // The second form is closed first, while the application still runs. Once the main form is
    // closed, Terminated stays true and the check after this line would prove nothing.
    second->Close();
    EXPECT_FALSE(second->Showing());
    EXPECT_FALSE(application.Terminated());
    main->Close();
    EXPECT_FALSE(main->Showing());
    EXPECT_TRUE(application.Terminated());
}

}  // namespace
