#pragma once
// The application's icon as the system's icon objects.

#include <windows.h>

#include "icon.h"

namespace win32_backend {

// A window's two icons: the big one of the task bar and Alt+Tab, the small one of the
// caption.
struct WindowIcons {
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
};

// Gives the window the icon's images of the system's sizes at the desktop's scale
// (SM_CXICON and SM_CXSMICON, 32 and 16 pixels at 96 dpi): the icon's own image of that
// size, else its 32 or 16 pixel one as pixel art (TIcon::ImageAt); the caller destroys them
// with DestroyWindowIcons once the window is gone.
WindowIcons SetWindowIcons(HWND window, const TIcon& icon, const DesktopScale& scale);
void DestroyWindowIcons(const WindowIcons& icons);

}  // namespace win32_backend
