#include "win32/edit_control.h"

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

std::wstring EditControl::WideText() const {
    const int length = GetWindowTextLengthW(Handle());
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
    return text;
}

std::string EditControl::Text() const {
    return FromWide(WideText());
}

bool EditControl::HoldsText(std::string_view text) const {
    const auto wide = ToWide(text);
    // The length first: a field of another length is not read at all.
    return GetWindowTextLengthW(Handle()) == static_cast<int>(wide.size()) && WideText() == wide;
}

void EditControl::SetText(std::string_view text) {
    SetWindowTextW(Handle(), ToWide(text).c_str());
}

void EditControl::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void EditControl::Invalidate() {
    FollowFont();
    InvalidateRect(Handle(), nullptr, TRUE);
}

HBRUSH EditControl::Colors(HDC dc) {
    SetTextColor(dc, ToColorRef(edit_.Font().Color));
    SetBkColor(dc, ToColorRef(edit_.Color()));
    return BrushFor(edit_.Color());
}

bool EditControl::Character(wchar_t character) {
    if (character != 1) return false;  // Ctrl+A
    SelectAll();
    return true;
}

}  // namespace win32_backend
