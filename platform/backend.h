#pragma once
// The seam between the component model and the toolkit that draws and handles input.
// The model creates one peer per form and per control; a peer reads the properties of
// its control when told that they changed, and reports input back through the control.
// FLTK implements it in platform/fltk/; another toolkit implements the same interfaces.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
};

class EditPeer : public ControlPeer {
public:
    virtual std::string Text() const = 0;  // Windows-1251
    virtual void SetText(std::string_view text) = 0;
    virtual void SelectAll() = 0;
};

class FormPeer : public ControlPeer {
public:
    virtual void Show(TWindowState state) = 0;
    virtual void Hide() = 0;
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
    // The modal error box with the stop icon; Windows-1251 texts.
    virtual void ShowError(std::string_view caption, std::string_view text) = 0;
    // Handles input and painting until `terminated` says so.
    virtual void Run(const std::function<bool()>& terminated) = 0;
};

// The backend of this build's toolkit.
std::unique_ptr<Backend> CreateNativeBackend();
