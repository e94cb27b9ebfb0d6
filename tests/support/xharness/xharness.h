// xharness: drives real windows in tests, as a person would.
//
// Every test gets an X server of its own (Xvfb, with openbox as window
// manager unless told otherwise), starts the program under test on it,
// finds its window, sends real mouse and key events through XTest, reads
// and fills the clipboard, and checks screenshots pixel by pixel. All
// coordinates are root-window coordinates; every wait has a timeout.
// Link the target `xharness`; include "xharness/xharness.h".
//
//     XServer server;                                  // ServerOptions().with_depth(8):
//     PseudoColor Process app = server.launch({KELMARUS_EXE});     // killed at scope end Display*
//     d = server.display(); auto window = wait_for_window(d, app.pid());     // or by exact UTF-8
//     title ASSERT_TRUE(window && wait_until_painted(d, *window) && wait_for_focus(d, *window));
//     Rect area = *client_rect(d, *window);
//     click(d, area.x + 100, area.y + 40);             // into a field
//     ASSERT_TRUE(type_text(d, "12.05.1980") && key(d, "ctrl+a") && key(d, "ctrl+c"));
//     EXPECT_EQ(read_clipboard(d), "12.05.1980");
//     capture(d, area).save_png("window.png");          // pixel(), count(), ...
//
// Alt+F4 and the title bar's close_button() close windows through openbox;
// app.wait_exit(1s) then gives the exit status.
#pragma once

#include "xharness/clipboard.h"
#include "xharness/clipboard_manager.h"
#include "xharness/geometry.h"
#include "xharness/image.h"
#include "xharness/input.h"
#include "xharness/keyboard_layout.h"
#include "xharness/memory.h"
#include "xharness/process.h"
#include "xharness/wait.h"
#include "xharness/windows.h"
#include "xharness/xserver.h"
