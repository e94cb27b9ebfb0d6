#pragma once
// The modal message box with the stop icon and one OK button, in which the
// application reports an error.

#include <string_view>

namespace fltk_backend {

// Shows the box over the application's main window (the first one shown), which takes no
// input while the box is open, and returns once the user has closed it: OK (click, Space
// on it), Enter, Escape or the window's close button. Ctrl+C copies caption and text to
// the clipboard. Both texts are UTF-8.
// An assistive technology hears of the box as an alert (accessibility.h).
void ShowErrorBox(std::string_view captionUtf8, std::string_view textUtf8);

// Closes the open box as its OK button does, from the loop's next turn; nothing when none
// is open.
void CloseErrorBoxSoon();

}  // namespace fltk_backend
