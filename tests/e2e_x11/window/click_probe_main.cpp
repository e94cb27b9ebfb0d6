// The program with a probe on its buttons: each click prints the button's name and the
// form's modal result, so tests see which input clicked what.

#include <cstdio>

#include "Unit1.h"
#include "application.h"
#include "backend.h"
#include "embedded_resources.h"
#include "jpeg_image.h"
#include "picture.h"

int main() {
    TApplication application(CreateNativeBackend());
    application.Initialize(FindResource);
    TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
    TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
    application.CreateForm(Form1);
    for (TButton* button : {Form1->Button1, static_cast<TButton*>(Form1->BitBtn1),
                            static_cast<TButton*>(Form1->BitBtn2)})
        button->OnClick = [](TComponent* sender) {
            std::printf("%s %d\n", sender->Name().c_str(), Form1->ModalResult());
            std::fflush(stdout);
        };
    application.Run();
}
