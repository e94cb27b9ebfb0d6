#include "fltk/error_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "button_face.h"
#include "fltk/accessibility/accessibility.h"
#include "fltk/fltk_canvas.h"
#include "fltk/fonts.h"
#include "fltk/stop_icon.h"
#include "fltk/x11/display.h"
#include "fltk/x11/window_hints.h"
#include "window_frame.h"

namespace fltk_backend {

namespace {

// Metrics of the classic message box at 96 dots per inch, in the controls' font.
const TFont kFont{};
const TFont kButtonFont = [] {
    TFont font;
    font.Color = clBtnText;
    return font;
}();
constexpr int kMargin = 11;
constexpr int kIconTextGap = 17;
constexpr int kTextRightMargin = 17;
constexpr int kTextButtonGap = 14;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kCaptionAllowance = 110;  // the title bar's icon and buttons beside the caption
constexpr int kFrameAllowance = 40;     // title bar and frame above and below the box
constexpr const char* kButtonText = "OK";

// Caption and text as message boxes put them on the clipboard.
std::string ClipboardText(std::string_view caption, std::string_view text) {
    const std::string rule = "---------------------------\n";
    std::string copy = rule;
    copy.append(caption).append("\n").append(rule).append(text).append("\n").append(rule);
    return copy.append(kButtonText).append("\n").append(rule);
}

// The message, drawn as plain text: no '@' symbols, no '&' shortcuts.
class TMessageText : public Fl_Widget {
  public:
    TMessageText(int x, int y, int w, int h, std::string text, int wrapWidth)
        : Fl_Widget(x, y, w, h), text_(std::move(text)), wrapWidth_(wrapWidth) {
        clear_visible_focus();
    }

  protected:
    void draw() override {
        fl_push_clip(x(), y(), w(), h());
        SelectFont(kFont);
        fl_draw(text_.c_str(), x(), y(), wrapWidth_, h(),
                FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP, nullptr, 0);
        fl_pop_clip();
    }

  private:
    std::string text_;
    int wrapWidth_;
};

// The box's default push button, with the model's face of one (button_face.h).
class TDefaultButton : public Fl_Button {
  public:
    TDefaultButton(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {}

    // Space pushes the button while it is held and clicks on release, as Windows does.
    int handle(int event) override {
        const bool space =
            Fl::event_key() == ' ' && !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
        if (event == FL_KEYBOARD && space) {
            value(1);
            return 1;
        }
        if (event == FL_KEYUP && space && value()) {
            value(0);
            do_callback();
            return 1;
        }
        return Fl_Button::handle(event);
    }

  protected:
    void draw() override {
        FltkCanvas canvas;
        PaintButtonFace(
            canvas, {x(), y(), w(), h()}, kButtonFont, kButtonText,
            {.pressed = value() != 0, .focused = Fl::focus() == this, .isDefault = true});
    }
};

class TErrorBoxWindow : public Fl_Double_Window {
  public:
    TErrorBoxWindow(int x, int y, int w, int h, std::string caption, std::string clipboardText)
        : Fl_Double_Window(x, y, w, h), clipboardText_(std::move(clipboardText)) {
        copy_label(caption.c_str());
        // The window manager's close button and Escape come here.
        callback([](Fl_Widget* window, void*) { window->hide(); });
    }

    int handle(int event) override {
        if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
            const int key = Fl::event_key();
            const bool ctrl = (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == FL_CTRL;
            if (ctrl && (key == 'c' || key == FL_Insert)) {
                Fl::copy(clipboardText_.data(), static_cast<int>(clipboardText_.size()), 1);
                return 1;
            }
            if (key == FL_Enter || key == FL_KP_Enter || key == FL_Escape) {
                hide();
                return 1;
            }
        }
        return Fl_Double_Window::handle(event);
    }

