// The context menu of a field: Undo, Cut, Copy, Paste, Delete and Select All, each enabled
// only when it can act; opened by the right button, the Menu key and Shift+F10, worked by
// keys and the mouse, closed by Escape without closing the window.

#include <gtest/gtest.h>

#include "program_instance.h"
// Xlib after the program's headers: its macros clash with them.
#include "pasting.h"
#include "popup_menu.h"

namespace {

// Whether each of the six commands is enabled, read off the open menu.
std::vector<bool> Enabled(Display* display, const Rect& menu) {
    const Image shot = capture(display, menu);
    std::vector<bool> enabled;
    for (const auto& item : MenuItems(shot)) enabled.push_back(item.enabled);
    return enabled;
}

// The focused field's whole text; one that holds text answers within `patience`.
std::string Held(Display* display, std::chrono::milliseconds patience = 5s) {
    if (!key(display, "ctrl+a")) return "(Ctrl+A failed)";
    return CopySelection(display, {}, patience);
}

// Pixels of the highlight colour (clHighlight, navy) in the menu: an item highlighted.
int Highlighted(Display* display, const Rect& menu) {
    return capture(display, menu).count({0, 0, 128}, 0);
}

Rect Place(const ProgramInstance& w, const std::string& control) {
    const auto& r = controlRects.at(control);
    return {w.client.x + r.x, w.client.y + r.y, r.width, r.height};
}

TEST(ContextMenu, OpensByRightClickMenuKeyAndShiftF10AndEscapeClosesOnlyTheMenu) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));
    const Rect edit1 = Place(w, "Edit1");
    const std::pair<const char*, std::function<bool()>> ways[] = {
        {"right click",
         [&] {
             click(w.display, edit1.x + 30, edit1.y + 10, 3);
             return true;
         }},
        {"Menu key", [&] { return key(w.display, "Menu"); }},
        {"Shift+F10", [&] { return key(w.display, "shift+F10"); }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        const auto menu = PopUp(w.display, open);
        ASSERT_TRUE(menu) << "no menu";
        capture(w.display, menu->place).save_png(testing::TempDir() + "fields_menu.png");
        ASSERT_TRUE(key(w.display, "Escape"));
        EXPECT_TRUE(MenuCloses(w.display, *menu));
        EXPECT_TRUE(w.app.running() && is_viewable(w.display, w.window))
            << "Escape closed the window";
        EXPECT_TRUE(wait_for_focus(w.display, w.window));
        EXPECT_EQ(Held(w.display), kBirth);
    }
    // By the keyboard the menu opens over the field; by the mouse where it was clicked.
    const auto menu = PopUp(w.display, [&] { return key(w.display, "Menu"); });
    ASSERT_TRUE(menu);
    EXPECT_GE(menu->place.x, edit1.x);
    EXPECT_LE(menu->place.x, edit1.x + edit1.width);
    EXPECT_GE(menu->place.y, edit1.y);
    EXPECT_LE(menu->place.y, edit1.y + edit1.height);
    ASSERT_TRUE(key(w.display, "Escape") && MenuCloses(w.display, *menu));
}

TEST(ContextMenu, EachCommandIsEnabledOnlyWhenItCanAct) {
    XServer server;
    ProgramInstance w(server);
    std::optional<SelectionOffer> clipboard;
    // Undo, Cut, Copy, Paste, Delete, Select All.
    struct Step {
        const char* field;
        std::function<bool()> keys;
        bool clipboardFull;
        std::vector<bool> enabled;
    } steps[] = {
        {"new and empty", [] { return true; }, false, {0, 0, 0, 0, 0, 0}},
        {"empty, text on the clipboard", [] { return true; }, true, {0, 0, 0, 1, 0, 0}},
        {"typed into, caret at the end",
         [&] { return type_text(w.display, kBirth); },
         false,
         {1, 0, 0, 0, 0, 1}},
        {"all selected", [&] { return key(w.display, "shift+Home"); }, false, {1, 1, 1, 0, 1, 0}},
        {"part selected, text on the clipboard",
         [&] { return key(w.display, "Right") && key(w.display, "shift+Left"); },
         true,
         {1, 1, 1, 1, 1, 1}},
        {"cleared by Clear",
         [&] {
             w.ClickControl("BitBtn1");
             return true;
         },
         true,
         {0, 0, 0, 1, 0, 0}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.field);
        clipboard.reset();
        if (step.clipboardFull) clipboard.emplace(server, "clipboard", "UTF8_STRING", kDate);
        ASSERT_TRUE(step.keys());
        const auto menu = PopUp(w.display, [&] { return key(w.display, "Menu"); });
        ASSERT_TRUE(menu);
        EXPECT_EQ(Enabled(w.display, menu->place), step.enabled);
        ASSERT_TRUE(key(w.display, "Escape") && MenuCloses(w.display, *menu));
    }
}

