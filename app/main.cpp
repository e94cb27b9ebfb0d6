// The program entry: a command line is answered in the terminal before anything of the
// window starts; without one, the application object, JPEG support for pictures, the
// main window from its stored layout, then the message loop.

#include <cstdio>

#include "Unit1.h"
#include "application.h"
#include "backend.h"
#include "command_line.h"
#include "complaint.h"
#include "embedded_resources.h"
#include "jpeg_image.h"
#include "picture.h"
#ifdef _WIN32
#include "windows_command_line.h"
#endif

namespace {

void RunWindow() {
    TApplication application(CreateNativeBackend());
    application.Initialize(FindResource);
    // The layout names its picture's graphic class, so this comes before the form.
    TPicture::RegisterFileFormat<TJPEGImage>("jpeg", "JPEG Image File");
    TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
    application.CreateForm(Form1);
    application.Run();
}

int RunWindowOrComplain() {
    try {
        RunWindow();
    } catch (const DisplayUnavailable& error) {
        // Said where a person started the program without a display: in the terminal.
        Complain(error.what());
        std::fprintf(stderr,
                     "Try '%s --prognosis BIRTH DATE' for the prognosis without a window.\n",
                     kProgramName);
        return 1;
    }
    return 0;
}

}  // namespace

#ifdef _WIN32
// Windows' arguments in UTF-16: the entry point of a program linked with -municode.
int wmain(int argc, wchar_t** argv) {
    if (const auto status = AnswerWindowsCommandLine(argc, argv)) return *status;
    return RunWindowOrComplain();
}
#else
int main(int argc, char** argv) {
    if (const auto status = AnswerCommandLine(argc, argv)) return *status;
    return RunWindowOrComplain();
}
#endif
