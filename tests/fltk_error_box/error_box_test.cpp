// The error box as a person meets it: shown by a driver program over its main window on
// Xvfb with openbox, looked at through screenshots, worked with real keys and clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "xharness/xharness.h"

// Xlib last: its macros clash with other headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace xharness;

const std::string kCaption = "Kelmarus";
const std::string kText = "'.' is not a valid integer value.";
const std::string kMainTitle = "error box demo";

bool IsRed(Rgb c) {
    return c.r >= 170 && c.g <= 70 && c.b <= 70;
}
bool IsWhite(Rgb c) {
    return c.r >= 240 && c.g >= 240 && c.b >= 240;
}
bool IsFace(Rgb c) {  // clBtnFace, (192, 192, 192)
    return std::abs(c.r - 192) <= 2 && std::abs(c.g - 192) <= 2 && std::abs(c.b - 192) <= 2;
}
bool IsDark(Rgb c) {
    return c.r <= 90 && c.g <= 90 && c.b <= 90;
}

// The smallest rectangle holding every pixel of `area` that `test` accepts.
std::optional<Rect> BoundsOf(const Image& image, Rect area, const std::function<bool(Rgb)>& test) {
    int left = area.x + area.width, top = area.y + area.height, right = -1, bottom = -1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (!test(image.pixel(x, y))) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

class ErrorBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open(kCaption, kText)); }

    // Starts the driver, on an X server of the given depth for the first call.
    void Open(const std::string& caption, const std::string& text, int depth = 24,
              bool fillColourMap = false) {
        if (!server_) {
            server_ = std::make_unique<XServer>(ServerOptions{.depth = depth});
            d_ = server_->display();
        }
        LaunchOptions options;
        options.capture_output = true;
        std::vector<std::string> argv{ERROR_BOX_DEMO, caption, text};
        if (fillColourMap) argv.push_back("--fill-colour-map");
        demo_.emplace(server_->launch(argv, options));
        // Generous waits: the suite runs many X servers side by side.
        main_ = wait_for_window(d_, kMainTitle, 30s);
        box_ = wait_for_window(d_, caption, 30s);
        ASSERT_TRUE(main_) << demo_->output();
        ASSERT_TRUE(box_) << demo_->output();
        ASSERT_TRUE(wait_until_painted(d_, *box_));
        ASSERT_TRUE(wait_for_focus(d_, *box_));
        boxArea_ = *client_rect(d_, *box_);
        mainArea_ = *client_rect(d_, *main_);
    }

    bool Said(const std::string& line) const {
        return demo_->output().find(line + "\n") != std::string::npos;
    }

    Image BoxImage() const { return capture(d_, boxArea_); }

    // The OK button: the black frame of the default button in the lower part of the box.
    std::optional<Rect> OkButton() const {
        const Image image = BoxImage();
        const int top = image.height() - 40;
        return BoundsOf(image, {0, top, image.width(), image.height() - top},
                        [](Rgb c) { return c == Rgb{0, 0, 0}; });
    }

    // After the box has gone, the main window takes clicks again, and its button ends the driver.
    void ExpectBoxClosedAndMainWindowWorking() {
        EXPECT_TRUE(wait_until([&] { return Said("error box closed"); })) << demo_->output();
        EXPECT_TRUE(wait_until([&] { return !is_viewable(d_, *box_); }));
        EXPECT_TRUE(wait_for_focus(d_, *main_)) << "the main window is active again";
        click(d_, mainArea_.x + 20, mainArea_.y + 20);
        EXPECT_TRUE(wait_until([&] { return Said("main window clicked"); })) << demo_->output();
        const auto status = demo_->wait_exit(5s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->exited_cleanly()) << demo_->output();
    }

    std::unique_ptr<XServer> server_;
    Display* d_ = nullptr;
    std::optional<Process> demo_;
    std::optional<WindowId> main_, box_;
    Rect boxArea_, mainArea_;
};

// At 8 bits per pixel the box is drawn from the colours left when the main window's
// picture has taken most of the colour map.
class ErrorBoxAtDepth : public ErrorBoxTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {}
};

