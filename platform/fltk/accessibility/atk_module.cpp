// The accessibility module (kelmarus-atk.so): the ATK objects of the application, served
// to assistive technologies over AT-SPI by the ATK bridge, with GLib's loop run inside
// FLTK's. The program loads it only once a bus has answered (accessibility.h).

#include <atk-bridge.h>
#include <atk/atk.h>
#include <unistd.h>

#include <memory>
#include <string>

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
    // The bridge is not cleaned up: its clean-up in at-spi2-core 2.56 (Debian 13) walks its
    // table of served objects while freeing them and ends the program in a GLib assertion.
    // What it would leave behind is the socket it made for readers, removed here; the
    // rest goes with the process.
    ~AtkModule() override {
        if (started_) {
            if (const char* runtime = g_get_user_runtime_dir())
                unlink(
                    (std::string(runtime) + "/at-spi2-socket-" + std::to_string(getpid())).c_str());
        }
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
