// The program's start-up without JPEG support registered: the stored picture's class is
// then unknown, so the window shows its own colour.

#include "Unit1.h"
#include "application.h"
#include "backend.h"
#include "embedded_resources.h"

int main() {
    TApplication application(CreateNativeBackend());
    application.Initialize(FindResource);
    application.CreateForm(Form1);
    application.Run();
}