TEST_P(ErrorBoxAtDepth, ShowsTheStopIconTheTextAndACentredOkButtonOnButtonFace) {
    const int depth = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(kCaption, kText, depth, depth == 8));
    const Image image = BoxImage();
    image.save_png("error_box_" + std::to_string(depth) + ".png");

    // The icon at the left: a red disc of about 28 pixels with white in its middle.
    const Rect iconSide{0, 0, 60, std::min(60, image.height())};
    const auto disc = BoundsOf(image, iconSide, IsRed);
    ASSERT_TRUE(disc);
    EXPECT_NEAR(disc->width, 28, 2);
    EXPECT_NEAR(disc->height, 28, 2);
    const int cx = disc->x + disc->width / 2, cy = disc->y + disc->height / 2;
    EXPECT_TRUE(IsWhite(image.pixel(cx, cy))) << "the cross meets in the middle";
    EXPECT_TRUE(IsRed(image.pixel(cx, disc->y + 4))) << "red between the arms of the cross";
    EXPECT_TRUE(IsWhite(image.pixel(cx - 5, cy - 5)) && IsWhite(image.pixel(cx + 5, cy + 5)) &&
                IsWhite(image.pixel(cx + 5, cy - 5)) && IsWhite(image.pixel(cx - 5, cy + 5)))
        << "the arms run to the four corners";

    // Dark text to the right of the icon, above the button.
    const auto ok = OkButton();
    ASSERT_TRUE(ok);
    const auto text = BoundsOf(
        image, {disc->x + disc->width + 4, 0, image.width() - disc->x - disc->width - 4, ok->y},
        IsDark);
    ASSERT_TRUE(text);
    EXPECT_GT(text->width, 100) << "one line of text, not a speck";
    EXPECT_LT(text->height, 20) << "a short message stays on one line";
    EXPECT_NEAR(text->y + text->height / 2, cy, 4)
        << "one line stands beside the middle of the icon";

    // The default button, 75 x 23, centred at the bottom.
    EXPECT_EQ(ok->width, 75);
    EXPECT_EQ(ok->height, 23);
    EXPECT_NEAR(ok->x + ok->width / 2, image.width() / 2, 1);
    EXPECT_GT(ok->y, text->y + text->height);
    EXPECT_NEAR(image.height() - (ok->y + ok->height), 11, 2);
    EXPECT_TRUE(BoundsOf(image, {ok->x + 10, ok->y + 5, ok->width - 20, ok->height - 10}, IsDark))
        << "the button's label";

    EXPECT_TRUE(IsFace(image.pixel(image.width() - 3, 3)));
    EXPECT_TRUE(IsFace(image.pixel(3, image.height() - 3)));
    ASSERT_TRUE(key(d_, "Return"));
    ExpectBoxClosedAndMainWindowWorking();
}

INSTANTIATE_TEST_SUITE_P(BitsPerPixel, ErrorBoxAtDepth, ::testing::Values(24, 8));

// A line of pixels of one colour.
struct Line {
    Rect area;
    Rgb colour;
};

bool Shows(const Image& image, const std::vector<Line>& lines) {
    return std::all_of(lines.begin(), lines.end(), [&](const Line& line) {
        return image.count(line.colour, 0, line.area) == line.area.width * line.area.height;
    });
}

// The OK button has the classic default push button's face: a black frame around a raised
// edge, the dotted focus rectangle inside; held down by Space it is flat, its caption one
// pixel right and down.
TEST_F(ErrorBoxTest, TheOkButtonShowsTheDefaultButtonsFaceAndSpaceHoldsItDown) {
    const Rgb black{0, 0, 0}, white{255, 255, 255}, shadow{128, 128, 128};
    const auto ok = OkButton();
    ASSERT_TRUE(ok);
    const Rect r = *ok;
    const int right = r.x + r.width - 1, bottom = r.y + r.height - 1;
    const std::vector<Line> frame = {
        {{r.x, r.y, r.width, 1}, black},
        {{r.x, bottom, r.width, 1}, black},
        {{r.x, r.y, 1, r.height}, black},
        {{right, r.y, 1, r.height}, black},
    };
    // White above and left, black below and right, the shadow inside those.
    const std::vector<Line> raised = {
        {{r.x + 1, r.y + 1, r.width - 3, 1}, white},
        {{r.x + 1, r.y + 1, 1, r.height - 3}, white},
        {{r.x + 1, bottom - 1, r.width - 2, 1}, black},
        {{right - 1, r.y + 1, 1, r.height - 2}, black},
        {{r.x + 2, bottom - 2, r.width - 4, 1}, shadow},
        {{right - 2, r.y + 2, 1, r.height - 4}, shadow},
    };
    const std::vector<Line> flat = {
        {{r.x + 1, r.y + 1, r.width - 2, 1}, shadow},
        {{r.x + 1, r.y + 1, 1, r.height - 2}, shadow},
        {{r.x + 1, bottom - 1, r.width - 2, 1}, shadow},
        {{right - 1, r.y + 1, 1, r.height - 2}, shadow},
    };
    // Every other pixel of the focus rectangle's top, 4 pixels inside, is black, the rest
    // the face.
    const auto focusMarked = [&](const Image& image) {
        for (int x = r.x + 4; x < right - 3; ++x)
            if (image.pixel(x, r.y + 4) != ((x - r.x) % 2 == 0 ? black : Rgb{192, 192, 192}))
                return false;
        return true;
    };
    const Rect inside{r.x + 5, r.y + 5, r.width - 10, r.height - 10};
    std::optional<Image> up;
    EXPECT_TRUE(wait_until([&] {
        up = BoxImage();
        return Shows(*up, frame) && Shows(*up, raised) && focusMarked(*up);
    })) << "black frame, raised edge, the focus rectangle";
    up->save_png("error_box_ok.png");
    const auto caption = BoundsOf(*up, inside, IsDark);
    ASSERT_TRUE(caption);

    const KeyCode space = XKeysymToKeycode(d_, XK_space);
    XTestFakeKeyEvent(d_, space, True, CurrentTime);
    XFlush(d_);
    EXPECT_TRUE(wait_until([&] {
        const Image held = BoxImage();
        const auto moved = BoundsOf(held, inside, IsDark);
        return Shows(held, frame) && Shows(held, flat) && focusMarked(held) && moved &&
               moved->x == caption->x + 1 && moved->y == caption->y + 1;
    })) << "flat, the caption one pixel right and down";
    XTestFakeKeyEvent(d_, space, False, CurrentTime);
    XFlush(d_);
    ExpectBoxClosedAndMainWindowWorking();
}

