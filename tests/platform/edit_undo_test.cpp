// The edit field's undo and Ctrl+Backspace in the model, on a peer that edits its text as
// the native controls do: what Undo gives back after each sequence of edits, and what Undo
// again gives.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit.h"
#include "edit_words.h"
#include "fake_backend.h"

namespace {

// One action in a case, replayed by Run. The text counts only for Type, Paste and SetText, the
// selection only for Select and SelectByKey; the other kinds work on whatever the peer has
// selected at that moment.
struct Step {
    enum Kind {
        Type,
        Backspace,
        Refused,
        SelectByKey,
        Delete,
        Cut,
        Paste,
        Select,
        Undo,
        DeleteWord,
        SetText
    } kind;
    std::string text;  // typed, pasted or set
    TEditSelection selection;
};

Step Type(std::string text) {
    return {Step::Type, std::move(text), {}};
}
Step Paste(std::string text) {
    return {Step::Paste, std::move(text), {}};
}
Step SetText(std::string text) {
    return {Step::SetText, std::move(text), {}};
}
// An anchor greater than the caret stands for a selection made backwards, as in Select(5, 2).
Step Select(int anchor, int caret) {
    return {Step::Select, "", {anchor, caret}};
}
// A selection made by a key the field handles natively (Shift+Home, FLTK's Ctrl+A).
Step SelectByKey(int anchor, int caret) {
    return {Step::SelectByKey, "", {anchor, caret}};
}
const Step kBackspace{Step::Backspace, "", {}}, kRefused{Step::Refused, "", {}},
    kDelete{Step::Delete, "", {}}, kCut{Step::Cut, "", {}}, kUndo{Step::Undo, "", {}},
    kDeleteWord{Step::DeleteWord, "", {}};

// The backend and the form are declared before the edit because CreatePeer gets both: members are
// built in this order and destroyed in reverse, so the two outlive the edit.
class EditUndoTest : public testing::Test {
  protected:
    EditUndoTest() { edit.CreatePeer(backend, &form); }

    // What the native control does for a step, reported to the model as a peer reports it.
    void Run(const Step& step) {
        // A copy of the selection from before the step; the single edits below take their range
        // from it.
        const auto s = peer().selection;
        const auto replace = [&](int from, int to, const std::string& text) {
            // A range outside the text changes nothing, as in a native control. Backspace with the
            // caret at 0 asks for -1 to 0, and Delete at the end of "abc" for 3 to 4; both are
            // dropped here, though the model is still told of an edit.
            if (from >= 0 && to <= peer().Length()) peer().Replace(from, to, text);
        };
        const bool selected = s.Start() != s.End();
        switch (step.kind) {
            case Step::Type:
                // Each character is an edit of its own, so it is the model that must join them:
                // after the ten of "12.05.1980" a single Undo has to empty the field.
                for (char c : step.text)
                    edit.Edited(TEditKind::Typing, [&] {
                        // Read anew for each character, since the one before moved the caret. The
                        // first character replaces a selection, the later ones are inserted behind
                        // it.
                        const auto now = peer().selection;
                        replace(now.Start(), now.End(), std::string(1, c));
                    });
                break;
            case Step::Backspace:
                edit.Edited(TEditKind::Backspace,
                            [&] { replace(selected ? s.Start() : s.caret - 1, s.End(), ""); });
                break;
            case Step::Refused:  // a deletion the control ignores (Wine's Ctrl+Backspace)
                // The edit is announced but the text stays as it was. The model must see that
                // nothing changed and keep the earlier edit for Undo.
                edit.Edited(TEditKind::Backspace, [] {});
                break;
            case Step::Delete:
                edit.Edited(TEditKind::Delete,
                            [&] { replace(s.Start(), selected ? s.End() : s.caret + 1, ""); });
                break;
            case Step::Cut:
                edit.Edited(TEditKind::Cut, [&] {
                    if (selected) replace(s.Start(), s.End(), "");
                });
                break;
            case Step::Paste:
                edit.Edited(TEditKind::Paste, [&] { replace(s.Start(), s.End(), step.text); });
                break;
            case Step::Select:
                // Goes straight to the peer, without telling the model. Typing after it must still
                // start a new edit, which the model can learn only from the peer's selection.
                peer().Select(step.selection);
                break;
            case Step::SelectByKey:
                // Reported like any key the control handles, but only the selection changes, so
                // the edit remembered for Undo must survive.
                edit.Edited(TEditKind::Other, [&] { peer().Select(step.selection); });
                break;
            case Step::Undo:
                // Undo, DeletePreviousWord and SetText are the model's own commands, so they are
                // called directly and not wrapped in Edited.
                edit.Undo();
                break;
            case Step::DeleteWord:
                edit.DeletePreviousWord();
                break;
            case Step::SetText:
                edit.SetText(step.text);
                break;
        }
    }
    FakeEditPeer& peer() { return static_cast<FakeEditPeer&>(*edit.Peer()); }

