#pragma once
// What a top-level window tells the X window manager beyond FLTK's own hints.

class Fl_Window;
class TIcon;
struct WindowFrame;

namespace fltk_backend {

struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The frame the window manager will put around a new window, asked before the window is
// mapped (_NET_REQUEST_FRAME_EXTENTS); zero when no window manager answers within 500 ms of
// the question. AskFrameExtents asks it of the open display and returns, so that the
// window manager answers while the program goes on; RequestFrameExtents takes the answer
// to a question of the same kind, or asks it then, and waits for it.
void AskFrameExtents(bool decorated);
FrameExtents RequestFrameExtents(bool decorated);

// The Motif hints: the frame's decorations, and its functions (what the window manager's
// menu and keys offer) as the frame's system menu has them.
void SetMotifHints(Fl_Window& window, const WindowFrame& frame);

// The icon for the title bar and the task bar (_NET_WM_ICON), each of its images, for the
// window manager to pick the size it shows; before the window is shown.
void SetIcon(Fl_Window& window, TIcon* icon);

// WM_NAME (the caption) and WM_ICON_NAME (the name shown for the iconified window and on
// task bars) in the encoding their type names: FLTK writes UTF-8 bytes as Latin-1 there.
// A null icon name is the caption. _NET_WM_NAME and _NET_WM_ICON_NAME stay FLTK's. For the
// shown window.
void SetLegacyNames(Fl_Window& window, const char* captionUtf8, const char* iconNameUtf8);

// Moves the shown window's client area to a point of the screen, also where FLTK, when it
// showed the window, moved it to keep it within the screen.
void MoveClientTo(Fl_Window& window, int x, int y);

// Asks the window manager to maximize the shown window.
void Maximize(Fl_Window& window);

}  // namespace fltk_backend
