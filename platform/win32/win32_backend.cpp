// The backend on the Win32 user interface: system EDIT and BUTTON controls on a window of
// our own class, GDI for painting and measuring, the system's message box.
//
// The duties of backend.h and where they are done ([X] done, [ ] not yet):
//  [X] A peer per form and control: FormWindow (form_window), owned by the unseen
//      application window (application_window); EditControl (edit_control), ButtonControl
//      and BitBtnControl (button_control), system controls subclassed by child_control;
//      LabelPeer and ImagePeer (label_peer, image_peer, graphic_peer), painted by the form.
//  [X] BoundsChanged, Invalidate, SetFocus and Focused: child_control, form_window and
//      each peer.
//  [X] The model's painting (labels, pictures, the glyph button's face) onto the canvas of
//      canvas.h: gdi_canvas, handed over by label_peer and image_peer from the form's
//      WM_PAINT and by button_control from WM_DRAWITEM.
//  [X] The model's window frame (window_frame.h): form_window, as styles and the system
//      menu's greyed items.
//  [X] Show (normal, minimized, maximized) and Hide: form_window.
//  [X] Text, SetText, HoldsText, SelectAll of an edit: edit_control.
//  [X] Scale: here, the system's DPI (dpi, which looks up what XP lacks at run time);
//      each form follows its window's DPI and WM_DPICHANGED (form_window). The manifest
//      (resources/kelmarus.manifest) declares per-monitor awareness, so nothing is stretched.
//  [X] TextExtent: here, with the fonts of gdi.
//  [X] DisplayBitsPerPixel, ExecutablePath (GetModuleFileNameW), StartupShowCommand
//      (GetStartupInfoW): here.
//  [X] ShowError: here, MessageBoxW owned by the application window, the others disabled.
//  [X] Run: here, the message loop, every key message to the model first (key_dispatch).
//  [X] Click, BN_CLICKED: button_control.
//  [X] DoEnter with its cause (focus_cause), DoExit: child_control.
//  [X] Every key pressed and released to TForm::RouteKeyDown and RouteKeyUp before the
//      native control sees it, in one place: key_dispatch, from the loop, in place of
//      IsDialogMessage; the VK_* keys in the model's words: key_map. A held button's look
//      follows the model through BM_SETSTATE (button_control).
//  [X] Activated (WM_ACTIVATE, WM_SETFOCUS) and Close (WM_CLOSE): form_window; a close
//      from the task bar: application_window.
//  [X] Windows-1251 at the seam, UTF-16 in the system: wide_text. No input method
//      editor: here.
//  [X] What an assistive technology reads and does (accessible.h), over MSAA: the
//      controls' WM_GETOBJECT (child_control, accessible_object); Wake: here; Active:
//      form_window.
//  [X] No exception crosses a callback: each report inside Guarded; what failed while
//      painting is handed to the canvas and reported from a message the window posts
//      itself (guard).

#include <windows.h>
// After windows.h, which it needs.
#include <imm.h>

#include <vector>

#include "backend.h"
#include "win32/application_window.h"
#include "win32/button_control.h"
#include "win32/dpi.h"
#include "win32/edit_control.h"
#include "win32/form_window.h"
#include "win32/gdi.h"
#include "win32/image_peer.h"
#include "win32/key_dispatch.h"
#include "win32/label_peer.h"
#include "win32/wide_text.h"

namespace win32_backend {

namespace {

FormWindow& WindowOf(FormPeer& parent) {
    return static_cast<FormWindow&>(parent);
}

// A device context on the screen for as long as the object lives.
class ScreenDC {
  public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The enabled top-level windows of this thread, disabled while a modal box is open.
std::vector<HWND> DisableThreadWindows(HWND except) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&windows));
    std::erase(windows, except);
    for (const HWND window : windows) EnableWindow(window, FALSE);
    return windows;
}

class Win32Backend : public Backend {
  public:
    // The fields hold dates in Windows-1251, which no input method editor is needed for.
    // Off before the first window, the thread gets no IME window; under Wine that also
    // spares the COM set-up that comes with it, some 10 % of a start. Dead keys and
    // compose sequences still reach the fields as characters.
    Win32Backend() { ImmDisableIME(static_cast<DWORD>(-1)); }

    std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override {
        return std::make_unique<FormWindow>(form, ApplicationWindow());
    }
    std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel& label, FormPeer& parent) override {
        return std::make_unique<LabelPeer>(label, WindowOf(parent));
    }
    std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, FormPeer& parent) override {
        return std::make_unique<EditControl>(edit, WindowOf(parent));
    }
    std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, FormPeer& parent) override {
        return std::make_unique<ButtonControl>(button, WindowOf(parent));
    }
    std::unique_ptr<ControlPeer> CreateBitBtnPeer(TBitBtn& button, FormPeer& parent) override {
        return std::make_unique<BitBtnControl>(button, WindowOf(parent));
    }
    std::unique_ptr<ControlPeer> CreateImagePeer(TImage& image, FormPeer& parent) override {
        return std::make_unique<ImagePeer>(image, WindowOf(parent), DisplayBitsPerPixel());
    }

    // The system's: the screen a window first appears on; a form on a screen of another
    // scale follows its own (form_window).
    DesktopScale Scale() override { return DesktopScale::FromDpi(SystemDpi()); }
    TSize TextExtent(const TFont& font, std::string_view text) override {
        const ScreenDC screen;
        auto size = MeasureText(screen.Get(), font, text);
        if (text.empty()) size.height = MeasureText(screen.Get(), font, " ").height;
        return size;
    }
    int DisplayBitsPerPixel() override {
        const ScreenDC screen;
        return GetDeviceCaps(screen.Get(), BITSPIXEL) * GetDeviceCaps(screen.Get(), PLANES);
    }
    std::string ExecutablePath() override {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length =
                GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length < path.size()) {
                path.resize(length);
                return Utf8FromWide(path);
            }
            path.resize(path.size() * 2);
        }
    }
    std::optional<int> StartupShowCommand() override {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return std::nullopt;
        return startup.wShowWindow;
    }
    void ShowError(std::string_view caption, std::string_view text) override {
        const HWND active = GetActiveWindow();
        const HWND focus = GetFocus();
        const HWND owner = ApplicationWindow();
        const auto disabled = DisableThreadWindows(owner);
        MessageBoxW(owner, ToWide(text).c_str(), ToWide(caption).c_str(), MB_OK | MB_ICONSTOP);
        for (const HWND window : disabled) EnableWindow(window, TRUE);
        if (active && IsWindow(active)) SetActiveWindow(active);
        if (focus && IsWindow(focus)) SetFocus(focus);
    }
    void Run(const std::function<bool()>& terminated) override {
        MSG message;
        while (!terminated() && GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (DispatchFormKey(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    void Wake() override { PostMessageW(ApplicationWindow(), WM_NULL, 0, 0); }
};

}  // namespace

}  // namespace win32_backend

std::unique_ptr<Backend> CreateNativeBackend() {
    return std::make_unique<win32_backend::Win32Backend>();
}
