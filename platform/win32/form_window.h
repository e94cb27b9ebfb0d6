#pragma once
// A form's top-level window, owned by the hidden application window: its frame from the
// border style and icons, its outer corner at the form's position and its client area of
// the form's size. It paints the graphic controls (picture, labels) onto its client area,
// realises the picture's palette on palette displays, hands the child controls their
// notifications, and takes the close of the title bar, Alt+F4 and the system menu to
// TForm::Close.

#include <windows.h>

#include <vector>

#include "backend.h"
#include "geometry.h"
#include "win32/graphic_peer.h"
#include "win32/icon_handle.h"

class TForm;

namespace win32_backend {

class FormWindow : public FormPeer {
  public:
    FormWindow(TForm& form, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND Handle() const { return window_; }
    TForm& Form() const { return form_; }
    static FormWindow* FromHandle(HWND window);

    // Graphic controls are painted in the order they were added.
    void AddGraphic(GraphicPeer& peer) { graphics_.push_back(&peer); }
    void RemoveGraphic(GraphicPeer& peer);
    void InvalidateArea(const TRect& area);
    // The palette the picture is put with on a palette display; null for none.
    void SetPalette(HPALETTE palette);

    void BoundsChanged() override;
    void Invalidate() override;
    void SetFocus() override;
    bool Focused() const override;
    void Show(TWindowState state) override;
    void Hide() override;
    bool Active() const override { return GetActiveWindow() == window_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    bool RealizePalette(bool force);
    void SetIcons();

    TForm& form_;
    HWND window_ = nullptr;
    WindowIcons icons_;
    bool iconsSet_ = false;
    HPALETTE palette_ = nullptr;
    std::vector<GraphicPeer*> graphics_;
};

}  // namespace win32_backend
