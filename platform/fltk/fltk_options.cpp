#include "fltk/fltk_options.h"

#include <FL/Fl.H>

#include <algorithm>
#include <iterator>

namespace fltk_backend {

namespace {

using OptionTable = unsigned char[Fl::OPTION_LAST];

// FLTK 1.3 keeps the options, and whether it has read them, in private members of Fl, and
// every Fl::option() call reads the files first. Names in an explicit instantiation are
// exempt from access checks, so the instantiation below hands the two members to Store.
void Store(const OptionTable& values);

template <OptionTable* options, unsigned char* read>
struct OptionStore {
    friend void Store(const OptionTable& values) {
        std::copy(std::begin(values), std::end(values), *options);
        *read = 1;  // Fl::option() no longer looks for the files
    }
};
template struct OptionStore<&Fl::options_, &Fl::options_read_>;

}  // namespace

void SetFltkOptions() {
    OptionTable values{};
    values[Fl::OPTION_ARROW_FOCUS] = 0;    // arrows in a field move the caret, never the focus
    values[Fl::OPTION_VISIBLE_FOCUS] = 1;  // keyboard navigation and the focus rectangle
    values[Fl::OPTION_DND_TEXT] = 0;       // an edit control drags no text out: a press in
                                           // the selection starts a new one
    values[Fl::OPTION_SHOW_TOOLTIPS] = 0;  // no control has a hint
    values[Fl::OPTION_FNFC_USES_GTK] = 0;  // no file dialogs
    Store(values);
}

}  // namespace fltk_backend
