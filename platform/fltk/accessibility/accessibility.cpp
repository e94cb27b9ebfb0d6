/*
 * Decides once whether the program serves screen readers, and loads the module that does. The
 * constructor needs a main form, a bus address, an answer from that bus and a library with its
 * start function, and gives up at the first that is lacking, leaving module null. Once started,
 * the module hears of the application through the accessible observer and the two error box
 * functions, and asks back through the host object.
 */
#include "fltk/accessibility/accessibility.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "application.h"
#include "fltk/accessibility/bus_check.h"
#include "fltk/accessibility/module_interface.h"
#include "fltk/error_box.h"
#include "fltk/form_window.h"
#include "fltk/native_text.h"
#include "fltk/x11/at_spi_bus.h"
#include "form.h"

namespace fltk_backend {

namespace {

class Host : public AccessibilityHost {
  public:
    TAccessible& MainForm() override { return *Application->MainForm(); }
    std::string ApplicationName() override { return ToNative(Application->Title()); }
    TPoint ClientOrigin(TAccessible& form) override {
        // The form must be a TForm, or the cast to a reference throws; one without a window yet
        // counts as being at 0, 0.
        const auto* window = static_cast<FormWindow*>(dynamic_cast<TForm&>(form).WindowPeer());
        return window ? TPoint{window->x(), window->y()} : TPoint{};
    }
    void CloseErrorBox() override { CloseErrorBoxSoon(); }
};

Host host;
AccessibilityModule* module = nullptr;

// Beside the program in the build folder; in the library folder once installed.
std::filesystem::path ModulePath() {
    std::error_code error;
    // The link leads to the running program's own file, so the search does not depend on the
    // working directory.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const auto beside = folder / KELMARUS_ACCESSIBILITY_MODULE;
    if (std::filesystem::exists(beside, error)) return beside;
    return folder / KELMARUS_MODULE_DIR_FROM_BIN / KELMARUS_ACCESSIBILITY_MODULE;
}

}  // namespace

Accessibility::Accessibility() {
    if (!Application || !Application->MainForm()) return;
    const auto address = BusAddress({
        .noAtBridge = std::getenv("NO_AT_BRIDGE"),
        .busAddressVariable = std::getenv("AT_SPI_BUS_ADDRESS"),
        .rootWindowProperty = RootWindowBusAddress,
        .wayland = std::getenv("WAYLAND_DISPLAY") != nullptr,
        .sessionBusAnswer = []() -> std::optional<std::string> {
            const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
            if (!session) return std::nullopt;
            return SessionBusAccessibilityAddress(session, kBusCheckLimit);
        },
    });
    if (!address || CheckBus(*address, kBusCheckLimit) != TBusAnswer::Answered) return;
    // The bridge takes the address from here, the one that answered.
    setenv("AT_SPI_BUS_ADDRESS", address->c_str(), 1);
    const auto path = ModulePath();
    // Never unloaded: GLib keeps the types it registers until the process ends.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto start =
        library
            ? reinterpret_cast<StartAccessibilityModule>(dlsym(library, kStartAccessibilityModule))
            : nullptr;
    if (!start) {
        // dlerror describes whichever step failed: dlopen, or dlsym when the library did load.
        std::fprintf(stderr, "kelmarus: no screen reader support: %s\n", dlerror());
        return;
    }
    module = start(host);
    // A null module means that the start failed; no observer is set then, and the error box
    // functions do nothing.
    if (module) SetAccessibleObserver(&module->Observer());
}

Accessibility::~Accessibility() {
    // The observer belongs to the module, so it is detached before the module goes.
    SetAccessibleObserver(nullptr);
    delete module;
    module = nullptr;
}

void ErrorBoxShown(std::string_view caption, std::string_view text) {
    if (module) module->ErrorBoxShown(caption, text);
}

void ErrorBoxClosed() {
    if (module) module->ErrorBoxClosed();
}

}  // namespace fltk_backend