TEST(ContextMenu, CommandsChosenByLettersArrowsAndTheMouseAct) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));
    const Rect edit1 = Place(w, "Edit1");
    // Opens the menu by the Menu key, presses `keys` and waits until it has gone.
    const auto choose = [&](std::initializer_list<const char*> keys) {
        const auto menu = PopUp(w.display, [&] { return key(w.display, "Menu"); });
        if (!menu) return false;
        for (const char* k : keys)
            if (!key(w.display, k)) return false;
        return MenuCloses(w.display, *menu);
    };
    // Select All, then Copy.
    ASSERT_TRUE(choose({"a"}));
    EXPECT_TRUE(wait_until([&] { return read_primary(w.display) == kBirth; }, 5s))
        << "Select All sets PRIMARY";
    EXPECT_EQ(CopySelection(w.display, [&] { return choose({"c"}); }, 5s), kBirth) << "Copy";
    // Cut, then Undo.
    EXPECT_EQ(CopySelection(w.display, [&] { return choose({"t"}); }, 5s), kBirth) << "Cut";
    EXPECT_EQ(Held(w.display, 1s), "");
    ASSERT_TRUE(choose({"u"}));
    EXPECT_EQ(Held(w.display), kBirth) << "Undo";
    // Paste from another program, over the selection.
    {
        const SelectionOffer other(server, "clipboard", "UTF8_STRING", kDate);
        // The paste reads the clipboard after the menu has gone: wait for it to show.
        ASSERT_TRUE(key(w.display, "ctrl+a"));
        ASSERT_TRUE(Pasted(w.display, edit1, [&] { return choose({"p"}); }));
        EXPECT_EQ(Held(w.display), kDate) << "Paste";
    }
    // By arrows: the first enabled command, Undo, and Enter.
    ASSERT_TRUE(choose({"Down", "Return"}));
    EXPECT_EQ(Held(w.display), kBirth) << "Undo by Down and Enter";
    // Delete, clicked with the mouse in a menu opened by the right button.
    ASSERT_TRUE(key(w.display, "ctrl+a"));
    const auto menu = PopUp(w.display, [&] {
        click(w.display, edit1.x + 30, edit1.y + 10, 3);
        return true;
    });
    ASSERT_TRUE(menu);
    const auto items = MenuItems(capture(w.display, menu->place));
    ASSERT_EQ(items.size(), 6u);
    const auto& remove = items[4];
    ASSERT_TRUE(remove.enabled);
    const Rect& place = menu->place;
    click(w.display, place.x + place.width / 2, place.y + (remove.top + remove.bottom) / 2);
    ASSERT_TRUE(MenuCloses(w.display, *menu));
    EXPECT_EQ(Held(w.display, 1s), "") << "Delete";
    EXPECT_EQ(CopySelection(w.display), "") << "Delete leaves the clipboard alone";
    EXPECT_TRUE(w.app.running());
}

TEST(ContextMenu, OpensWithItsCornerAtThePointerAndNothingHighlightedUntilThePointerMoves) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));  // Undo enabled
    const Rect edit1 = Place(w, "Edit1");
    const int x = edit1.x + 30, y = edit1.y + 10;
    const auto menu = PopUp(w.display, [&] {
        click(w.display, x, y, 3);
        return true;
    });
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->place.x, x);
    EXPECT_EQ(menu->place.y, y);
    EXPECT_EQ(Highlighted(w.display, menu->place), 0);
    // Onto Select All: highlighted.
    const auto items = MenuItems(capture(w.display, menu->place));
    ASSERT_EQ(items.size(), 6u);
    move_pointer(w.display, x + menu->place.width / 2, y + (items[5].top + items[5].bottom) / 2);
    EXPECT_TRUE(wait_until([&] { return Highlighted(w.display, menu->place) > 0; }, 5s));
    // A second click where the menu opened chooses nothing: the text stays, not undone.
    click(w.display, x, y);
    ASSERT_TRUE(MenuCloses(w.display, *menu));
    EXPECT_EQ(Held(w.display), kBirth);
}

TEST(ContextMenu, OpenedUnderAStillPointerHighlightsNothingUntilThePointerMoves) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));  // Undo enabled
    // By the keyboard the menu opens at the field's middle: the pointer waits just inside
    // it, over Undo.
    const Rect edit1 = Place(w, "Edit1");
    const int x = edit1.x + edit1.width / 2 + 10, y = edit1.y + edit1.height / 2 + 8;
    move_pointer(w.display, x, y);
    const auto menu = PopUp(w.display, [&] { return key(w.display, "shift+F10"); });
    ASSERT_TRUE(menu);
    const auto items = MenuItems(capture(w.display, menu->place));
    ASSERT_EQ(items.size(), 6u);
    ASSERT_TRUE(x > menu->place.x + 3 && x < menu->place.x + menu->place.width &&
                y > menu->place.y + items[0].top && y < menu->place.y + items[1].top)
        << "the pointer is not over Undo";
    EXPECT_EQ(Settled(w.display, menu->place).count({0, 0, 128}, 0), 0);
    move_pointer(w.display, x + 1, y);
    EXPECT_TRUE(wait_until([&] { return Highlighted(w.display, menu->place) > 0; }, 5s));
    ASSERT_TRUE(key(w.display, "Escape") && MenuCloses(w.display, *menu));
}

TEST(ContextMenu, LettersChooseByThePhysicalKeyInEveryLayout) {
    XServer server;
    ProgramInstance w(server);
    ASSERT_TRUE(type_text(w.display, kBirth));
    const struct {
        const char* layouts;
        int active;
    } layouts[] = {{"us,ru", 1}, {"ru", 0}, {"ru,us", 0}, {"ua", 0}, {"us", 0}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(std::string(layout.layouts) + " group " + std::to_string(layout.active + 1));
        ASSERT_TRUE(set_layouts(server, layout.layouts) && lock_group(w.display, layout.active));
        ASSERT_TRUE(key(w.display, "Home"));
        const auto menu = PopUp(w.display, [&] { return key(w.display, "shift+F10"); });
        ASSERT_TRUE(menu);
        ASSERT_TRUE(key_at(w.display, "AC01"));  // A: Select All
        EXPECT_TRUE(MenuCloses(w.display, *menu));
        // The next shortcut reaches the field: Ctrl+C copies what Select All selected.
        EXPECT_EQ(CopySelection(w.display, [&] { return key_at(w.display, "ctrl+AB03"); }), kBirth);
    }
}

}  // namespace
