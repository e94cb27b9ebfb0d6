/*
 * Runs GLib's default main context from FLTK's event loop. GLib's round of prepare, query, poll,
 * check and dispatch is split across two calls of DispatchAndPrepare: each finishes the round
 * begun by the one before and prepares the next, with FLTK's wait in between. Watch copies the
 * descriptors of the new round into FLTK.
 */
#include "fltk/accessibility/glib_loop.h"

#include <FL/Fl.H>
#include <poll.h>

namespace fltk_backend {

namespace {

// Wakes FLTK's wait; the dispatch follows before the next one.
void Wake(int, void*) {}
void WakeAtTimeout(void*) {}

int FltkEvents(gushort events) {
    int when = 0;
    if (events & (G_IO_IN | G_IO_HUP)) when |= FL_READ;
    if (events & G_IO_OUT) when |= FL_WRITE;
    if (events & (G_IO_PRI | G_IO_ERR)) when |= FL_EXCEPT;
    return when;
}

}  // namespace

GlibLoop::GlibLoop() : context_(g_main_context_default()) {
    g_main_context_acquire(context_);
    Fl::add_check(BeforeWait, this);
    // Prepares the first round now, so that FLTK's first wait already watches GLib's descriptors.
    DispatchAndPrepare();
}

GlibLoop::~GlibLoop() {
    // FLTK holds this object's address in all of these callbacks, so they must go before it does.
    Fl::remove_check(BeforeWait, this);
    Fl::remove_timeout(WakeAtTimeout, this);
    for (const auto& [fd, when] : watched_) Fl::remove_fd(fd, when);
    g_main_context_release(context_);
}

void GlibLoop::BeforeWait(void* self) {
    static_cast<GlibLoop*>(self)->DispatchAndPrepare();
}

void GlibLoop::DispatchAndPrepare() {
    if (prepared_) {
        // FLTK says only which descriptor woke it; GLib wants every one's events.
        for (auto& fd : fds_) fd.revents = 0;
        poll(reinterpret_cast<pollfd*>(fds_.data()), static_cast<nfds_t>(fds_.size()), 0);
        if (g_main_context_check(context_, priority_, fds_.data(), static_cast<gint>(fds_.size())))
            g_main_context_dispatch(context_);
        prepared_ = false;
    }
    const bool ready = g_main_context_prepare(context_, &priority_);
    gint timeout = -1;
    fds_.resize(std::max<std::size_t>(fds_.size(), 8));
    for (;;) {
        // The query returns how many entries it needs: with 8 slots and 11 needed, the vector
        // grows to 11 and the query is repeated.
        const gint needed = g_main_context_query(context_, priority_, &timeout, fds_.data(),
                                                 static_cast<gint>(fds_.size()));
        if (needed <= static_cast<gint>(fds_.size())) {
            fds_.resize(static_cast<std::size_t>(needed));
            break;
        }
        fds_.resize(static_cast<std::size_t>(needed));
    }
    prepared_ = true;
    Watch();
    Fl::remove_timeout(WakeAtTimeout, this);
    if (ready) timeout = 0;
    // GLib counts in milliseconds and FLTK in seconds, so 250 becomes 0.25; -1 means no timeout.
    if (timeout >= 0) Fl::add_timeout(timeout / 1000.0, WakeAtTimeout, this);
}

void GlibLoop::Watch() {
    std::map<int, int> wanted;
    for (const auto& fd : fds_) wanted[fd.fd] |= FltkEvents(fd.events);
    // Removal comes first: a descriptor whose events changed is in both maps, and removing it
    // after adding could undo the new watch.
    for (const auto& [fd, when] : watched_)
        if (const auto it = wanted.find(fd); it == wanted.end() || it->second != when)
            Fl::remove_fd(fd, when);
    for (const auto& [fd, when] : wanted)
        if (const auto it = watched_.find(fd); it == watched_.end() || it->second != when)
            Fl::add_fd(fd, when, Wake, this);
    watched_ = std::move(wanted);
}

}  // namespace fltk_backend
