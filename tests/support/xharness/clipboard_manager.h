// A clipboard manager for one test, as desktops run one: an X client of its own that owns
// the CLIPBOARD_MANAGER selection and, asked by a program to SAVE_TARGETS, fetches the
// clipboard's TARGETS and its text (UTF8_STRING), keeps the text, and then answers. A
// silent one owns the selection and never answers, as a hung manager.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "xharness/xdisplay.h"

namespace xharness {

class ClipboardManager {
  public:
    enum class Answers { Yes, Never };
    // Returns once the selection is owned; throws std::runtime_error if not.
    ClipboardManager(const std::string& display_name, Answers answers);
    ~ClipboardManager();
    ClipboardManager(const ClipboardManager&) = delete;
    ClipboardManager& operator=(const ClipboardManager&) = delete;

    // How many SAVE_TARGETS requests came.
    int requests() const;
    // The targets the clipboard's owner listed, by name, and the text it gave.
    std::vector<std::string> targets() const;
    std::optional<std::string> kept() const;

  private:
    void serve();
    void save(const void* request);

    Answers answers_;
    Display* display_ = nullptr;
    unsigned long window_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    int requests_ = 0;
    std::vector<std::string> targets_;
    std::optional<std::string> kept_;
    std::thread thread_;
};

}  // namespace xharness
