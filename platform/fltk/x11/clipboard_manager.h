#pragma once

namespace fltk_backend {

// What this program copied outlives it on X when a clipboard manager runs: at exit the
// clipboard is handed over by converting the CLIPBOARD_MANAGER selection to SAVE_TARGETS
// (freedesktop.org's clipboard manager convention); the manager then fetches the text.

// When this program owns the clipboard and a manager runs, waits until the manager has
// taken the text, at most a second, answering its requests meanwhile.
void HandClipboardToManager();

}  // namespace fltk_backend
