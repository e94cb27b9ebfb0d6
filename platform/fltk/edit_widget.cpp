#include "fltk/edit_widget.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "fltk/bevel.h"
#include "fltk/control_widget.h"
#include "fltk/edit_context_menu.h"
#include "fltk/fonts.h"
#include "fltk/guard.h"
#include "fltk/key_map.h"
#include "fltk/native_text.h"
#include "fltk/x11/shortcut_key.h"
#include "pasted_line.h"

namespace fltk_backend {

namespace {

// The keys FLTK's input pastes the clipboard with: Ctrl+V (Shift allowed) and Shift+Insert.
bool IsPasteKey() {
    const int modifiers = Fl::event_state() & (FL_CTRL | FL_ALT | FL_META);
    const bool shift = Fl::event_state(FL_SHIFT);
    return (Fl::event_key() == 'v' && modifiers == FL_CTRL) ||
           (Fl::event_key() == FL_Insert && modifiers == 0 && shift);
}

// The keys that open the context menu: the Menu key and Shift+F10.
bool IsMenuKey() {
    const int modifiers = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
    return (Fl::event_key() == FL_Menu && modifiers == 0) ||
           (Fl::event_key() == FL_F + 10 && modifiers == FL_SHIFT);
}

// Half the caret's blink: shown this long, then hidden as long (the system's default).
constexpr double kCaretBlinkSeconds = 0.53;

// Hands FLTK another event text for the length of one handling, and the old one back
// afterwards, also when the handling throws.
class EventTextSwap {
  public:
    explicit EventTextSwap(const std::string& text) {
        Fl::e_text = const_cast<char*>(text.c_str());
        Fl::e_length = static_cast<int>(text.size());
        Fl::e_clipboard_type = Fl::clipboard_plain_text;
    }
    ~EventTextSwap() {
        Fl::e_text = text_;
        Fl::e_length = length_;
        Fl::e_clipboard_type = type_;
    }
    EventTextSwap(const EventTextSwap&) = delete;
    EventTextSwap& operator=(const EventTextSwap&) = delete;

  private:
    char* text_ = Fl::e_text;
    int length_ = Fl::e_length;
    const char* type_ = Fl::e_clipboard_type;
};

// Hands FLTK the Latin key of a Ctrl shortcut for the length of one handling, with no text:
// FLTK takes a Ctrl key with a non-ASCII text for a character to type.
class LatinKeySwap {
  public:
    explicit LatinKeySwap(int key) { Fl::e_keysym = key; }
    ~LatinKeySwap() { Fl::e_keysym = key_; }
    LatinKeySwap(const LatinKeySwap&) = delete;
    LatinKeySwap& operator=(const LatinKeySwap&) = delete;

