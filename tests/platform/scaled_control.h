#pragma once
// A control on a desktop of another scale, without a form: for the painters' tests at the
// device's pixels.

#include "desktop_scale.h"

template <class Control>
struct Scaled : Control {
    explicit Scaled(int dpi) : Control(nullptr), scale(DesktopScale::FromDpi(dpi)) {}
    DesktopScale Scale() const override { return scale; }
    DesktopScale scale;
};
