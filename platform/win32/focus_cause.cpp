/*
 * Keeps the cause in one variable, which WithFocusCause sets around a step and then puts back, so
 * nested steps return to the outer cause.
 */
#include "win32/focus_cause.h"

namespace win32_backend {

namespace {

TFocusCause focusCause = TFocusCause::System;

}  // namespace

TFocusCause CurrentFocusCause() {
    return focusCause;
}

void WithFocusCause(TFocusCause cause, const std::function<void()>& step) {
    const auto outer = focusCause;
    focusCause = cause;
    step();
    focusCause = outer;
}

}  // namespace win32_backend