  private:
    static inline const std::string noText;
    int key_ = Fl::e_keysym;
    EventTextSwap text_{noText};
};

}  // namespace

EditWidget::EditWidget(TEdit& edit, FormPeer& parent) : Fl_Input(0, 0, 0, 0), edit_(edit) {
    maximum_size(INT_MAX);
    readonly(edit.ReadOnly());
    selection_color(ToNative(clHighlight));
    AttachWidget(*this, edit, parent);
    Invalidate();
}

EditWidget::~EditWidget() {
    Fl::remove_timeout(Blink, this);
}

std::string EditWidget::Text() const {
    return FromNative(value());
}

void EditWidget::SetText(std::string_view text) {
    value(ToNative(text).c_str());
    position(0);
}

bool EditWidget::HoldsText(std::string_view text) const {
    return std::string_view(value(), static_cast<std::size_t>(size())) == ToNative(text);
}

void EditWidget::SelectAll() {
    position(size(), 0);
    if (size() > 0) copy(0);  // the PRIMARY selection
}

int EditWidget::Offset(int character) const {
    const char* const text = value();
    int offset = 0;
    for (; character > 0 && offset < size(); --character)
        offset += std::max(1, fl_utf8len1(text[offset]));
    return std::min(offset, size());
}

int EditWidget::CharacterAt(int offset) const {
    const char* const text = value();
    int characters = 0;
    for (int at = 0; at < offset && at < size(); at += std::max(1, fl_utf8len1(text[at])))
        ++characters;
    return characters;
}

int EditWidget::Length() const {
    return CharacterAt(size());
}

std::string EditWidget::TextRange(int start, int end) const {
    const int from = Offset(start), to = Offset(end);
    if (to <= from) return {};
    return FromNative(std::string_view(value() + from, static_cast<std::size_t>(to - from)));
}

TEditSelection EditWidget::SelectedRange() const {
    return {CharacterAt(mark()), CharacterAt(position())};
}

void EditWidget::Select(TEditSelection selection) {
    position(Offset(selection.caret), Offset(selection.anchor));
}

void EditWidget::Replace(int start, int end, std::string_view text) {
    const std::string native = ToNative(text);
    replace(Offset(start), Offset(end), native.c_str(), static_cast<int>(native.size()));
}

void EditWidget::BoundsChanged() {
    FollowBounds(*this, edit_);
}

void EditWidget::Invalidate() {
    const auto font = ToNative(edit_.DeviceFont());
    box(SunkenBox(edit_.Scale().LineWidth()));
    textfont(font.face);
    textsize(font.size);
    textcolor(ToNative(edit_.Font().Color));
    color(ToNative(edit_.Color()));
    cursor_color(textcolor());
    redraw();
}

void EditWidget::SetFocus() {
    take_focus();
}

bool EditWidget::Focused() const {
    return Fl::focus() == this;
}

int EditWidget::InsertFitted(int event) {
    // Only what the key or the paste brings is fitted, never the whole field: a field may
    // hold a megabyte, and a key press must not cost a conversion of all of it.
    std::string_view text(Fl::event_text(), Fl::event_length());
    if (event == FL_PASTE) text = PastedLine(text);
    const std::string fitted = ToNative(FromNative(text));
    const EventTextSwap swap(fitted);
    return Fl_Input::handle(event);
}

void EditWidget::Paste(Selection selection) {
    if (SelectionIsOurs(selection)) {
        Fl::paste(*this, selection == Selection::Clipboard);  // from our own memory
        return;
    }
    const auto text = ReadSelection(selection);
    if (!text || text->size() > INT_MAX) return;
    // Handed in as FLTK hands in a paste, through the field's own FL_PASTE.
    const EventTextSwap swap(*text);
    handle(FL_PASTE);
}

EditMenuState EditWidget::MenuState() const {
    return {edit_.CanUndo(),
            readonly() != 0,
            std::min(position(), mark()),
            std::max(position(), mark()),
            size(),
            SelectionOwned(Selection::Clipboard)};
}

void EditWidget::OpenMenu(int x, int y) {
    Guarded([&] {
        if (const auto command = PopUpEditMenu(*this, x, y, MenuState())) Run(*command);
    });
}

void EditWidget::Run(EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            edit_.Undo();
            break;
        case EditCommand::Cut:
            copy(1);
            edit_.Edited(TEditKind::Cut, [&] { cut(); });
            break;
        case EditCommand::Copy:
            copy(1);
            break;
        case EditCommand::Paste:
            edit_.Edited(TEditKind::Paste, [&] { Paste(Selection::Clipboard); });
            break;
        case EditCommand::Delete:
            edit_.Edited(TEditKind::Delete, [&] { cut(); });
            break;
        case EditCommand::SelectAll:
            SelectAll();
            break;
    }
}

int EditWidget::HandleKey() {
    if (IsMenuKey()) {
        OpenMenu(x() + w() / 2, y() + h() / 2);
        return 1;
    }
    if (IsPasteKey() && !readonly()) {
        Guarded([&] { edit_.Edited(TEditKind::Paste, [&] { Paste(Selection::Clipboard); }); });
        return 1;
    }
    switch (Fl::event_key()) {
        case FL_Up:
        case FL_Down: {
            // A single-line edit moves the caret with these as with Left and Right.
            const int key = Fl::e_keysym;
            Fl::e_keysym = key == FL_Up ? FL_Left : FL_Right;
            Fl_Input::handle(FL_KEYBOARD);
            Fl::e_keysym = key;
            return 1;
        }
        case FL_Left:
        case FL_Right:
            Fl_Input::handle(FL_KEYBOARD);
            return 1;  // never a move to another control
        default:
            return EditByKey();
    }
}

