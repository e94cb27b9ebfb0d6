// The accessibility module (kelmarus-atk.so): the ATK objects of the application, served
// to assistive technologies over AT-SPI by the ATK bridge, with GLib's loop run inside
// FLTK's. The program loads it only once a bus has answered (accessibility.h).

#include <atk-bridge.h>
#include <atk/atk.h>

#include <memory>

#include "fltk/accessibility/atk_tree.h"
#include "fltk/accessibility/glib_loop.h"
#include "fltk/accessibility/module_interface.h"

namespace fltk_backend {

namespace {

AtkTree* tree = nullptr;  // what ATK's root function hands out

AtkObject* Root() {
    return tree ? tree->Root() : nullptr;
}
const gchar* ToolkitName() {
    return "FLTK";
}
const gchar* ToolkitVersion() {
    return "1.3";
}

class AtkModule : public AccessibilityModule {
  public:
    explicit AtkModule(AccessibilityHost& host) : tree_(host) {
        auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
        util->get_root = Root;
        util->get_toolkit_name = ToolkitName;
        util->get_toolkit_version = ToolkitVersion;
        tree = &tree_;
    }
    ~AtkModule() override {
        if (started_) atk_bridge_adaptor_cleanup();
        tree = nullptr;
    }
    bool Start() { return started_ = atk_bridge_adaptor_init(nullptr, nullptr) == 0; }

    TAccessibleObserver& Observer() override { return tree_; }
    void ErrorBoxShown(std::string_view caption, std::string_view text) override {
        tree_.ShowAlert(caption, text);
    }
    void ErrorBoxClosed() override { tree_.CloseAlert(); }

  private:
    GlibLoop loop_;  // before the bridge, which needs it, and after it as it goes
    AtkTree tree_;
    bool started_ = false;
};

}  // namespace

}  // namespace fltk_backend

extern "C" __attribute__((visibility("default"))) fltk_backend::AccessibilityModule*
kelmarus_start_accessibility(fltk_backend::AccessibilityHost& host) {
    auto module = std::make_unique<fltk_backend::AtkModule>(host);
    return module->Start() ? module.release() : nullptr;
}
