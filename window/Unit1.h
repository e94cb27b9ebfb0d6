#pragma once
// The main window.

#include "bitbtn.h"
#include "edit.h"
#include "form.h"
#include "image.h"
#include "label.h"

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* Owner);

    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label5;
    TEdit* Edit1;
    TEdit* Edit2;
    TButton* Button1;
    TEdit* Edit3;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    // "Prognose": the line of the two dates into Edit3; nothing when either field is empty.
    void Button1Click(TComponent* Sender);
    // "Clear": all three fields emptied, the focus to Edit1.
    void BitBtn1Click(TComponent* Sender);
    // "Close": closes the window and so ends the program.
    void BitBtn2Click(TComponent* Sender);
};

extern TForm1* Form1;