    FakeBackend backend;
    FakePeer form;
    TEdit edit{nullptr};
};

// Undo holds one edit and swaps with it, so a second Undo redoes. In the paste, delete and cut
// case the text goes from "12.05.1980" to "01.05.1980", "0105.1980" and "05.1980"; Undo returns
// only the cut, giving "0105.1980" with 0 to 2 selected again.
TEST_F(EditUndoTest, UndoGivesBackTheTextAndSelectionBeforeTheLastEditAndUndoAgainRedoesIt) {
    const struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string text;
        TEditSelection selection;
    } cases[] = {
        {"typing, undone", {Type("12.05.1980"), kUndo}, "", {0, 0}},
        {"typing, undone and redone", {Type("12.05.1980"), kUndo, kUndo}, "12.05.1980", {10, 10}},
        {"a backspace after typing",
         {Type("12.05.1980"), kBackspace, kUndo},
         "12.05.1980",
         {10, 10}},
        {"a backspace, undone and redone",
         {Type("12.05.1980"), kBackspace, kUndo, kUndo},
         "12.05.198",
         {9, 9}},
        {"each backspace on its own", {Type("abc"), kBackspace, kBackspace, kUndo}, "ab", {2, 2}},
        {"each delete on its own",
         {Type("abc"), Select(0, 0), kDelete, kDelete, kUndo},
         "bc",
         {0, 0}},
        {"a paste, a delete and a cut: the cut",
         {Type("12.05.1980"), Select(0, 2), Paste("01"), Select(2, 2), kDelete, Select(0, 2), kCut,
          kUndo},
         "0105.1980",
         {0, 2}},
        {"a paste over a selection",
         {Type("12.05.1980"), Select(0, 2), Paste("01"), kUndo},
         "12.05.1980",
         {0, 2}},
        {"typing over a selection made backwards",
         {Type("abcdef"), Select(5, 2), Type("X"), kUndo},
         "abcdef",
         {5, 2}},
        {"typing elsewhere starts another edit",
         {Type("ab"), Select(0, 0), Type("c"), kUndo},
         "ab",
         {0, 0}},
        {"typing after an undo starts another edit",
         {Type("ab"), kUndo, Type("c"), kUndo, kUndo},
         "c",
         {1, 1}},
        {"a backspace that deletes nothing keeps the edit before",
         {Type("a"), Select(0, 0), kBackspace, kUndo},
         "",
         {0, 0}},
        {"a deletion the control ignores keeps the edit before",
         {Type("ab"), kRefused, kUndo},
         "",
         {0, 0}},
        {"a selection made by a key keeps the edit before",
         {Type("12.05.1980"), Select(0, 2), Paste("01"), SelectByKey(10, 0), kUndo},
         "12.05.1980",
         {0, 2}},
        {"text set by the program leaves nothing to undo",
         {Type("ab"), SetText("x"), kUndo},
         "x",
         {0, 0}},
        {"Ctrl+Backspace: the word before the caret",
         {Type("one two  "), kDeleteWord},
         "one ",
         {4, 4}},
        {"Ctrl+Backspace: the whole date", {Type("12.05.1980"), kDeleteWord}, "", {0, 0}},
        {"Ctrl+Backspace: the selection",
         {Type("one two"), Select(1, 5), kDeleteWord},
         "owo",
         {1, 1}},
        {"Ctrl+Backspace, undone", {Type("one two  "), kDeleteWord, kUndo}, "one two  ", {9, 9}},
        {"Ctrl+Backspace at the start", {Type("ab"), Select(0, 0), kDeleteWord}, "ab", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one edit. Setting the text also drops what the case before left to undo;
        // the selection is then reset in the peer, so that typing starts at 0.
        edit.SetText("");
        peer().selection = {};
        for (const auto& step : c.steps) Run(step);
        EXPECT_EQ(peer().text, c.text);
        // Anchor and caret are compared one by one, because a selection made backwards must come
        // back as 5, 2 and not as 2, 5.
        EXPECT_EQ(peer().selection.anchor, c.selection.anchor);
        EXPECT_EQ(peer().selection.caret, c.selection.caret);
    }
}

// From the end of "one two  ", 9, the scan passes two blanks to 7 and then the word to 4. A tab
// counts as a blank but a full stop does not, so a whole date is one word; with nothing but blanks
// the start is 0.
TEST(EditWords, CtrlBackspaceGoesOverTheBlanksThenTheWordBeforeThem) {
    const struct {
        const char* text;
        int start;
    } cases[] = {
        {"", 0},         {"12.05.1980", 0}, {"one two", 4}, {"one two  ", 4},
        {"one\ttwo", 4}, {"   ", 0},        {"a ", 0},      {"one two.three", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(PreviousWordStart(c.text), c.start) << c.text;
}

}  // namespace
