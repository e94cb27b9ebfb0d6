#pragma once
// Screen readers on Windows (MSAA): a control's window answers WM_GETOBJECT for its own
// object with the system's accessible object of that window, wrapped so that its name,
// role, states and default action are the model's (accessible.h). oleacc.dll is loaded at
// the first request, so a start without a reader loads nothing of it.

#include <windows.h>

#include <optional>

namespace win32_backend {

// The answer for a request for the control's client object (OBJID_CLIENT); none for any
// other, or where the system's accessibility library cannot be loaded: the control's own
// window procedure answers then.
std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace win32_backend
