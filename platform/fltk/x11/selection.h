#pragma once
// Pasting from another program on X11, read by a requestor of our own. FLTK 1.3.8 crashes
// when a selection arrives in pieces (the INCR protocol, which owners switch to at about
// 1 MiB; FLTK issue #451, fixed after 1.3.8), and a user may well paste a megabyte.

#include <optional>
#include <string>

namespace fltk_backend {

enum class Selection { Primary, Clipboard };

// True when one of this program's own windows holds the selection: FLTK then pastes it
// straight from memory, and asking the server would wait for our own answer.
bool SelectionIsOurs(Selection selection);
// True when some client, this one included, holds the selection.
bool SelectionOwned(Selection selection);

// The selection's text in UTF-8, asked for as UTF8_STRING and else as STRING. Nothing when
// no one owns it, the owner has no text, or it stops answering for a few seconds. Events
// for other windows stay queued for FLTK while this waits.
std::optional<std::string> ReadSelection(Selection selection);

}  // namespace fltk_backend
