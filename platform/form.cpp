/*
 * Takes a form from its stored layout to a window, then handles its keys, focus, showing and
 * closing. The constructor's order matters: the layout brings the design sizes and fonts, scaling
 * corrects them, arranging uses the corrected client area, and the peers come last. Afterwards
 * activeControl_ links the parts: SetActiveControl and ControlEntered write it, KeyTarget and
 * Activated read it.
 */
#include "form.h"

#include <functional>
#include <stdexcept>

#include "application.h"
#include "exception_guard.h"
#include "form_loader.h"
#include "layout_reader.h"
#include "layout_values.h"
#include "navigation.h"

TForm::TForm(TComponent* owner, std::string_view layoutResource, const ResourceLookup& resources)
    : TWinControl(owner) {
    if (!Application) throw std::logic_error("a form needs the application object");
    const auto bytes = resources ? resources(layoutResource) : std::span<const unsigned char>{};
    const std::string source(layoutResource);
    if (bytes.empty()) throw EReadError(source + ": no such layout");
    try {
        LoadForm(*this, ReadLayout({reinterpret_cast<const char*>(bytes.data()), bytes.size()}),
                 resources);
    } catch (const EReadError& error) {
        throw EReadError(source + ", " + error.Message());
    }
    auto& backend = Application->GetBackend();
    const int measured = backend.TextExtent(Font(), "0").height;
    // A measurement of zero leaves the form at its design size. The comparison needs the layout to
    // be loaded already, since TextHeight may have replaced the default of 13.
    if (measured > 0 && measured != designTextHeight_) ScaleBy(measured, designTextHeight_);
    ArrangeControls(backend);
    CreatePeer(backend, nullptr);
}

// Destroys the controls while this is still a whole TForm; in a base destructor, activeControl_
// and the form's overrides would already be gone.
TForm::~TForm() {
    DestroyComponents();
}

// With the form, so that control.cpp needs no more of it than FocusHost.
TForm* TControl::ParentForm() const {
    // The search starts at the parent, so a form does not find itself, and a control without a
    // parent gets null.
    for (auto* control = Parent(); control; control = control->Parent())
        if (auto* form = dynamic_cast<TForm*>(control)) return form;
    return nullptr;
}

// The icon stays the application's, so callers must not delete it; a width of 0 counts as having
// none.
TIcon* TForm::Icon() const {
    if (!Application || Application->Icon().Width() == 0) return nullptr;
    return &Application->Icon();
}

// Multiplies by measured / designed: with 16 measured against 13 designed, a client width of 390
// becomes 480. Running it twice would scale twice.
void TForm::ScaleBy(int measured, int designed) {
    clientWidth_ = MulDivRounded(clientWidth_, measured, designed);
    clientHeight_ = MulDivRounded(clientHeight_, measured, designed);
    auto font = Font();
    font.Height = MulDivRounded(font.Height, measured, designed);
    SetFont(font);  // and so every control that uses the window font
    for (int i = 0; i < ControlCount(); ++i) {
        auto* control = Controls(i);
        const auto rect = ScaleRect(control->BoundsRect(), measured, designed);
        control->SetBounds(rect.left, rect.top, rect.width, rect.height);
        // These controls got their font height from SetFont above; scaling it here again would
        // enlarge it twice.
        if (control->ParentFont()) continue;
        auto own = control->Font();
        own.Height = MulDivRounded(own.Height, measured, designed);
        control->SetFont(own);
    }
}

// Must follow ScaleBy, so that alClient controls get the scaled client area. They take all of it,
// whatever AdjustSize set before and wherever other controls stand.
void TForm::ArrangeControls(Backend& backend) {
    for (int i = 0; i < ControlCount(); ++i) {
        auto* control = Controls(i);
        control->AdjustSize(backend);
        if (control->Align() == TAlign::alClient)
            control->SetBounds(0, 0, clientWidth_, clientHeight_);
    }
}

// The form's own peer comes first because each control's peer is created with it as parent. The
// form has no parent window, so that argument is ignored.
void TForm::CreatePeer(Backend& backend, FormPeer*) {
    SetPeer(backend.CreateFormPeer(*this));
    for (int i = 0; i < ControlCount(); ++i) Controls(i)->CreatePeer(backend, WindowPeer());
}

// The control is recorded before SetFocus, so code that the focus change runs already sees it as
// active. Null only clears the record and moves no focus.
void TForm::SetActiveControl(TWinControl* control) {
    activeControl_ = control;
    if (control) control->SetFocus();
}

