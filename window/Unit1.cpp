/*
 * Connects the controls named in a form layout to fields and routes three button clicks to
 * handlers. The two input texts pass through PrognosisNumber, whose result PrognosisText turns
 * into the line shown in Edit3.
 */
#include "Unit1.h"

#include "embedded_resources.h"
#include "form_binding.h"
#include "prognosis.h"

TForm1* Form1 = nullptr;

// The TForm base is constructed before the members, so it has received the layout name before Bind
// is called with *this.
TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, "Form1.layout", FindResource),
      Image1(Bind<TImage>(*this, "Image1")),
      Label1(Bind<TLabel>(*this, "Label1")),
      Label2(Bind<TLabel>(*this, "Label2")),
      Label5(Bind<TLabel>(*this, "Label5")),
      Edit1(Bind<TEdit>(*this, "Edit1")),
      Edit2(Bind<TEdit>(*this, "Edit2")),
      Button1(Bind<TButton>(*this, "Button1")),
      Edit3(Bind<TEdit>(*this, "Edit3")),
      BitBtn1(Bind<TBitBtn>(*this, "BitBtn1")),
      BitBtn2(Bind<TBitBtn>(*this, "BitBtn2")) {
    // The handlers capture this, so they must not run after the form is destroyed.
    Button1->OnClick = [this](TComponent* sender) { Button1Click(sender); };
    BitBtn1->OnClick = [this](TComponent* sender) { BitBtn1Click(sender); };
    BitBtn2->OnClick = [this](TComponent* sender) { BitBtn2Click(sender); };
}

void TForm1::Button1Click(TComponent*) {
    const std::string birth = Edit1->Text();
    const std::string prognosis = Edit2->Text();
    // An early return leaves any earlier result standing in Edit3.
    if (birth.empty() || prognosis.empty()) return;
    // EConvertError leaves here before Edit3 is touched; the application reports it.
    const int number = PrognosisNumber(birth, prognosis);
    Edit3->SetText(PrognosisText(prognosis, number));
}

void TForm1::BitBtn1Click(TComponent*) {
    Edit1->SetText("");
    Edit2->SetText("");
    Edit3->SetText("");
    Edit1->SetFocus();
}

void TForm1::BitBtn2Click(TComponent*) {
    Close();
}
