// The contract every backend keeps at the seam (backend.h), run against this build's
// backend in this process. The tests speak only the model's and the seam's words; the
// display and a person's keys come from the backend's session file (native_session.h).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "application.h"
#include "backend.h"
#include "button.h"
#include "edit.h"
#include "exceptions.h"
#include "form.h"
#include "form_binding.h"
#include "native_session.h"

namespace {

constexpr std::string_view kLayout = R"(object Contract: TContract
  Caption = 'Contract'
  BorderStyle = bsSingle
  ClientWidth = 200
  ClientHeight = 96
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Go'
    TabOrder = 0
  end
  object Edit1: TEdit
    Left = 8
    Top = 40
    Width = 150
    Height = 21
    TabOrder = 1
  end
  object Edit2: TEdit
    Left = 8
    Top = 64
    Width = 150
    Height = 21
    TabOrder = 2
  end
end
)";

std::span<const unsigned char> Resources(std::string_view name) {
    if (name != "Contract.layout") return {};
    return {reinterpret_cast<const unsigned char*>(kLayout.data()), kLayout.size()};
}

// A form with a button (first in tab order) and two fields.
class TContract : public TForm {
  public:
    explicit TContract(TComponent* owner)
        : TForm(owner, "Contract.layout", Resources),
          Button1(Bind<TButton>(*this, "Button1")),
          Edit1(Bind<TEdit>(*this, "Edit1")) {}
    TButton* Button1;
    TEdit* Edit1;
};

class BackendContract : public testing::Test {
  protected:
    void SetUp() override {
        application.Initialize(Resources);
        application.CreateForm(form);
        application.OnException = [this](const std::exception& e) { reported.push_back(e.what()); };
    }

    TApplication application{CreateNativeBackend()};
    TContract* form = nullptr;
    std::vector<std::string> reported;
};

TEST_F(BackendContract, EveryByteOfTheCodePageGoesThroughAFieldAndBackUnchanged) {
    // 0x98 is the one byte Windows-1251 leaves unassigned: it has no character to show.
    std::string bytes;
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        if (byte != 0x7F && byte != 0x98) bytes += static_cast<char>(byte);
    form->Edit1->SetText(bytes);
    EXPECT_EQ(form->Edit1->Text(), bytes);
    form->Show();
    EXPECT_EQ(form->Edit1->Text(), bytes) << "shown";
}

TEST_F(BackendContract, SetFocusReportsDoEnterAndTheControlBecomesActive) {
    form->Show();
    for (TWinControl* control : std::vector<TWinControl*>{form->Edit1, form->Button1}) {
        control->SetFocus();
        EXPECT_EQ(form->ActiveControl(), control) << control->Name();
        EXPECT_TRUE(control->Focused()) << control->Name();
    }
    EXPECT_FALSE(form->Edit1->Focused());
}

TEST_F(BackendContract, AnExceptionFromOnClickIsReportedAndTheLoopGoesOn) {
    int clicks = 0;
    form->Button1->OnClick = [&](TComponent*) {
        if (++clicks == 1) throw EConvertError("'.' is not a valid integer value");
        form->Close();
    };
    // The window starts with the focus on Button1: Enter clicks it, then Space released.
    // Closing the window ends the loop also where a click went missing.
    const auto input =
        GiveInput("Contract", {Press(TKey::Enter), Press(TKey::Space), CloseTheWindow()});
    application.Run();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(reported, (std::vector<std::string>{"'.' is not a valid integer value"}));
    EXPECT_FALSE(form->Showing());
}

TEST_F(BackendContract, ClosingTheWindowEndsRunAndNoKeyDoes) {
    std::vector<std::string> clickedWith;  // the active control at each click
    form->Button1->OnClick = [&](TComponent*) {
        clickedWith.push_back(form->ActiveControl()->Name());
    };
    // Escape closes nothing, Tab goes to Edit1 where Enter clicks nothing, Shift+Tab comes
    // back to the button, where Enter clicks it.
    const auto input =
        GiveInput("Contract", {Press(TKey::Escape), Press(TKey::Tab), Press(TKey::Enter),
                               ShiftPress(TKey::Tab), Press(TKey::Enter), CloseTheWindow()});
    application.Run();
    EXPECT_EQ(clickedWith, (std::vector<std::string>{"Button1"}));
    EXPECT_TRUE(application.Terminated());
    EXPECT_FALSE(form->Showing());
    EXPECT_TRUE(reported.empty());
}

}  // namespace
