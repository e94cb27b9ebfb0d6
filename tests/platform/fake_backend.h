#pragma once
// A backend without a display for tests of the component model: text measures by a rule
// the test chooses, peers remember what the model told them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend.h"
#include "bitbtn.h"
#include "edit.h"
#include "font.h"
#include "form.h"

// A control has the focus while it is its form's active control.
inline bool HasFormFocus(const TWinControl& control) {
    const auto* form = control.ParentForm();
    return form && form->ActiveControl() == &control;
}

struct FakeEditPeer : EditPeer {
    explicit FakeEditPeer(TEdit& e) : edit(e) {}
    TEdit& edit;
    std::string text;
    int textsSet = 0;
    mutable int textsRead = 0;  // through Text, which converts the whole field
    bool selectedAll = false;
    void BoundsChanged() override {}
    void Invalidate() override {}
    std::string Text() const override {
        ++textsRead;
        return text;
    }
    bool HoldsText(std::string_view t) const override { return t == text; }
    void SetText(std::string_view t) override {
        text = t;
        selection = {};
        ++textsSet;
    }
    void SelectAll() override { selectedAll = true; }
    int Length() const override { return static_cast<int>(text.size()); }
    std::string TextRange(int start, int end) const override {
        return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    TEditSelection selection;
    TEditSelection SelectedRange() const override { return selection; }
    void Select(TEditSelection s) override { selection = s; }
    void Replace(int start, int end, std::string_view t) override {
        text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), t);
        selection.anchor = selection.caret = start + static_cast<int>(t.size());
    }
    // The focus arrives at once, as the toolkit's own call reports it (by the system).
    void SetFocus() override { edit.DoEnter(TFocusCause::System); }
    bool Focused() const override { return HasFormFocus(edit); }
};

struct FakePeer : FormPeer {
    std::optional<TWindowState> shownAs;
    int invalidations = 0;
    void BoundsChanged() override {}
    void Invalidate() override { ++invalidations; }
    void Show(TWindowState state) override { shownAs = state; }
    void Hide() override {}
    bool active = false;
    bool Active() const override { return active; }
};

struct FakeButtonPeer : FakePeer {
    explicit FakeButtonPeer(TButton& b) : button(b) {}
    TButton& button;
    bool Focused() const override { return HasFormFocus(button); }
};

class FakeBackend : public Backend {
  public:
    // The line height of a font of this (negative) height; 13 for the window font.
    std::function<int(int fontHeight)> lineHeight = [](int h) { return -h + 2; };
    // Every character is this wide.
    int charWidth = 6;
    std::vector<std::string> errorsShown;
    std::optional<int> showCommand;

    std::unique_ptr<FormPeer> CreateFormPeer(TForm&) override {
        return std::make_unique<FakePeer>();
    }
    std::unique_ptr<ControlPeer> CreateLabelPeer(TLabel&, FormPeer&) override {
        return std::make_unique<FakePeer>();
    }
    std::unique_ptr<EditPeer> CreateEditPeer(TEdit& edit, FormPeer&) override {
        return std::make_unique<FakeEditPeer>(edit);
    }
    std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, FormPeer&) override {
        return std::make_unique<FakeButtonPeer>(button);
    }
    std::unique_ptr<ControlPeer> CreateBitBtnPeer(TBitBtn& button, FormPeer&) override {
        return std::make_unique<FakeButtonPeer>(button);
    }
    std::unique_ptr<ControlPeer> CreateImagePeer(TImage&, FormPeer&) override {
        return std::make_unique<FakePeer>();
    }
    TSize TextExtent(const TFont& font, std::string_view text) override {
        return {static_cast<int>(text.size()) * charWidth, lineHeight(font.Height)};
    }
    int DisplayBitsPerPixel() override { return 24; }
    std::string ExecutablePath() override { return "/opt/kelmarus/KELMARUS.EXE"; }
    std::optional<int> StartupShowCommand() override { return showCommand; }
    void ShowError(std::string_view caption, std::string_view text) override {
        errorsShown.push_back(std::string(caption) + ": " + std::string(text));
    }
    // Runs the loop's turns while any is asked for (Wake), without input.
    int wakes = 0;
    void Run(const std::function<bool()>& terminated) override {
        while (wakes > 0 && !terminated()) --wakes;
    }
    void Wake() override { ++wakes; }
};
