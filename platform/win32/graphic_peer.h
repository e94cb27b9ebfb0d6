#pragma once
// A control without a window of its own: the form paints it, in creation order, onto the
// form's client area.

#include <windows.h>

#include "backend.h"

namespace win32_backend {

class GraphicPeer : public ControlPeer {
  public:
    virtual void Paint(HDC dc) = 0;
};

}  // namespace win32_backend