  private:
    std::string clipboardText_;
};

// The application's main window: the oldest shown top-level window (FLTK lists them
// newest first).
Fl_Window* MainWindow() {
    Fl_Window* main = nullptr;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
        if (!w->parent() && !w->override() && w->visible()) main = w;
    }
    return main;
}

struct TBoxLayout {
    int width = 0, height = 0;
    int textX = 0, textY = 0, textWidth = 0, textHeight = 0, wrapWidth = 0;
    int buttonX = 0, buttonY = 0;
};

TBoxLayout Layout(const std::string& caption, const std::string& text, int screenWidth,
                  int screenHeight) {
    TBoxLayout layout;
    const int chrome = kMargin + kIconTextGap + kStopIconSize + kTextRightMargin;
    layout.wrapWidth = std::max(screenWidth * 5 / 8 - chrome, kButtonWidth);
    SelectFont(kFont);
    int w = layout.wrapWidth, h = 0;
    fl_measure(text.c_str(), w, h, 0);
    const int maxTextHeight =
        std::max(screenHeight - kFrameAllowance - 2 * kMargin - kTextButtonGap - kButtonHeight,
                 kStopIconSize);
    layout.textWidth = std::min(w, layout.wrapWidth);
    layout.textHeight = std::min(h, maxTextHeight);

    layout.textX = kMargin + kStopIconSize + kIconTextGap;
    // A text shorter than the icon stands beside its middle.
    layout.textY = kMargin + std::max(0, (kStopIconSize - layout.textHeight) / 2);
    const int contentBottom = std::max(kMargin + kStopIconSize, layout.textY + layout.textHeight);

    TFont captionFont;  // title bars write in bold
    captionFont.Style.bold = true;
    SelectFont(captionFont);
    const int captionWidth = static_cast<int>(fl_width(caption.c_str())) + kCaptionAllowance;
    layout.width = std::max({layout.textX + layout.textWidth + kTextRightMargin,
                             kButtonWidth + 2 * kMargin, std::min(captionWidth, screenWidth)});
    layout.buttonX = (layout.width - kButtonWidth) / 2;
    layout.buttonY = contentBottom + kTextButtonGap;
    layout.height = layout.buttonY + kButtonHeight + kMargin;
    return layout;
}

Fl_Window* openBox = nullptr;

}  // namespace

void CloseErrorBoxSoon() {
    Fl::add_timeout(0.0, [](void*) {
        if (openBox) openBox->hide();
    });
}

void ShowErrorBox(std::string_view captionUtf8, std::string_view textUtf8) {
    OpenDisplay();  // the box may be the first window of all
    const std::string caption(captionUtf8);
    const std::string text(textUtf8);
    Fl_Window* owner = MainWindow();

    int screenX, screenY, screenW, screenH;
    if (owner) {
        Fl::screen_work_area(screenX, screenY, screenW, screenH, owner->x() + owner->w() / 2,
                             owner->y() + owner->h() / 2);
    } else {
        Fl::screen_work_area(screenX, screenY, screenW, screenH);
    }
    const TBoxLayout layout = Layout(caption, text, screenW, screenH);

    // Centred on the main window (client areas, as FLTK places windows), kept on the screen.
    const int centreX = owner ? owner->x() + owner->w() / 2 : screenX + screenW / 2;
    const int centreY = owner ? owner->y() + owner->h() / 2 : screenY + screenH / 2;
    const int x = std::clamp(centreX - layout.width / 2, screenX,
                             std::max(screenX, screenX + screenW - layout.width));
    const int y = std::clamp(centreY - layout.height / 2, screenY,
                             std::max(screenY, screenY + screenH - layout.height));

    TErrorBoxWindow box(x, y, layout.width, layout.height, caption, ClipboardText(caption, text));
    box.color(ToNative(clBtnFace));
    new TStopIcon(kMargin, kMargin);
    new TMessageText(layout.textX, layout.textY, layout.textWidth, layout.textHeight, text,
                     layout.wrapWidth);
    auto* ok = new TDefaultButton(layout.buttonX, layout.buttonY, kButtonWidth, kButtonHeight);
    ok->callback([](Fl_Widget* button, void*) { button->window()->hide(); });
    box.end();
    box.size_range(layout.width, layout.height, layout.width, layout.height);
    box.set_modal();

    // FLTK makes a new modal window transient for the first window in its list.
    if (owner) Fl::first_window(owner);
    box.show();
    // A dialog's title bar with the system menu and the close button only.
    SetMotifHints(box, WindowFrameOf(TFormBorderStyle::bsDialog, {.systemMenu = true}));
    ok->take_focus();
    openBox = &box;
    ErrorBoxShown(caption, text);
    while (box.shown()) Fl::wait();
    ErrorBoxClosed();
    openBox = nullptr;
}

}  // namespace fltk_backend
