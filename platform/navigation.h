#pragma once
// The order in which Tab, Shift+Tab and the arrow keys on a button move the keyboard
// focus among a form's controls.

#include <optional>
#include <vector>

struct TabStop {
    int tabOrder = 0;
    bool canFocus = true;  // a tab stop that is visible and enabled
};

// Indices of the controls that take the focus, by tab order; ties keep creation order.
std::vector<int> TabSequence(const std::vector<TabStop>& controls);

// The control after (forward) or before `current` in the sequence, wrapping around; with
// no current control (or one outside the sequence), the first or the last. Nothing when
// no control takes the focus.
std::optional<int> NextInTabOrder(const std::vector<TabStop>& controls, std::optional<int> current,
                                  bool forward);
