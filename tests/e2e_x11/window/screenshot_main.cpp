// Saves a picture of the main window with its frame: window_screenshot PROGRAM OUTPUT.PNG

#include <iostream>

#include "xharness/xharness.h"

using namespace xharness;

// Exits with 2 for a wrong call, 1 when the window or its picture cannot be had, and 0 once the
// file is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_screenshot PROGRAM OUTPUT.PNG\n";
        return 2;
    }
    try {
        XServer server;
        Process app = server.launch({argv[1]});
        const auto window = wait_for_window(server.display(), app.pid());
        // The checks stop at the first failure, so the later ones can rely on a window. Captured
        // sooner, the picture could show an unpainted area or an unfocused frame.
        if (!window || !wait_until_painted(server.display(), *window) ||
            !wait_for_focus(server.display(), *window)) {
            std::cerr << "the window did not come up\n";
            return 1;
        }
        const auto frame = frame_rect(server.display(), *window);
        if (!frame || !capture(server.display(), *frame).save_png(argv[2])) return 1;
        std::cout << "saved " << argv[2] << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