int EditWidget::EditByKey() {
    const int modifiers = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
    const int key = Fl::event_key();
    int used = 1;
    if ((modifiers & ~FL_SHIFT) == FL_CTRL && key == 'z') {
        Guarded([&] { edit_.Undo(); });
    } else if (modifiers == FL_CTRL && key == FL_BackSpace) {
        Guarded([&] { edit_.DeletePreviousWord(); });
    } else {
        auto kind = TEditKind::Other;
        if (key == FL_BackSpace)
            kind = TEditKind::Backspace;
        else if (key == FL_Delete)
            kind = modifiers == FL_SHIFT ? TEditKind::Cut : TEditKind::Delete;
        else if (modifiers == FL_CTRL && key == 'x')
            kind = TEditKind::Cut;
        else if (!(modifiers & (FL_CTRL | FL_ALT | FL_META)) && Fl::event_length() > 0)
            kind = TEditKind::Typing;
        Guarded([&] { edit_.Edited(kind, [&] { used = InsertFitted(FL_KEYBOARD); }); });
    }
    return used;
}

void EditWidget::ShowCaret() {
    if (caretHidden_) redraw();
    caretHidden_ = false;
    Fl::remove_timeout(Blink, this);
    Fl::add_timeout(kCaretBlinkSeconds, Blink, this);
}

void EditWidget::Blink(void* data) {
    auto* const self = static_cast<EditWidget*>(data);
    // A program held past the next toggle (on a loaded machine) gets that one at once, in the
    // same round of its loop: the toggle not drawn yet stays, or the caret would come back
    // unseen and not be seen to blink for as long as the program is slow.
    if (!self->damage()) {
        self->caretHidden_ = !self->caretHidden_;
        if (self->position() == self->mark()) self->redraw();  // a selection shows no caret
    }
    Fl::repeat_timeout(kCaretBlinkSeconds, Blink, data);
}

void EditWidget::draw() {
    if (!caretHidden_ || Fl::focus() != this || position() != mark()) {
        Fl_Input::draw();
        return;
    }
    // FLTK draws the caret only in the focused input: drawn as unfocused, the text without
    // a selection is the same without it.
    Fl_Widget* const focus = Fl::focus_;
    Fl::focus_ = nullptr;
    Fl_Input::draw();
    Fl::focus_ = focus;
}

int EditWidget::handle(int event) {
    switch (event) {
        case FL_FOCUS:
        case FL_KEYBOARD:
        case FL_PUSH:
        case FL_PASTE:
            ShowCaret();
            break;
        case FL_UNFOCUS:
            Fl::remove_timeout(Blink, this);
            caretHidden_ = false;
            break;
        default:
            break;
    }
    return HandleEvent(event);
}

int EditWidget::HandleEvent(int event) {
    switch (event) {
        case FL_PUSH:
            if (Fl::event_button() != FL_RIGHT_MOUSE) return Fl_Input::handle(event);
            // The focus comes (as by a click), the selection stays for the menu that opens
            // on release.
            take_focus();
            return 1;
        case FL_FOCUS:
            Fl_Input::handle(event);
            Guarded([&] { edit_.DoEnter(EventFocusCause()); });
            return 1;
        case FL_UNFOCUS: {
            const int used = Fl_Input::handle(event);
            Guarded([&] { edit_.DoExit(); });
            return used;
        }
        case FL_RELEASE:
            if (Fl::event_button() == FL_RIGHT_MOUSE) {
                OpenMenu(Fl::event_x(), Fl::event_y());
                return 1;
            }
            if (Fl::event_button() != FL_MIDDLE_MOUSE) return Fl_Input::handle(event);
            Fl::event_is_click(0);  // no double click after a middle click
            if (!readonly())
                Guarded(
                    [&] { edit_.Edited(TEditKind::Paste, [&] { Paste(Selection::Primary); }); });
            return 1;
        case FL_DND_ENTER:
        case FL_DND_DRAG:
        case FL_DND_LEAVE:
        case FL_DND_RELEASE:
            // Dropped text would reach FLTK's own transfer, which crashes on large texts; an
            // edit control takes no drops anyway.
            return 0;
        case FL_KEYBOARD: {
            const int start = position(), end = mark();
            std::optional<LatinKeySwap> latin;
            if (const auto key = LatinShortcutKey()) latin.emplace(*key);
            const int used = HandleKey();
            // A selection made by the keyboard is the PRIMARY selection, as one by the mouse.
            if ((position() != start || mark() != end) && position() != mark()) copy(0);
            return used;
        }
        case FL_PASTE:
            return InsertFitted(event);
        default:
            return Fl_Input::handle(event);
    }
}

}  // namespace fltk_backend
