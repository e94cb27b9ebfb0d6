#include "fltk/form_window.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "application.h"
#include "control.h"
#include "fltk/fonts.h"
#include "fltk/guard.h"
#include "fltk/native_text.h"
#include "fltk/x11/input_method.h"
#include "fltk/x11/unmanaged_focus.h"
#include "fltk/x11/window_hints.h"
#include "form.h"
#include "window_frame.h"

namespace fltk_backend {

namespace {

TControl* ControlOf(const Fl_Widget* widget) {
    return widget ? static_cast<TControl*>(widget->user_data()) : nullptr;
}

}  // namespace

FormWindow::FormWindow(TForm& form)
    : Fl_Double_Window(form.DeviceClientSize().width, form.DeviceClientSize().height), form_(form) {
    end();
    xclass("kelmarus");  // FLTK writes WM_CLASS as ("kelmarus", "Kelmarus")
    callback([](Fl_Widget*, void* data) { Guarded([&] { static_cast<TForm*>(data)->Close(); }); },
             &form);
    box(FL_FLAT_BOX);
    Invalidate();
    BoundsChanged();
    SetIcon(*this, form.Icon());
    // Iconified windows and task bars name the application by its title.
    if (Application && !Application->Title().empty()) {
        iconName_ = ToNative(Application->Title());
        iconlabel(iconName_.c_str());
    }
}

void FormWindow::AddControl(Fl_Widget& widget, bool windowed) {
    if (windowed) {
        add(widget);
        return;
    }
    int firstWindowed = 0;
    while (firstWindowed < children() && !ControlOf(child(firstWindowed))->Windowed())
        ++firstWindowed;
    insert(widget, firstWindowed);
}

void FormWindow::BoundsChanged() {
    const auto [w, h] = form_.DeviceClientSize();
    size(w, h);
    if (!WindowFrameOf(form_).sizeable) size_range(w, h, w, h);
}

void FormWindow::Invalidate() {
    copy_label(ToNative(form_.Caption()).c_str());
    if (shown()) SetLegacyNames(*this, label(), iconlabel());
    color(ToNative(form_.Color()));
    redraw();
}

void FormWindow::Show(TWindowState state) {
    if (!shown()) {
        const auto frame = RequestFrameExtents(WindowFrameOf(form_).border);
        // FLTK places the client area's corner; the stored position is the frame's.
        const auto corner = form_.DevicePosition();
        const int x = corner.x + frame.left, y = corner.y + frame.top;
        position(x, y);
        show();
        MoveClientTo(*this, x, y);  // where FLTK kept it within a smaller screen
    } else {
        show();
    }
    SetLegacyNames(*this, label(), iconlabel());
    ApplyBorder();
    if (state == TWindowState::wsMinimized)
        iconize();
    else if (state == TWindowState::wsMaximized)
        Maximize(*this);
    if (state != TWindowState::wsMinimized) TakeFocusWhenUnmanaged(*this);
}

void FormWindow::Hide() {
    hide();
}

void FormWindow::ApplyBorder() {
    SetMotifHints(*this, WindowFrameOf(form_));
}

bool FormWindow::Active() const {
    // FLTK keeps a focus widget only while one of its windows has the X focus.
    const Fl_Widget* focus = Fl::focus();
    return focus && (focus == this || focus->window() == this);
}

TWinControl* FormWindow::FocusedControl() const {
    const Fl_Widget* focus = Fl::focus();
    return focus && focus != this ? dynamic_cast<TWinControl*>(ControlOf(focus)) : nullptr;
}

int FormWindow::handle(int event) {
    switch (event) {
        case FL_KEYBOARD:
            // The model has had the key (key_dispatch.h); what no widget used stays unused,
            // so that FLTK never moves the focus its own way.
            return 0;
        case FL_SHORTCUT:
            // FLTK closes a window on an Escape that no one used; a form never closes so.
            if (Fl::event_key() == FL_Escape) return 1;
            break;
        case FL_FOCUS:
            Guarded([&] { form_.Activated(); });
            return 1;
        default:
            break;
    }
    return Fl_Double_Window::handle(event);
}

void FormWindow::flush() {
    Fl_Double_Window::flush();
    OpenInputMethodSoon();  // the first frame is out
}

}  // namespace fltk_backend
