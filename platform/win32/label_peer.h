#pragma once
// A label painted by its form, as the model paints it (label_painter.h).

#include "label.h"
#include "win32/form_window.h"

namespace win32_backend {

class LabelPeer : public GraphicPeer {
  public:
    LabelPeer(TLabel& label, FormWindow& form);
    ~LabelPeer() override;

    void BoundsChanged() override;
    void Invalidate() override { form_.InvalidateArea(label_.DeviceRect()); }
    void Paint(HDC dc) override;

  private:
    TLabel& label_;
    FormWindow& form_;
    TRect shown_;  // where it was painted last
};

}  // namespace win32_backend
