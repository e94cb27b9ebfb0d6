#pragma once
// GLib's main context run inside FLTK's loop, for the ATK bridge's D-Bus traffic: GLib's
// descriptors are watched by FLTK (Fl::add_fd), FLTK's wait ends no later than GLib's next
// timeout, and before each wait what is ready is dispatched. It runs in every loop that
// waits through Fl::wait, the error box's included.

#include <glib.h>

#include <map>
#include <vector>

namespace fltk_backend {

class GlibLoop {
  public:
    GlibLoop();
    ~GlibLoop();
    GlibLoop(const GlibLoop&) = delete;
    GlibLoop& operator=(const GlibLoop&) = delete;

  private:
    static void BeforeWait(void* self);
    void DispatchAndPrepare();
    void Watch();

    GMainContext* context_;
    std::vector<GPollFD> fds_;
    std::map<int, int> watched_;  // descriptor: the FLTK events it is watched for
    gint priority_ = 0;
    bool prepared_ = false;
};

}  // namespace fltk_backend
