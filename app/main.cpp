// The program entry: the application object, JPEG support for pictures, the main window
// from its stored layout, then the message loop.

#include "Unit1.h"
#include "application.h"
#include "backend.h"
#include "embedded_resources.h"
#include "graphics.h"

int main() {
    TApplication application(CreateNativeBackend());
    application.Initialize(FindResource);
    // The layout names its picture's graphic class, so this comes before the form.
    TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
    TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
    application.CreateForm(Form1);
    application.Run();
}
