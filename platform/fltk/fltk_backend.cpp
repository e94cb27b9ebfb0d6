// The backend on FLTK 1.3 with Xft fonts under X11.

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <filesystem>

#include "backend.h"
#include "fltk/bitbtn_widget.h"
#include "fltk/clipboard_manager.h"
#include "fltk/display.h"
#include "fltk/edit_widget.h"
#include "fltk/error_box.h"
#include "fltk/fonts.h"
#include "fltk/form_window.h"
#include "fltk/grab_focus.h"
#include "fltk/image_widget.h"
#include "fltk/key_dispatch.h"
#include "fltk/label_widget.h"
#include "fltk/native_text.h"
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

    TSize TextExtent(const TFont& font, std::string_view text) override {
        OpenDisplay();
        SelectFont(font);
        return {static_cast<int>(fl_width(ToNative(text).c_str())), fl_height()};
    }
    int DisplayBitsPerPixel() override {
        OpenDisplay();
        return fl_visual->depth;
    }
    std::string ExecutablePath() override {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error).string();
    }
    std::optional<int> StartupShowCommand() override { return std::nullopt; }  // X has none
    void ShowError(std::string_view caption, std::string_view text) override {
        ShowErrorBox(ToNative(caption), ToNative(text));
    }
    void Run(const std::function<bool()>& terminated) override {
        while (!terminated())
            if (Fl::wait() < 0) break;
        HandClipboardToManager();
    }
};

}  // namespace

}  // namespace fltk_backend

std::unique_ptr<Backend> CreateNativeBackend() {
    return std::make_unique<fltk_backend::FltkBackend>();
}
