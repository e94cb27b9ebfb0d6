/*
 * Connects the edit field's model to a system EDIT window, which holds the text and the selection
 * itself. Reads and writes are messages to that window, with the text converted to and from UTF-16
 * on the way. Typing, deleting, cutting and pasting arrive in Message, which passes the system's
 * own handling to TEdit::Edited as a callable, so the edit runs inside the model's call. Undo
 * takes the other way and is left to the model.
 */
#include "win32/edit_control.h"

#include <algorithm>

#include "exception_guard.h"
#include "win32/gdi.h"
#include "win32/wide_text.h"

namespace win32_backend {

EditControl::EditControl(TEdit& edit, FormWindow& form)
    : ChildControl(edit, form, L"EDIT",
                   WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (edit.ReadOnly() ? ES_READONLY : 0),
                   WS_EX_CLIENTEDGE),
      edit_(edit) {
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // the system's maximum only
}

// The count given to GetWindowTextW includes the terminating null, hence the extra unit. The
// resize then cuts to what was copied: asking for 10 characters of a 4-character text gives 4.
std::wstring EditControl::WideText(int length) const {
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
    return text;
}

std::string EditControl::Text() const {
    return FromWide(WideText(Length()));
}

bool EditControl::HoldsText(std::string_view text) const {
    const auto wide = ToWide(text);
    // The length first: a field of another length is not read at all.
    return Length() == static_cast<int>(wide.size()) && WideText(Length()) == wide;
}

void EditControl::SetText(std::string_view text) {
    SetWindowTextW(Handle(), ToWide(text).c_str());
}

void EditControl::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void EditControl::Invalidate() {
    FollowFont();
    Repaint();
}

HBRUSH EditControl::Colors(HDC dc) {
    SetTextColor(dc, ToColorRef(edit_.Font().Color));
    SetBkColor(dc, ToColorRef(edit_.Color()));
    // The brush fills the area behind and around the text, so it has the same colour as the text
    // background. It belongs to BrushFor's cache and must not be deleted.
    return BrushFor(edit_.Color());
}

// Code page 1251 has one UTF-16 unit for each of its characters: the system's positions are
// the model's.
int EditControl::Length() const {
    return GetWindowTextLengthW(Handle());
}

std::string EditControl::TextRange(int start, int end) const {
    // A negative start or an empty or reversed range gives an empty string.
    if (start < 0 || end <= start) return {};
    const auto text = WideText(end);  // what there is of the first `end` characters
    // A start beyond the text is brought back to its end, as substr would throw there. For "abc",
    // the range 2 to 5 reads "abc" and gives "c".
    return FromWide(text.substr(std::min(static_cast<std::size_t>(start), text.size())));
}

TEditSelection EditControl::SelectedRange() const {
    DWORD start = 0, end = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // EM_GETSEL gives the ends in order; the caret is at the start when it stands there.
    POINT caret{};
    // The caret can be read only while this control has the focus; without it the caret is
    // reported at the end. With characters 2 to 4 selected and the caret standing at character 2,
    // the answer is anchor 5, caret 2.
    if (start != end && HasFocus() && GetCaretPos(&caret)) {
        const LRESULT at = SendMessageW(Handle(), EM_POSFROMCHAR, start, 0);
        // The x coordinate is signed: a character scrolled out to the left has a negative one,
        // which the cast to short keeps.
        if (static_cast<short>(LOWORD(at)) == caret.x)
            return {static_cast<int>(end), static_cast<int>(start)};
    }
    return {static_cast<int>(start), static_cast<int>(end)};
}

void EditControl::Select(TEditSelection selection) {
    // EM_SETSEL accepts an anchor above the caret: 5 and 2 select characters 2 to 4 and leave the
    // caret at 2.
    SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(selection.anchor), selection.caret);
}

void EditControl::Replace(int start, int end, std::string_view text) {
    // Equal positions select nothing, so the text is inserted there; an empty text deletes the
    // range. FALSE keeps the replacement out of the system's own undo.
    SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(start), end);
    SendMessageW(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

std::optional<LRESULT> EditControl::Message(UINT message, WPARAM wParam,
                                            const std::function<LRESULT()>& system) {
    // Runs the system's handling inside the model's Edited and hands back its result, which stays
    // 0 if the model does not run it.
    const auto edited = [&](TEditKind kind) {
        LRESULT result = 0;
        Guarded([&] { edit_.Edited(kind, [&] { result = system(); }); });
        return result;
    };
    switch (message) {
        case WM_CHAR:
            switch (wParam) {
                case 1:  // Ctrl+A
                    SelectAll();
                    return 0;
                case 0x1A:  // Ctrl+Z
                    Guarded([&] { edit_.Undo(); });
                    return 0;
                case 0x7F:  // Ctrl+Backspace's character, which the system would insert
                    return 0;
                case '\b':
                    return edited(TEditKind::Backspace);
                default:
                    // The other control characters the system turns into WM_CUT, WM_PASTE
                    // and WM_COPY, which come here as such.
                    if (wParam < 0x20) return std::nullopt;
                    return edited(TEditKind::Typing);
            }
        case WM_KEYDOWN:
            // GetKeyState is negative while the key is down. The 0x7F character that follows this
            // key press is swallowed under WM_CHAR, so nothing is inserted after the word is
            // deleted.
            if (wParam == VK_BACK && GetKeyState(VK_CONTROL) < 0) {
                Guarded([&] { edit_.DeletePreviousWord(); });
                return 0;
            }
            if (wParam == VK_DELETE)
                return edited(GetKeyState(VK_SHIFT) < 0 ? TEditKind::Cut : TEditKind::Delete);
            if (wParam == VK_INSERT) return edited(TEditKind::Paste);  // Shift+Insert
            return std::nullopt;
        case WM_CUT:
            return edited(TEditKind::Cut);
        case WM_PASTE:
            return edited(TEditKind::Paste);
        case WM_CLEAR:
            return edited(TEditKind::Delete);
        case WM_UNDO:
        case EM_UNDO:
            Guarded([&] { edit_.Undo(); });
            return TRUE;
        case EM_CANUNDO:
            // Answered by the model, since the undo that would follow is the model's too.
            return edit_.CanUndo() ? TRUE : FALSE;
        default:
            return std::nullopt;
    }
}

}  // namespace win32_backend