// `stops` and `windowed` grow together, so an index into one fits the other. Controls that cannot
// take the focus stay in as non-stops, which keeps the place of `current` even when it has just
// been disabled. If `current` is null or not found, `at` stays empty; if no next stop is found,
// the focus stays where it is.
void TForm::SelectNext(TWinControl* current, bool forward) {
    std::vector<::TabStop> stops;
    std::vector<TWinControl*> windowed;
    std::optional<int> at;
    for (int i = 0; i < ControlCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(Controls(i));
        if (!control) continue;
        if (control == current) at = static_cast<int>(windowed.size());
        windowed.push_back(control);
        stops.push_back({control->TabOrder(), control->TabStop() && control->CanFocus()});
    }
    if (const auto next = NextInTabOrder(stops, at, forward))
        SetActiveControl(windowed[static_cast<std::size_t>(*next)]);
}

namespace {

// A key whose handler threw counts as Used. The user has seen the error box; handing the
// key on to the native control would add, once the box has closed, an effect the model
// never chose (a field typing the Tab, the toolkit moving the focus its own way).
TKeyResponse Answer(const std::function<TKeyResponse()>& handler) {
    auto response = TKeyResponse::Used;
    Guarded([&] { response = handler(); });
    return response;
}

}  // namespace

TWinControl& TForm::KeyTarget(TWinControl* focused) {
    if (focused) return *focused;
    if (activeControl_) return *activeControl_;
    return *this;
}

TKeyResponse TForm::RouteKeyDown(TWinControl* focused, TKey key, TShiftState shift) {
    auto& target = KeyTarget(focused);
    return Answer([&] { return target.KeyDown(key, shift); });
}

TKeyResponse TForm::RouteKeyUp(TWinControl* focused, TKey key, TShiftState shift) {
    auto& target = KeyTarget(focused);
    return Answer([&] { return target.KeyUp(key, shift); });
}

// The observer hears of the window before any focus moves. If no control could take the focus,
// activeControl_ stays null and the next activation searches again.
void TForm::Activated() {
    if (auto* observer = AccessibleObserver()) observer->WindowActivated(*this);
    if (activeControl_)
        activeControl_->ReturnFocus();
    else
        SelectNext(nullptr, true);
}

void TForm::Show(TWindowState state) {
    showing_ = true;
    if (WindowPeer()) WindowPeer()->Show(state);
}

void TForm::Hide() {
    showing_ = false;
    if (WindowPeer()) WindowPeer()->Hide();
}

// The form object outlives closing: it is only hidden, and Show can bring it back.
void TForm::Close() {
    Hide();
    if (Application && Application->MainForm() == this) Application->Terminate();
}

bool TForm::ReadProperty(const LayoutProperty& property, const ResourceLookup& resources) {
    const auto& name = property.name;
    if (name == "ClientWidth") {
        clientWidth_ = property.Int();
    } else if (name == "ClientHeight") {
        clientHeight_ = property.Int();
    } else if (name == "BorderStyle") {
        // The names must stand in the order of the TFormBorderStyle enumerators, because the
        // result is cast straight to the enum; Position below depends on its list in the same way.
        borderStyle_ = static_cast<TFormBorderStyle>(ReadEnum(
            property,
            {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}));
    } else if (name == "BorderIcons") {
        // Three icons are on by default, so all are cleared first; an empty set then leaves none.
        borderIcons_ = {false, false, false, false};
        for (const auto& item : property.Set()) {
            if (item == "biSystemMenu")
                borderIcons_.systemMenu = true;
            else if (item == "biMinimize")
                borderIcons_.minimize = true;
            else if (item == "biMaximize")
                borderIcons_.maximize = true;
            else if (item == "biHelp")
                borderIcons_.help = true;
            else
                property.Fail("unknown border icon " + item);
        }
    } else if (name == "Position") {
        position_ = static_cast<TPosition>(
            ReadEnum(property, {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                "poScreenCenter", "poDesktopCenter"}));
    } else if (name == "PixelsPerInch") {
        pixelsPerInch_ = property.Int();
    } else if (name == "TextHeight") {
        designTextHeight_ = property.Int();
        // ScaleBy divides by this height, so zero must not get through.
        if (designTextHeight_ <= 0) property.Fail("expected a positive height");
    } else {
        return TWinControl::ReadProperty(property, resources);
    }
    return true;
}
