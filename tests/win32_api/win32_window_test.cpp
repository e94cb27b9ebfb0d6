// The main window as the Win32 backend builds it, read back through the system's own API:
// the form's class, styles, place and owner (which carries the task bar's entry), its system
// menu, the controls' classes, styles and places in creation order, the default-button look
// and the fields' code page.

#include <windows.h>
// The program's own FindResource (embedded_resources.h), not the system's macro.
#undef FindResource

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "application.h"
#include "backend.h"
#include "desktop_scale.h"
#include "embedded_resources.h"
#include "jpeg_image.h"
#include "picture.h"
#include "stored_layout.h"

namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The program's main window, made and shown as the program does.
class Win32Window : public testing::Test {
  protected:
    void SetUp() override {
        application = std::make_unique<TApplication>(CreateNativeBackend());
        application->Initialize(FindResource);
        TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
        application->CreateForm(form);
        form->Show();
        window = FindWindowW(L"KelmarusForm", nullptr);
        ASSERT_TRUE(window);
        EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
    }
    void TearDown() override {
        application.reset();
        TPicture::UnregisterAll();
    }

    std::unique_ptr<TApplication> application;
    TForm1* form = nullptr;
    HWND window = nullptr;
    std::vector<HWND> children;
};

TEST_F(Win32Window, AFixedFrameWithMinimizeButNoMaximizeAtTheStoredPlace) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              DWORD{WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX});
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_EQ(TextOf(window), L"КЕЛМАРУС");
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    EXPECT_EQ(client.right, StoredInt("Form1", "ClientWidth"));
    EXPECT_EQ(client.bottom, StoredInt("Form1", "ClientHeight"));
    EXPECT_EQ(outer.left, StoredInt("Form1", "Left"));
    EXPECT_EQ(outer.top, StoredInt("Form1", "Top"));
    const HMENU menu = GetSystemMenu(window, FALSE);
    EXPECT_TRUE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(Win32Window, OwnedByTheUnseenApplicationWindowThatCarriesTheTitleAndTheTaskBarEntry) {
    const HWND owner = GetWindow(window, GW_OWNER);
    ASSERT_TRUE(owner);
    EXPECT_EQ(ClassOf(owner), L"KelmarusApplication");
    // Shown, so that the task bar has an entry for it, but of no size, so never seen.
    EXPECT_TRUE(IsWindowVisible(owner));
    RECT place;
    GetWindowRect(owner, &place);
    EXPECT_TRUE(IsRectEmpty(&place));
    EXPECT_FALSE(GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW)
        << "the form has no entry of its own";
    // The test program's file name gives the title.
    EXPECT_EQ(TextOf(owner), L"win32_window_tests");  // its first character as it is
}

// Moved to a screen of another scale (Windows 10's WM_DPICHANGED, which Wine never sends:
// it has one DPI for all screens), the window stands at the suggested corner with its
// client area, controls and fonts at the new scale; and back.
TEST_F(Win32Window, ADpiChangeLaysTheWindowOutAgainAtTheSuggestedPlace) {
    constexpr UINT kDpiChanged = 0x02E0;
    for (const int dpi : {192, 144, 96}) {
        const auto scale = DesktopScale::FromDpi(dpi);
        RECT suggested{700 + dpi, 500, 700 + dpi + 10, 510};  // only the corner is taken
        SendMessageW(window, kDpiChanged, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        RECT client, outer;
        GetClientRect(window, &client);
        GetWindowRect(window, &outer);
        EXPECT_EQ(client.right, scale.Length(StoredInt("Form1", "ClientWidth"))) << dpi;
        EXPECT_EQ(client.bottom, scale.Length(StoredInt("Form1", "ClientHeight"))) << dpi;
        EXPECT_EQ(outer.left, 700 + dpi) << dpi;
        EXPECT_EQ(outer.top, 500) << dpi;
        RECT edit1;
        GetWindowRect(children[0], &edit1);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&edit1), 2);
        const auto expected = scale.Rect(StoredBounds("Edit1"));
        EXPECT_EQ(edit1.left, expected.left) << dpi;
        EXPECT_EQ(edit1.right, expected.left + expected.width) << dpi;
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(children[0], WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, scale.Length(-11)) << dpi;
    }
}

TEST_F(Win32Window, FieldsAndButtonsAreSystemControlsLabelsAndPictureHaveNoWindows) {
    // In creation order, each at its stored place in the form's client area.
    const struct {
        const wchar_t* className;
        TRect place;
    } expected[] = {
        {L"Edit", StoredBounds("Edit1")},     {L"Edit", StoredBounds("Edit2")},
        {L"Button", StoredBounds("Button1")}, {L"Edit", StoredBounds("Edit3")},
        {L"Button", StoredBounds("BitBtn1")}, {L"Button", StoredBounds("BitBtn2")},
    };
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const HWND child = children[i];
        const TRect& stored = expected[i].place;
        EXPECT_EQ(lstrcmpiW(ClassOf(child).c_str(), expected[i].className), 0) << i;
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(place.left, stored.left) << i;
        EXPECT_EQ(place.top, stored.top) << i;
        EXPECT_EQ(place.right, stored.left + stored.width) << i;
        EXPECT_EQ(place.bottom, stored.top + stored.height) << i;
    }
    for (const HWND edit : {children[0], children[1], children[3]}) {
        EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_AUTOHSCROLL);
        EXPECT_TRUE(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
        EXPECT_FALSE(GetWindowLongW(edit, GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE)
            << "only the system's maximum";
    }
    EXPECT_EQ(GetWindowLongW(children[2], GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(GetWindowLongW(children[4], GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(GetWindowLongW(children[5], GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(TextOf(children[2]), L"Prognose");
}

TEST_F(Win32Window, Button1LooksTheDefaultButtonWhileItHasTheFocus) {
    const HWND button = children[2];
    form->Button1->SetFocus();
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    form->Edit1->SetFocus();
    EXPECT_EQ(GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(Win32Window, FieldsHoldTheirTextInCodePage1251WhateverTheSystemsCodePage) {
    const HWND edit1 = children[0];
    form->Edit1->SetText("\xCA\xC5\xCB \x88");  // Windows-1251: "КЕЛ €"
    EXPECT_EQ(TextOf(edit1), L"КЕЛ €");
    // Typed text outside the code page reaches the model as '?'.
    SetWindowTextW(edit1, L"ж✓€");
    EXPECT_EQ(form->Edit1->Text(), "\xE6?\x88");
}

}  // namespace
