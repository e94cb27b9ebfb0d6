// The contract tests' session on FLTK: an X server of their own (Xvfb with openbox, which
// focuses new windows and closes them on Alt+F4 as a desktop does) and keys sent through
// XTest.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "native_session.h"
#include "xharness/xharness.h"

namespace {

// The server, and the harness's connection to it: the input threads use it one at a time,
// the program has a connection of its own.
std::unique_ptr<xharness::XServer> server;

class XSession : public testing::Environment {
  public:
    void SetUp() override {
        server = std::make_unique<xharness::XServer>();
        setenv("DISPLAY", server->name().c_str(), 1);
    }
    void TearDown() override { server.reset(); }
};

const auto* const kSession = testing::AddGlobalTestEnvironment(new XSession);

const char* KeysymName(TKey key) {
    switch (key) {
        case TKey::Tab:
            return "Tab";
        case TKey::Enter:
            return "Return";
        case TKey::Space:
            return "space";
        case TKey::Escape:
            return "Escape";
        case TKey::Left:
            return "Left";
        case TKey::Right:
            return "Right";
        case TKey::Up:
            return "Up";
        case TKey::Down:
            return "Down";
        default:
            return "F12";
    }
}

}  // namespace

std::jthread GiveInput(std::string caption, std::vector<UserInput> input) {
    return std::jthread([caption = std::move(caption), input = std::move(input)] {
        Display* display = server->display();
        const auto window = xharness::wait_for_window(display, caption);
        if (!window || !xharness::wait_for_focus(display, *window)) return;
        for (const auto& [key, shifted, closesWindow] : input)
            xharness::key(display, closesWindow
                                       ? std::string("alt+F4")
                                       : (shifted ? "shift+" : "") + std::string(KeysymName(key)));
    });
}
