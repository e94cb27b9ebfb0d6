#pragma once
// Fontconfig's configuration and caches, loaded on a thread of its own while the display
// opens: its first use parses some 80 XML files and maps the caches (12 to 17 ms of CPU
// without a word to the X server), and the display's set-up meanwhile waits for the X
// server's answers. The thread calls fontconfig alone, never
// Xlib, Xft or FLTK, so those stay on the main thread.

#include <pthread.h>

#include <cstddef>

namespace fltk_backend {

// Loads the configuration from its construction; its destruction waits until it is loaded,
// so that it is, whichever way the scope that holds it ends. A load that fails leaves
// fontconfig as the first use would: that use tries again and reports what it finds.
class FontConfigurationLoad {
  public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

  private:
    const std::size_t guardBytes_;
    void* mapping_ = nullptr;  // the guard page and the thread's stack above it
    pthread_t thread_{};
    bool started_ = false;
};

}  // namespace fltk_backend
