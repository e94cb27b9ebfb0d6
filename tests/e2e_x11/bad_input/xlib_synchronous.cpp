// Preloaded into the program under memcheck: XOpenDisplay makes the display synchronous
// when _Xdebug is set, so each Xlib call sends its request before it returns. An
// uninitialised byte in a request is then reported with the call that built it on the
// stack, rather than at a later flush from the event loop, which sends everyone's requests
// at once and so would name no culprit.

#include <X11/Xlib.h>

namespace {

[[gnu::constructor]] void MakeXlibSynchronous() {
    _Xdebug = 1;
}

}  // namespace
