// The backend on FLTK 1.3 with Xft fonts under X11. What X11 does beneath FLTK is in x11/.
//
// The duties of backend.h and where they are done ([X] done, [ ] not yet):
//  [X] A peer per form and control: FormWindow, LabelWidget, EditWidget, ButtonWidget,
//      BitBtnWidget, ImageWidget (form_window, label_widget, edit_widget, button_widget,
//      bitbtn_widget, image_widget), placed on their form by control_widget.
//  [X] BoundsChanged, Invalidate, SetFocus and Focused: each widget.
//  [X] The model's painting (labels, pictures, the button face) onto the canvas of
//      canvas.h: fltk_canvas, handed over by label_widget, image_widget, button_widget and
//      bitbtn_widget from their draw().
//  [X] The model's window frame (window_frame.h): form_window, as the size range, the
//      frame request and the Motif hints (x11/window_hints).
//  [X] Show (normal, minimized, maximized) and Hide: form_window, x11/window_hints.
//  [X] Text, SetText, HoldsText, SelectAll of an edit: edit_widget.
//  [X] Scale: here, from the desktop's Xft.dpi (x11/desktop_dpi), read once; the widgets
//      stand at the model's device rectangles and fonts.
//  [X] TextExtent: here, in the faces of fonts (the family from x11/font_family; the font
//      configuration loaded while the display opens, x11/font_configuration).
//  [X] DisplayBitsPerPixel, ExecutablePath (/proc/self/exe): here.
//  [X] StartupShowCommand: here, none, as X passes none.
//  [X] ShowError: error_box.
//  [X] Run: here, FLTK's loop; then the clipboard to a clipboard manager
//      (x11/clipboard_manager).
//  [X] Click, the mouse released over a button: button_widget.
//  [X] DoEnter with its cause, DoExit: edit_widget, button_widget; key_map names the cause.
//  [X] Every key pressed and released in a form's window to TForm::RouteKeyDown and
//      RouteKeyUp before FLTK sees it, in one place: key_dispatch (Fl::event_dispatch);
//      only what the model answers Native reaches the widget. FLTK's keys in the model's
//      words: key_map. Tab never reaches FLTK's navigation.
//  [X] Activated and Close: form_window.
//  [X] Windows-1251 at the seam, UTF-8 in FLTK: native_text.
//  [X] What an assistive technology reads and does (accessible.h), over AT-SPI: the
//      module loaded when a bus answers (accessibility/: accessibility, bus_check; the
//      module's atk_module, atk_tree, glib_loop), x11/at_spi_bus; Wake: here; Active:
//      form_window.
//  [X] No exception crosses a callback: each report inside Guarded; what failed while
//      painting is handed to the canvas and reported from a zero timeout (guard).

#include <FL/Fl.H>
#include <FL/x.H>
#include <limits.h>
#include <unistd.h>

#include "backend.h"
#include "fltk/accessibility/accessibility.h"
#include "fltk/bitbtn_widget.h"
#include "fltk/edit_widget.h"
#include "fltk/error_box.h"
#include "fltk/fltk_canvas.h"
#include "fltk/form_window.h"
#include "fltk/image_widget.h"
#include "fltk/key_dispatch.h"
#include "fltk/label_widget.h"
#include "fltk/native_text.h"
#include "fltk/x11/clipboard_manager.h"
#include "fltk/x11/desktop_dpi.h"
#include "fltk/x11/display.h"
#include "fltk/x11/grab_focus.h"
#include "form.h"

namespace fltk_backend {

namespace {

class FltkBackend : public Backend {
  public:
    std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override {
        OpenDisplay();
        IgnoreGrabFocusEvents();
        DispatchKeysToForms();
        return std::make_unique<FormWindow>(form);
    }
    std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel& label, FormPeer& parent) override {
        return std::make_unique<LabelWidget>(label, parent);
    }
    std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, FormPeer& parent) override {
        return std::make_unique<EditWidget>(edit, parent);
    }
    std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, FormPeer& parent) override {
        return std::make_unique<ButtonWidget>(button, parent);
    }
    std::unique_ptr<ControlPeer> CreateBitBtnPeer(TBitBtn& button, FormPeer& parent) override {
        return std::make_unique<BitBtnWidget>(button, parent);
    }
    std::unique_ptr<ControlPeer> CreateImagePeer(TImage& image, FormPeer& parent) override {
        return std::make_unique<ImageWidget>(image, parent, DisplayBitsPerPixel());
    }

    DesktopScale Scale() override {
        OpenDisplay();
        // Read once: a desktop that changes its scale restarts its programs' windows.
        static const auto scale = DesktopScale::FromXftDpi(XftDpi().value_or(96));
        return scale;
    }
    TSize TextExtent(const TFont& font, std::string_view text) override {
        OpenDisplay();
        return FltkCanvas().TextExtent(font, text);
    }
    int DisplayBitsPerPixel() override {
        OpenDisplay();
        return fl_visual->depth;
    }
    // readlink rather than std::filesystem, whose code the start-up would page in for this
    // alone.
    std::string ExecutablePath() override {
        char path[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
        return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
    }
    std::optional<int> StartupShowCommand() override { return std::nullopt; }  // X has none
    void ShowError(std::string_view caption, std::string_view text) override {
        ShowErrorBox(ToNative(caption), ToNative(text), Scale());
    }
    void Run(const std::function<bool()>& terminated) override {
        const Accessibility accessibility;
        while (!terminated())
            if (Fl::wait() < 0) break;
        HandClipboardToManager();
    }
    // A timeout that does nothing ends the wait.
    void Wake() override {
        Fl::add_timeout(0.0, [](void*) {});
    }
};

}  // namespace

}  // namespace fltk_backend

std::unique_ptr<Backend> CreateNativeBackend() {
    return std::make_unique<fltk_backend::FltkBackend>();
}
