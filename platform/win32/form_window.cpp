/*
 * Creates the native window of a form, keeps its place and caption in step with the model, and
 * routes its messages. Procedure finds the object through the window's user data, set in
 * WM_NCCREATE and cleared before destruction, and Handle passes each message to the model, a child
 * control, the painting code or DefWindowProcW. Paint draws the graphic controls into an
 * off-screen bitmap and copies the damaged part to the screen. Minimizing goes through the owner
 * window, and the icons are set once, by a timer or by a minimized start.
 */
#include "win32/form_window.h"

#include <algorithm>

#include "form.h"
#include "icon.h"
#include "win32/application_window.h"
#include "win32/child_control.h"
#include "win32/gdi.h"
#include "win32/guard.h"
#include "win32/icon_handle.h"
#include "win32/wide_text.h"
#include "window_frame.h"

namespace win32_backend {

namespace {

constexpr const wchar_t* kClassName = L"KelmarusForm";
// The timer that sets the icons after the first frame, and its delay in ms: the window
// manager maps the window and Wine puts the painted frame on the screen well within it.
constexpr UINT_PTR kIconsTimer = 1;
constexpr UINT kIconsDelay = 50;

struct WindowStyles {
    DWORD style = 0, extended = 0;
};

WindowStyles StylesOf(const WindowFrame& frame) {
    // WS_CLIPCHILDREN keeps the copy at the end of Paint from drawing over the child controls.
    WindowStyles styles{WS_CLIPCHILDREN, 0};
    styles.style |= frame.border ? WS_CAPTION : WS_POPUP;
    if (frame.sizeable) styles.style |= WS_THICKFRAME;
    if (frame.dialog) styles.extended |= WS_EX_DLGMODALFRAME;
    if (frame.toolWindow) styles.extended |= WS_EX_TOOLWINDOW;
    if (frame.systemMenu) styles.style |= WS_SYSMENU;
    if (frame.minimizeBox) styles.style |= WS_MINIMIZEBOX;
    if (frame.maximizeBox) styles.style |= WS_MAXIMIZEBOX;
    return styles;
}

WindowStyles StylesOf(const TForm& form) {
    return StylesOf(WindowFrameOf(form));
}

bool RegisterFormClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The class has no background brush: Paint fills the client area itself, and WM_ERASEBKGND is
    // answered without erasing.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
}

// The model's rectangle has a size where RECT has far edges: left 10 with width 50 gives right 60.
RECT ToRect(const TRect& r) {
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

}  // namespace

FormWindow::FormWindow(TForm& form, HWND owner) : form_(form) {
    // The static makes the first form register the class for all later ones.
    static const bool registered = RegisterFormClass(&FormWindow::Procedure);
    (void)registered;
    const auto frame = WindowFrameOf(form);
    const auto styles = StylesOf(frame);
    // `this` travels as the creation parameter and is picked up in WM_NCCREATE. The client size
    // serves as a provisional outer size until BoundsChanged below adds the frame.
    window_ = CreateWindowExW(styles.extended, kClassName, L"", styles.style, form.Left(),
                              form.Top(), form.ClientWidth(), form.ClientHeight(), owner, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!window_) return;
    // FALSE gives this window its own copy of the system menu, so greying an item leaves other
    // windows' menus alone.
    const HMENU menu = GetSystemMenu(window_, FALSE);
    if (frame.maximizeGreyed) EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    if (frame.sizeGreyed) EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
    BoundsChanged();
    Invalidate();
}

FormWindow::~FormWindow() {
    if (window_) {
        // Cleared first, so that messages sent during DestroyWindow go to DefWindowProcW and not
        // to an object being destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    // Only after the window is gone, as it uses the icons until then.
    DestroyWindowIcons(icons_);
}

FormWindow* FormWindow::FromHandle(HWND window) {
    if (!window) return nullptr;
    wchar_t name[32];
    // The user data of a window of another class is not a FormWindow pointer, so the class name is
    // checked before it is read.
    if (!GetClassNameW(window, name, 32) || lstrcmpW(name, kClassName) != 0) return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FormWindow::RemoveGraphic(GraphicPeer& peer) {
    // The list holds bare pointers and owns nothing: a peer has to be removed before it is
    // destroyed, or the next Paint would call it.
    std::erase(graphics_, &peer);
}

void FormWindow::InvalidateArea(const TRect& area) {
    const RECT r = ToRect(area);
    InvalidateRect(window_, &r, FALSE);
}

void FormWindow::SetPalette(HPALETTE palette) {
    palette_ = palette;
    // Forced, because the picture needs drawing with the new palette even when realizing it
    // changed no system entry.
    RealizePalette(true);
}

void FormWindow::BoundsChanged() {
    // The stored position is the outer corner; the stored size the client area's.
    const auto styles = StylesOf(form_);
    RECT outer{0, 0, form_.ClientWidth(), form_.ClientHeight()};
    // The rectangle grows outwards from the client area, so its left and top turn negative and the
    // size is a difference. With a frame of 8 and 31 above, a client area of 300 by 200 becomes
    // -8, -31, 308, 208, which is 316 by 239.
    AdjustWindowRectEx(&outer, styles.style, FALSE, styles.extended);
    SetWindowPos(window_, nullptr, form_.Left(), form_.Top(), outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::Invalidate() {
    SetWindowTextW(window_, ToWide(form_.Caption()).c_str());
    InvalidateRect(window_, nullptr, FALSE);
}

void FormWindow::SetFocus() {
    ::SetFocus(window_);
}

bool FormWindow::Focused() const {
    return GetFocus() == window_;
}

void FormWindow::SetIcons() {
    if (iconsSet_) return;
    iconsSet_ = true;
    // A window timer repeats until it is killed. When the icons are set without one, there is
    // nothing to kill and the call does no harm.
    KillTimer(window_, kIconsTimer);
    if (const auto* icon = form_.Icon()) icons_ = SetWindowIcons(window_, *icon);
    SetApplicationWindowIcons();
}

void FormWindow::Show(TWindowState state) {
    const HWND owner = GetWindow(window_, GW_OWNER);
    // Making the icons and handing them to the window manager takes a good part of the
    // start-up under Wine, and they show outside the client area: they come a moment after
    // the first frame, or at once for a window that starts on the task bar.
    if (state != TWindowState::wsMinimized) SetTimer(window_, kIconsTimer, kIconsDelay, nullptr);
    switch (state) {
        case TWindowState::wsMinimized:
            SetIcons();
            // Minimized with its owner, which hides it until its task bar button brings both
            // back: an owned window minimized alone would have no button to come back by.
            ShowWindow(window_, SW_SHOWNOACTIVATE);
            ShowWindow(owner, SW_SHOWMINNOACTIVE);
            return;
        // Also without a maximize box, as the start-up show command asks.
        case TWindowState::wsMaximized:
            ShowWindow(window_, SW_SHOWMAXIMIZED);
            break;
        default:
            ShowWindow(window_, SW_SHOWNORMAL);
            break;
    }
    // Sends WM_PAINT at once instead of waiting for the message loop, so the first frame is drawn
    // before Show returns.
    UpdateWindow(window_);
}

void FormWindow::Hide() {
    ShowWindow(window_, SW_HIDE);
}

// Maps the palette's colours into the system palette and returns whether that changed any entries.
// The window is repainted only on a change or when forced.
bool FormWindow::RealizePalette(bool force) {
    if (!palette_) return false;
    const HDC dc = GetDC(window_);
    const auto old = SelectPalette(dc, palette_, FALSE);
    const bool changed = ::RealizePalette(dc) > 0;
    SelectPalette(dc, old, FALSE);
    ReleaseDC(window_, dc);
    if (changed || force) InvalidateRect(window_, nullptr, FALSE);
    return changed;
}

void FormWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    // Painted off screen first, so labels never flicker over the picture.
    const HDC buffer = CreateCompatibleDC(dc);
    // Made compatible with the window's DC, not the buffer: a new memory DC holds a monochrome
    // bitmap, and one compatible with it would be monochrome too.
    const HBITMAP pixels = CreateCompatibleBitmap(dc, client.right, client.bottom);
    const auto oldBitmap = SelectObject(buffer, pixels);
    HPALETTE oldPalette = nullptr, oldBufferPalette = nullptr;
    if (palette_) {
        // The palette goes into both DCs, so that colours drawn in the buffer keep their meaning
        // when copied to the window.
        oldPalette = SelectPalette(dc, palette_, FALSE);
        ::RealizePalette(dc);
        oldBufferPalette = SelectPalette(buffer, palette_, FALSE);
        ::RealizePalette(buffer);
    }
    FillRect(buffer, &client, BrushFor(form_.Color()));
    for (auto* graphic : graphics_) {
        // Each control may change the font, colours or clipping; restoring the DC gives the next
        // one the same starting state.
        const int saved = SaveDC(buffer);
        graphic->Paint(buffer);
        RestoreDC(buffer, saved);
    }
    // The buffer is painted whole, but only the rectangle that needs repainting is copied.
    BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
           paint.rcPaint.bottom - paint.rcPaint.top, buffer, paint.rcPaint.left, paint.rcPaint.top,
           SRCCOPY);
    if (palette_) {
        SelectPalette(buffer, oldBufferPalette, FALSE);
        SelectPalette(dc, oldPalette, FALSE);
    }
    // A bitmap cannot be deleted while it is selected into a DC, so the original one goes back
    // first.
    SelectObject(buffer, oldBitmap);
    DeleteObject(pixels);
    DeleteDC(buffer);
    EndPaint(window_, &paint);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This arrives before CreateWindowExW returns, so window_ is set here for the messages handled
    // in the meantime.
    if (message == WM_NCCREATE) {
        auto* created =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // There is no object yet for messages before WM_NCCREATE, such as WM_GETMINMAXINFO, and none
    // any more once the destructor has cleared the pointer.
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    // An exception must not travel out through the system code that called this procedure.
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        // Handlers of the model are guarded; this is the system's own failure.
        return 0;
    }
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_COMMAND:
            // lParam is the control's handle and the high word of wParam its notification code. A
            // command from a menu has no handle and goes on to the default handling.
            if (auto* child = ChildControl::FromHandle(reinterpret_cast<HWND>(lParam))) {
                child->Command(HIWORD(wParam));
                return 0;
            }
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (auto* child = ChildControl::FromHandle(item.hwndItem);
                child && child->DrawItem(item))
                return TRUE;
            break;
        }
        case WM_CTLCOLOREDIT:
        // A read-only or disabled EDIT asks for its colours with this message instead of
        // WM_CTLCOLOREDIT, so both lead to Colors.
        case WM_CTLCOLORSTATIC:
            if (auto* child = ChildControl::FromHandle(reinterpret_cast<HWND>(lParam)))
                if (const HBRUSH brush = child->Colors(reinterpret_cast<HDC>(wParam)))
                    return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_ACTIVATE:
            // The high word is nonzero for a minimized window, which is left to the default
            // handling. Returning 0 otherwise keeps DefWindowProcW from giving the focus to the
            // form's own window.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
                Guarded([&] { form_.Activated(); });
                return 0;
            }
            break;
        case WM_SETFOCUS:
            // Back from the minimized state: the focus goes on to the active control.
            if (!IsIconic(window_)) Guarded([&] { form_.Activated(); });
            return 0;
        // The system uses the low four bits of the command itself, so they are masked off: 0xF022
        // still counts as SC_MINIMIZE, 0xF020.
        case WM_SYSCOMMAND:
            // Minimized with its owner, as when shown minimized.
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                ShowWindow(GetWindow(window_, GW_OWNER), SW_MINIMIZE);
                return 0;
            }
            break;
        case WM_CLOSE:
            // DefWindowProcW would destroy the window; returning 0 leaves the outcome to the
            // model's Close.
            Guarded([&] { form_.Close(); });
            return 0;
        case WM_QUERYNEWPALETTE:
            return RealizePalette(false) ? TRUE : FALSE;
        case WM_PALETTECHANGED:
            // wParam names the window that caused the change. Answering its own change would set
            // off the same message again.
            if (reinterpret_cast<HWND>(wParam) != window_) RealizePalette(false);
            return 0;
        case kReportMessage:
            ReportDeferred();
            return 0;
        case WM_TIMER:
            if (wParam != kIconsTimer) break;
            SetIcons();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace win32_backend
