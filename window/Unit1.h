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
};

extern TForm1* Form1;
