#pragma once
// Screen readers on Linux. While the loop runs, the program speaks AT-SPI through its
// accessibility module (module_interface.h), loaded only when an accessibility bus
// answers within kBusCheckLimit (bus_check.h): a start without a bus loads nothing.

#include <memory>
#include <string_view>

namespace fltk_backend {

class AccessibilityModule;

class Accessibility {
  public:
    // Checks the bus and, when it answers, loads the module and starts the bridge for the
    // main window, the first form's window shown.
    Accessibility();
    // Takes the bridge down, which removes the socket it made for assistive technologies.
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;
};

// The error box, told to a listening assistive technology as an alert; UTF-8 texts.
void ErrorBoxShown(std::string_view caption, std::string_view text);
void ErrorBoxClosed();

}  // namespace fltk_backend
