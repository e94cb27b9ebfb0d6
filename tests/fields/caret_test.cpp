// The caret of the focused field blinks, as desktop fields' carets do: the field's picture
// changes at the caret and comes back, again and again, with nothing typed.

#include <gtest/gtest.h>

#include "field_program.h"

namespace {

TEST(Caret, BlinksInTheFocusedField) {
    FieldProgram session;
    auto& w = session.w;
    ASSERT_TRUE(type_text(w.display, kBirth));
    const auto& r = controlRects.at("Edit1");
    const Rect field{w.client.x + r.x, w.client.y + r.y, r.width, r.height};
    const Image first = capture(w.display, field);
    // Hidden and shown twice over; only a caret's few columns change.
    for (int blink = 0; blink < 2; ++blink) {
        SCOPED_TRACE(blink);
        std::optional<Image> other;
        ASSERT_TRUE(wait_until(
            [&] {
                Image now = capture(w.display, field);
                if (now == first) return false;
                other = std::move(now);
                return true;
            },
            5s))
            << "the caret never changed";
        int changed = 0;
        for (int y = 0; y < field.height; ++y)
            for (int x = 0; x < field.width; ++x)
                if (other->pixel(x, y) != first.pixel(x, y)) ++changed;
        EXPECT_LE(changed, 3 * field.height) << "more than a caret changed";
        ASSERT_TRUE(wait_until([&] { return capture(w.display, field) == first; }, 5s))
            << "the caret never came back";
    }
}

}  // namespace
