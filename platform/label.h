#pragma once
// A single line of text drawn onto its parent, left-aligned, clipped to its rectangle.
// Sized to its caption; transparent unless told otherwise.

#include "control.h"

class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TComponent* owner);
    bool Transparent() const { return transparent_; }
    bool AutoSize() const { return autoSize_; }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void AdjustSize(Backend& backend) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

  private:
    bool transparent_ = true;
    bool autoSize_ = true;
};
