#pragma once
// The ATK objects of the application: its root, the main form and its controls as the
// model describes them (accessible.h), and the error box while it is open. Each object
// asks the model when ATK asks it, so nothing is kept but the texts ATK borrows.

#include <atk/atk.h>

#include <map>
#include <string>
#include <string_view>

#include "accessible.h"
#include "fltk/accessibility/module_interface.h"

namespace fltk_backend {

class AtkTree : public TAccessibleObserver {
  public:
    explicit AtkTree(AccessibilityHost& host);
    ~AtkTree();
    AtkTree(const AtkTree&) = delete;
    AtkTree& operator=(const AtkTree&) = delete;

    AtkObject* Root() const { return root_; }
    // The object of a control of the main form; null for one it does not show.
    AtkObject* ObjectOf(const TAccessible* control) const;
    AccessibilityHost& Host() const { return host_; }

    void FocusMoved(TAccessible& control) override;
    void WindowActivated(TAccessible& form) override;

    // The error box as an alert beside the main form: its caption as name, its message as
    // text, and its OK button, focused. UTF-8 texts.
    void ShowAlert(std::string_view caption, std::string_view text);
    void CloseAlert();
    AtkObject* Alert() const { return alert_; }
    const std::string& AlertText() const { return alertText_; }

  private:
    AtkObject* Build(TAccessible& control, AtkObject* parent);
    void MoveFocus(AtkObject* object);

    AccessibilityHost& host_;
    AtkObject* root_;
    AtkObject* form_ = nullptr;
    std::map<const TAccessible*, AtkObject*> objects_;
    AtkObject* focused_ = nullptr;
    AtkObject* alert_ = nullptr;
    std::string alertText_;
};

}  // namespace fltk_backend
