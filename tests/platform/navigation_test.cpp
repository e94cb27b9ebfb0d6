#include "navigation.h"

#include <gtest/gtest.h>

namespace {

// The main window's windowed controls in creation order: Edit1, Edit2, Button1, Edit3,
// BitBtn1, BitBtn2 with tab orders 0..5.
const std::vector<TabStop> mainWindow = {{0}, {1}, {2}, {3}, {4}, {5}};

TEST(Navigation, TabGoesRoundInTabOrderBothWays) {
    struct Case {
        std::optional<int> current;
        bool forward;
        int expected;
    } cases[] = {
        {std::nullopt, true, 0},
        {std::nullopt, false, 5},
        {0, true, 1},
        {2, true, 3},
        {5, true, 0},
        {0, false, 5},
        {3, false, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextInTabOrder(mainWindow, c.current, c.forward), c.expected)
            << (c.current ? *c.current : -1) << (c.forward ? " forward" : " back");
}

TEST(Navigation, FollowsTabOrderNotCreationOrderAndSkipsWhatCannotFocus) {
    // Created as A(2) B(0) C(1, hidden) D(1) E(0): sequence B, E, D, A (ties keep creation order).
    const std::vector<TabStop> controls = {{2}, {0}, {1, false}, {1}, {0}};
    EXPECT_EQ(TabSequence(controls), (std::vector<int>{1, 4, 3, 0}));
    EXPECT_EQ(NextInTabOrder(controls, 4, true), 3);
    EXPECT_EQ(NextInTabOrder(controls, 0, true), 1);
    EXPECT_EQ(NextInTabOrder(controls, 1, false), 0);
    // From a control that cannot take the focus, Tab starts at the first one.
    EXPECT_EQ(NextInTabOrder(controls, 2, true), 1);
}

TEST(Navigation, NothingToFocus) {
    EXPECT_EQ(NextInTabOrder({}, std::nullopt, true), std::nullopt);
    EXPECT_EQ(NextInTabOrder({{0, false}, {1, false}}, 0, true), std::nullopt);
    EXPECT_EQ(NextInTabOrder({{7}}, 0, true), 0);  // a single control keeps it
}

}  // namespace
