#pragma once
// The state a main window is first shown in, chosen by the show command the program
// was started with (the Windows SW_* numbers; this platform passes none).

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// 3 (show maximized) maximizes, even a window without a maximize button; 7 (show
// minimized without activating) minimizes; every other command, 2 (show minimized)
// included, gives the normal window.
TWindowState WindowStateForShowCommand(int showCommand);
