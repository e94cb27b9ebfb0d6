#pragma once
// A picture drawn at its own size at the control's top-left corner, never stretched.

#include "control.h"
#include "picture.h"

class TImage : public TGraphicControl {
  public:
    explicit TImage(TComponent* owner);
    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

  private:
    TPicture picture_;
};
