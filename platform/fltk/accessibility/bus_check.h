#pragma once
// Whether an accessibility bus answers, checked by the program itself before the ATK bridge
// is loaded: the bridge waits as long as a bus socket stays silent (minutes), so a start
// must never hand it an address that has not answered.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fltk_backend {

enum class TBusAnswer {
    NoBus,        // no address, or NO_AT_BRIDGE says to use none
    Unreachable,  // no such socket, nobody listening, or a transport other than a Unix socket
    Silent,       // connected, but no answer within the time limit
    Rejected,     // answered, but not as a D-Bus server that lets us in
    Answered,
};

// Where the program looks for the bus, in this order: NO_AT_BRIDGE (set: none),
// AT_SPI_BUS_ADDRESS, the AT_SPI_BUS property of the X root window, which the bus launcher
// of an X11 session sets, and on Wayland, where it sets none, the launcher's answer on the
// session bus. Each is asked only when those before it named none.
struct TBusSources {
    const char* noAtBridge = nullptr;
    const char* busAddressVariable = nullptr;
    std::function<std::optional<std::string>()> rootWindowProperty;
    bool wayland = false;
    std::function<std::optional<std::string>()> sessionBusAnswer;
};
std::optional<std::string> BusAddress(const TBusSources& sources);

// Connects to a D-Bus address (unix:path=... or unix:abstract=..., the first of several that
// is one) and authenticates as D-Bus asks (EXTERNAL, by our user id), all within `limit`.
TBusAnswer CheckBus(std::string_view address, std::chrono::milliseconds limit);

// The accessibility bus's address as its launcher tells it on the session bus (the
// org.a11y.Bus interface's GetAddress), asked without starting the launcher, within `limit`;
// none when there is no launcher or no answer in time.
std::optional<std::string> SessionBusAccessibilityAddress(std::string_view sessionBus,
                                                          std::chrono::milliseconds limit);

inline constexpr std::chrono::milliseconds kBusCheckLimit{500};

}  // namespace fltk_backend
