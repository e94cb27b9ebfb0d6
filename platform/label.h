#pragma once
// A single line of text drawn onto its parent, left-aligned, clipped to its rectangle.
// Sized to its caption; transparent unless told otherwise. It names the field it labels
// (FocusControl) for an assistive technology.

#include "control.h"

class TLabel : public TGraphicControl {
  public:
    explicit TLabel(TComponent* owner);
    bool Transparent() const { return transparent_; }
    bool AutoSize() const { return autoSize_; }
    // The windowed control this label names; null when none.
    TWinControl* FocusControl() const { return focusControl_; }

    bool ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) override;
    void Loaded(const TComponent& owner) override;
    void AdjustSize(Backend& backend) override;
    void CreatePeer(Backend& backend, FormPeer* parent) override;

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Label; }
    TAccessible* LabelFor() const override { return focusControl_; }

  private:
    bool transparent_ = true;
    bool autoSize_ = true;
    TWinControl* focusControl_ = nullptr;
    std::string focusControlName_;  // as stored, until Loaded finds it
    int focusControlLine_ = 0;
};