TEST_F(ErrorBoxTest, IsAModalBoxOwnedByAndCentredOnTheMainWindow) {
    EXPECT_EQ(cardinal_property(d_, *box_, "WM_TRANSIENT_FOR"),
              (std::vector<unsigned long>{*main_}));
    const auto state = atom_property(d_, *box_, "_NET_WM_STATE");
    ASSERT_TRUE(state);
    EXPECT_NE(std::find(state->begin(), state->end(), "_NET_WM_STATE_MODAL"), state->end());
    EXPECT_NEAR(boxArea_.x + boxArea_.width / 2, mainArea_.x + mainArea_.width / 2, 2);
    EXPECT_NEAR(boxArea_.y + boxArea_.height / 2, mainArea_.y + mainArea_.height / 2, 2);
    const auto hints = size_hints(d_, *box_);
    ASSERT_TRUE(hints);
    EXPECT_EQ(hints->min_size, hints->max_size) << "the box cannot be resized";
    const auto actions = atom_property(d_, *box_, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_TRUE(actions);
    for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
        EXPECT_EQ(std::find(actions->begin(), actions->end(), action), actions->end()) << action;
    }
    EXPECT_NE(std::find(actions->begin(), actions->end(), "_NET_WM_ACTION_CLOSE"), actions->end());
}

TEST_F(ErrorBoxTest, LeavesTheKeyboardFocusToTheMainWindow) {
    ASSERT_TRUE(key(d_, "Escape"));
    EXPECT_TRUE(wait_until([&] { return Said("error box closed"); })) << demo_->output();
    // Space presses the main window's button once its focus is no longer in the box.
    ASSERT_TRUE(wait_for_focus(d_, *main_));
    ASSERT_TRUE(key(d_, "space"));
    EXPECT_TRUE(wait_until([&] { return Said("main window clicked"); })) << demo_->output();
    const auto status = demo_->wait_exit(5s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exited_cleanly()) << demo_->output();
}

// Reported before any window is up (a picture that fails to load at start-up).
TEST(ErrorBoxAlone, StandsInTheMiddleOfTheScreenWithoutAMainWindow) {
    XServer server;
    Display* d = server.display();
    LaunchOptions options;
    options.capture_output = true;
    Process demo = server.launch({ERROR_BOX_DEMO, kCaption, kText, "--alone"}, options);
    const auto box = wait_for_window(d, kCaption, 30s);
    ASSERT_TRUE(box) << demo.output();
    ASSERT_TRUE(wait_until_painted(d, *box) && wait_for_focus(d, *box));
    EXPECT_FALSE(cardinal_property(d, *box, "WM_TRANSIENT_FOR")) << "no window to stand for";
    const Rect area = *client_rect(d, *box);
    const Image screen = capture_screen(d);
    EXPECT_NEAR(area.x + area.width / 2, screen.width() / 2, 2);
    EXPECT_NEAR(area.y + area.height / 2, screen.height() / 2, 2);
    ASSERT_TRUE(key(d, "Return"));
    const auto status = demo.wait_exit(5s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exited_cleanly()) << demo.output();
    EXPECT_NE(demo.output().find("error box closed\n"), std::string::npos);
}

// Opens the box itself, with the caption and text of each case.
class ErrorBoxOf : public ErrorBoxTest {
  protected:
    void SetUp() override {}
};

