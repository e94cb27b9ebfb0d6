// The Win32 peer of the start-up benchmark under Wine: the main window written plainly
// against the API, to race the program against. An unseen application window that owns
// the form, as the program's does, both with the program's icon (MAINICON, as their window
// classes' icon); three EDIT, a push BUTTON and two owner-drawn BUTTONs with the glyphs;
// the labels and the picture painted in WM_PAINT. The picture is the same
// embedded JPEG, decoded by the program's decoder (Win32 has none of its own before GDI+);
// the glyphs are the embedded BMPs, drawn as the packed DIBs they are. Arguments: the
// client area's corner and size.

#include <windows.h>
#undef FindResource  // the embedded resources' lookup, not the system's

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "embedded_resources.h"
#include "jpeg_image.h"

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kClear = 101, kClose = 102;

// A 24-bit DIB with rows from the top.
struct Picture {
    BITMAPINFO info{};
    std::vector<BYTE> rows;
};

Picture DecodeBackground() {
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(FindResource("background.jpg"));
    const TBitmap& bitmap = jpeg.Bitmap(24);
    Picture picture;
    auto& header = picture.info.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = bitmap.Width();
    header.biHeight = -bitmap.Height();
    header.biPlanes = 1;
    header.biBitCount = 24;
    const int stride = (bitmap.Width() * 3 + 3) / 4 * 4;
    picture.rows.resize(static_cast<std::size_t>(stride) * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto p = bitmap.Pixel(x, y);
            BYTE* pixel = &picture.rows[static_cast<std::size_t>(y) * stride + x * 3];
            pixel[0] = p.b, pixel[1] = p.g, pixel[2] = p.r;
        }
    return picture;
}

// A 4-bit BMP file's header, colour table and rows; the colour of its bottom-left pixel
// is transparent, so that entry becomes the button face's colour.
struct Glyph {
    std::vector<BYTE> info;  // BITMAPINFO with its colour table
    const BYTE* bits;
    int width, height;
};

Glyph LoadGlyph(const char* name) {
    const auto file = FindResource(name);
    BITMAPFILEHEADER fileHeader;
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    Glyph glyph;
    glyph.info.assign(file.data() + sizeof fileHeader, file.data() + fileHeader.bfOffBits);
    glyph.bits = file.data() + fileHeader.bfOffBits;
    auto& info = *reinterpret_cast<BITMAPINFO*>(glyph.info.data());
    glyph.width = info.bmiHeader.biWidth, glyph.height = info.bmiHeader.biHeight;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    info.bmiColors[glyph.bits[0] >> 4] = {GetBValue(face), GetGValue(face), GetRValue(face), 0};
    return glyph;
}

struct PeerWindow {
    Picture picture;
    Glyph clear, close;
    HFONT labelFont, font;
};
PeerWindow* peer;

void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const auto& header = peer->picture.info.bmiHeader;
    SetDIBitsToDevice(dc, 0, 0, header.biWidth, -header.biHeight, 0, 0, 0, -header.biHeight,
                      peer->picture.rows.data(), &peer->picture.info, DIB_RGB_COLORS);
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ old = SelectObject(dc, peer->labelFont);
    TextOutW(dc, 8, 24, L"input your date of birth", 24);
    TextOutW(dc, 184, 24, L"input prognosing date", 21);
    TextOutW(dc, 440, 32, L"Your prognosis", 14);
    SelectObject(dc, old);
    EndPaint(window, &paint);
}

void DrawButton(const DRAWITEMSTRUCT& item) {
    const Glyph& glyph = item.CtlID == kClear ? peer->clear : peer->close;
    RECT r = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(item.hDC, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int shift = pressed ? 1 : 0;
    SetDIBitsToDevice(item.hDC, 12 + shift, (r.bottom - glyph.height) / 2 + shift, glyph.width,
                      glyph.height, 0, 0, 0, glyph.height, glyph.bits,
                      reinterpret_cast<const BITMAPINFO*>(glyph.info.data()), DIB_RGB_COLORS);
    wchar_t text[16];
    const int length = GetWindowTextW(item.hwndItem, text, 16);
    SetBkMode(item.hDC, TRANSPARENT);
    const HGDIOBJ old = SelectObject(item.hDC, peer->font);
    RECT textRect{12 + glyph.width + 4 + shift, shift, r.right + shift, r.bottom + shift};
    DrawTextW(item.hDC, text, length, &textRect, DT_SINGLELINE | DT_VCENTER);
    SelectObject(item.hDC, old);
    if (item.itemState & ODS_FOCUS) {
        RECT focus{4, 4, r.right - 4, r.bottom - 4};
        DrawFocusRect(item.hDC, &focus);
    }
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_DRAWITEM:
            DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == kClose) DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* className, DWORD style, HWND owner, const wchar_t* title, int x,
                int y, int width, int height) {
    RECT outer{x, y, x + width, y + height};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    return CreateWindowExW(0, className, title, style, outer.left, outer.top,
                           outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void AddControl(HWND form, const wchar_t* className, const wchar_t* text, DWORD style,
                DWORD extended, int x, int y, int width, int height, int id) {
    const HWND control =
        CreateWindowExW(extended, className, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y,
                        width, height, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(peer->font), FALSE);
}

HFONT SansSerif(int height, bool boldItalic) {
    return CreateFontW(-height, 0, 0, 0, boldItalic ? FW_BOLD : FW_NORMAL, boldItalic, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH, L"MS Sans Serif");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    PeerWindow window{DecodeBackground(), LoadGlyph("glyph_clear.bmp"),
                      LoadGlyph("glyph_close.bmp"), SansSerif(13, true), SansSerif(11, false)};
    peer = &window;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW formClass{};
    formClass.lpfnWndProc = FormProc;
    formClass.hInstance = instance;
    formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    formClass.hIcon = LoadIconW(instance, L"MAINICON");
    formClass.lpszClassName = L"PeerForm";
    RegisterClassW(&formClass);
    WNDCLASSW applicationClass{};
    applicationClass.lpfnWndProc = DefWindowProcW;
    applicationClass.hInstance = instance;
    applicationClass.hIcon = formClass.hIcon;
    applicationClass.lpszClassName = L"PeerApplication";
    RegisterClassW(&applicationClass);

    // Of no size but shown, so that it carries the task bar's entry.
    const HWND application =
        CreateWindowExW(0, L"PeerApplication", L"Kelmarus",
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0, 0, 0,
                        0, nullptr, nullptr, instance, nullptr);
    const HWND form =
        MakeWindow(L"PeerForm", kStyle, application,
                   L"\x041A\x0415\x041B\x041C"
                   L"\x0410\x0420\x0423\x0421",
                   std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    AddControl(form, L"EDIT", L"", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 16, 56, 153, 21, 0);
    AddControl(form, L"EDIT", L"", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 184, 56, 161, 21, 0);
    AddControl(form, L"BUTTON", L"Prognose", BS_PUSHBUTTON, 0, 192, 112, 75, 25, 0);
    AddControl(form, L"EDIT", L"", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 360, 56, 273, 21, 0);
    AddControl(form, L"BUTTON", L"Clear", BS_OWNERDRAW, 0, 296, 112, 75, 25, kClear);
    AddControl(form, L"BUTTON", L"Close", BS_OWNERDRAW, 0, 400, 112, 75, 25, kClose);
    ShowWindow(form, SW_SHOWNORMAL);
    UpdateWindow(form);
    SetFocus(GetDlgItem(form, 0));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(form, &message)) continue;
        DispatchMessageW(&message);
    }
    return 0;
}
