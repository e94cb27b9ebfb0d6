#include "Unit1.h"

#include "embedded_resources.h"
#include "form_binding.h"

TForm1* Form1 = nullptr;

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
      BitBtn2(Bind<TBitBtn>(*this, "BitBtn2")) {}