TEST_F(ErrorBoxOf, CtrlCCopiesCaptionAndTextInTheMessageBoxForm) {
    const struct {
        std::string caption, text;
    } cases[] = {
        {kCaption, kText},
        {"Келмарус", "Ошибка: «1» — не число"},
        {"A & B", "50% @home &x @@ \\"},  // no toolkit markup in either
        {kCaption, ""},                   // an empty message is shown empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NO_FATAL_FAILURE(Open(c.caption, c.text));
        ASSERT_TRUE(key(d_, "ctrl+c"));
        ASSERT_TRUE(wait_until([&] { return read_clipboard(d_, 1s).has_value(); }));
        const std::string rule = "---------------------------\n";
        EXPECT_EQ(read_clipboard(d_),
                  rule + c.caption + "\n" + rule + c.text + "\n" + rule + "OK\n" + rule);
        EXPECT_TRUE(is_viewable(d_, *box_)) << "copying leaves the box open";
        ASSERT_TRUE(key(d_, "Return"));
        ExpectBoxClosedAndMainWindowWorking();
    }
}

TEST_F(ErrorBoxOf, ALongTextWrapsInABoxOfAtMostFiveEighthsOfTheScreenWidth) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "The quick brown fox jumps over the lazy dog. ";
    ASSERT_NO_FATAL_FAILURE(Open(kCaption, text));
    const int screenWidth = capture_screen(d_).width();
    EXPECT_LE(boxArea_.width, screenWidth * 5 / 8);
    EXPECT_GT(boxArea_.width, screenWidth / 2) << "lines as long as the limit allows";

    const Image image = BoxImage();
    image.save_png("error_box_long.png");
    const auto ok = OkButton();
    ASSERT_TRUE(ok);
    const auto lines = BoundsOf(image, {50, 0, image.width() - 50, ok->y}, IsDark);
    ASSERT_TRUE(lines);
    EXPECT_GE(lines->height, 3 * 13) << "several lines";
    EXPECT_LE(lines->x + lines->width, image.width() - 10) << "the text keeps a right margin";
    EXPECT_GT(ok->y, lines->y + lines->height);
    EXPECT_NEAR(ok->x + ok->width / 2, image.width() / 2, 1);
    ASSERT_TRUE(key(d_, "Return"));
    ExpectBoxClosedAndMainWindowWorking();
}

TEST_F(ErrorBoxOf, ATextTallerThanTheScreenLeavesTheOkButtonOnIt) {
    std::string text;
    for (int i = 1; i <= 100; ++i) text += "line " + std::to_string(i) + "\n";
    ASSERT_NO_FATAL_FAILURE(Open(kCaption, text));
    const Image screen = capture_screen(d_);
    const auto frame = frame_rect(d_, *box_);
    ASSERT_TRUE(frame);
    EXPECT_GE(frame->y, 0);
    EXPECT_LE(frame->y + frame->height, screen.height());
    const auto ok = OkButton();
    ASSERT_TRUE(ok);
    click(d_, boxArea_.x + ok->x + ok->width / 2, boxArea_.y + ok->y + ok->height / 2);
    ExpectBoxClosedAndMainWindowWorking();
}

TEST_F(ErrorBoxTest, TheMainWindowTakesNoInputWhileTheBoxIsOpen) {
    click(d_, mainArea_.x + 20, mainArea_.y + 20);
    // Keys still go to the box; and as the driver handles events in order, once the copy
    // is there the click has been handled too.
    ASSERT_TRUE(key(d_, "ctrl+c"));
    EXPECT_TRUE(wait_until([&] { return read_clipboard(d_, 1s).has_value(); }));
    EXPECT_FALSE(Said("main window clicked")) << demo_->output();
    EXPECT_TRUE(is_viewable(d_, *box_));
    ASSERT_TRUE(key(d_, "Return"));
    ExpectBoxClosedAndMainWindowWorking();
}

class ErrorBoxClosing : public ErrorBoxTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ErrorBoxClosing, ClosesTheBoxAndGivesTheMainWindowBack) {
    const std::string way = GetParam();
    if (way == "close button") {
        const auto button = close_button(d_, *box_);
        ASSERT_TRUE(button);
        click(d_, button->first, button->second);
    } else if (way == "OK") {
        const auto ok = OkButton();
        ASSERT_TRUE(ok);
        click(d_, boxArea_.x + ok->x + ok->width / 2, boxArea_.y + ok->y + ok->height / 2);
    } else {
        ASSERT_TRUE(key(d_, way));
    }
    ExpectBoxClosedAndMainWindowWorking();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ErrorBoxClosing,
    ::testing::Values("Return", "KP_Enter", "space", "Escape", "alt+F4", "close button", "OK"),
    [](const auto& info) {
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
