/*
 * Finds where the focus goes next by listing the focusable controls in tab order and stepping one
 * place round that list. Results are indices into the caller's vector, not tab orders.
 */
#include "navigation.h"

#include <algorithm>

std::vector<int> TabSequence(const std::vector<TabStop>& controls) {
    std::vector<int> sequence;
    for (int i = 0; i < static_cast<int>(controls.size()); ++i)
        if (controls[i].canFocus) sequence.push_back(i);
    std::stable_sort(sequence.begin(), sequence.end(),
                     [&](int a, int b) { return controls[a].tabOrder < controls[b].tabOrder; });
    return sequence;
}

std::optional<int> NextInTabOrder(const std::vector<TabStop>& controls, std::optional<int> current,
                                  bool forward) {
    const auto sequence = TabSequence(controls);
    if (sequence.empty()) return std::nullopt;
    const auto at =
        current ? std::find(sequence.begin(), sequence.end(), *current) : sequence.end();
    if (at == sequence.end()) return forward ? sequence.front() : sequence.back();
    const auto n = static_cast<std::ptrdiff_t>(sequence.size());
    const auto i = at - sequence.begin();
    // Adding n - 1 steps back without going negative: with n = 3, backward from 0 gives (0 + 2) %
    // 3 = 2, the last.
    return sequence[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}
