#pragma once
// The seam between the component model and the toolkit that draws and handles input. A
// backend is a folder of its own (platform/fltk/, platform/win32/) built as the target
// platform_native; everything outside it sees only this header.
//
// What the model calls. It creates one peer per form and per control through Backend and
// tells each when its control changed: BoundsChanged (position or size), Invalidate
// (anything drawn), SetFocus; a form's peer also Show and Hide, an edit's Text, SetText,
// HoldsText, SelectAll and the ranges, selection and replacement of the model's edits. Backend also
// measures text, tells the display depth and the start-up show command, shows the error box and
// runs the loop.
//
// What a peer reports back, and through which call:
//   - a click on a button (the mouse released over it): TControl::Click;
//   - the focus arriving at a control: TWinControl::DoEnter, with how it came (a click,
//     a key, or the system); an edit then selects its text itself, through SelectAll;
//   - every key pressed or released in a form's window, before the native control sees it:
//     TForm::RouteKeyDown and RouteKeyUp, with the control that has the focus (null while
//     the window itself has it), in the words of keyboard.h. The form hands the key to that
//     control, else to its ActiveControl, else to itself. The model moves the focus
//     (TForm::SelectNext), clicks, holds a button pressed or does nothing, and answers what
//     is left to the peer: Native (the native control's own handling) or Used (nothing
//     more; Hold is Used with a button held). A handler that throws is reported there and
//     its key counts as Used. Tab is one of these keys: a backend does not move the focus
//     by its toolkit's rules (Win32's IsDialogMessage, FLTK's navigation), so that the
//     order is ours everywhere;
//   - the focus leaving a control: TWinControl::DoExit (a held button lets go);
//   - an edit field changed by its native control (a key typed, a deletion, a cut, a
//     paste): TEdit::Edited around the native handling, so that the model keeps the undo;
//     Ctrl+Z and a menu's Undo call TEdit::Undo, Ctrl+Backspace TEdit::DeletePreviousWord;
//   - the window becoming active: TForm::Activated (the focus goes back to the active
//     control, whose arrival then counts as TFocusCause::Return, the first time to the
//     first one in tab order);
//   - the user closing the window (its close button, Alt+F4, the window menu): TForm::Close;
//   - an assistive technology reading or driving a control: the model's answers of
//     accessible.h, which each control and the form implement; a "click" is queued by the
//     model and run from the loop (Wake).
// Peers make no decisions of their own about any of these. A button's pressed look while
// a key holds it is the model's (TButton::Pressed), read when the peer draws; the model
// tells the peer through Invalidate when it changes.
//
// Texts at the seam are Windows-1251 (captions, edit texts, the error box, measured
// text); only ExecutablePath is UTF-8. A backend converts to its toolkit's encoding itself
// (codepage.h has UTF-8).
//
// What is drawn is the model's too. Labels, pictures and the classic button face are
// painted by the model (label_painter.h, picture_painter.h, button_face.h) onto the canvas
// a peer hands it when its toolkit asks for painting (canvas.h), which each backend
// implements once; native controls (the edit fields, a push button the system draws)
// draw themselves. A form's window frame is decided by the model (window_frame.h), and a
// backend only says it in its toolkit's words.
//
// No exception crosses a native callback: each report above runs inside Guarded
// (exception_guard.h; the form's key entries guard themselves), which hands an escaped
// exception to TApplication::HandleException and returns; model code run while painting
// goes through CatchEscaped, its report deferred by the backend until painting is over.
// Everything runs on the loop's thread.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "edit_undo.h"
#include "geometry.h"
#include "show_command.h"

struct TFont;
class TForm;
class TLabel;
class TEdit;
class TButton;
class TBitBtn;
class TImage;

class ControlPeer {
  public:
    virtual ~ControlPeer() = default;
    virtual void BoundsChanged() = 0;  // position or size of the control changed
    virtual void Invalidate() = 0;     // something drawn changed: paint again
    // Moves the focus here; the peer reports DoEnter when it has arrived.
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
};

class EditPeer : public ControlPeer {
  public:
    virtual std::string Text() const = 0;  // Windows-1251, every byte as it was set or typed
    virtual void SetText(std::string_view text) = 0;  // the caret at the start
    // Whether the field holds this text now, compared in the toolkit's encoding: only the
    // given text is converted, never the field's, which may hold a megabyte.
    virtual bool HoldsText(std::string_view text) const = 0;
    virtual void SelectAll() = 0;
    // For the model's edits and its undo (edit_undo.h): positions count characters, and
    // only the range asked for is converted.
    virtual int Length() const = 0;
    virtual std::string TextRange(int start, int end) const = 0;  // Windows-1251
    virtual TEditSelection SelectedRange() const = 0;
    virtual void Select(TEditSelection selection) = 0;
    // Replaces the characters from start to end with `text`, the caret after it.
    virtual void Replace(int start, int end, std::string_view text) = 0;
};

class FormPeer : public ControlPeer {
  public:
    // Shows the window normal, minimized or maximized; the peer reports Activated when it
    // becomes the active window.
    virtual void Show(TWindowState state) = 0;
    virtual void Hide() = 0;
    // Whether the window is the active one, which has the keyboard.
    virtual bool Active() const = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) = 0;
    virtual std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel& label, FormPeer& parent) = 0;
    virtual std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, FormPeer& parent) = 0;
    virtual std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, FormPeer& parent) = 0;
    virtual std::unique_ptr<ControlPeer> CreateBitBtnPeer(TBitBtn& button, FormPeer& parent) = 0;
    virtual std::unique_ptr<ControlPeer> CreateImagePeer(TImage& image, FormPeer& parent) = 0;

    // The size of a single line of Windows-1251 text; its height is the font's line height.
    virtual TSize TextExtent(const TFont& font, std::string_view text) = 0;
    virtual int DisplayBitsPerPixel() = 0;
    // The full path of the running program, UTF-8.
    virtual std::string ExecutablePath() = 0;
    // The show command the program was started with (the Windows SW_* number); none where
    // the platform passes none.
    virtual std::optional<int> StartupShowCommand() = 0;
    // The modal error box with the stop icon and one OK button; Windows-1251 texts. Returns
    // once the user has closed it; the application's windows take no input meanwhile.
    virtual void ShowError(std::string_view caption, std::string_view text) = 0;
    // Handles input and painting until `terminated` says so, asked whenever it has handled
    // what was waiting, and soon after Wake.
    virtual void Run(const std::function<bool()>& terminated) = 0;
    // Has Run ask `terminated` again soon, though no input may come (the model queued
    // work for the loop: an assistive technology's click).
    virtual void Wake() = 0;
};

// Thrown by a backend whose toolkit cannot reach the display it draws on (X11's DISPLAY),
// when the first window or measurement needs it; what() says which display, in ASCII.
class DisplayUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The backend of this build's toolkit.
std::unique_ptr<Backend> CreateNativeBackend();
