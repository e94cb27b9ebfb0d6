#pragma once
// Working with a running instance of the program as a person does: keys and clicks, the
// clipboard to read a field, the error box as a second window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "codepage.h"
#include "exception_report.h"
#include "exceptions.h"
#include "prognosis.h"
#include "running_window.h"

// The title of the program as built: its file name "kelmarus", first character unchanged.
inline const std::string kTitle = "kelmarus";

// The road of one request: two dates and the line they give.
inline const std::string kBirth = "12.05.1980";
inline const std::string kDate = "01.06.2006";
inline const std::string kLine = "01.06.2006 вас ожидает тоска (melancholy)";

// Copies the selection of the focused window (Ctrl+C, or what `copy` presses) and reads the
// clipboard back; empty when nothing was copied within `patience`, as for an empty field.
inline std::string CopySelection(Display* display, const std::function<bool()>& copy = {},
                                 std::chrono::milliseconds patience = 2s) {
    SelectionWatch watch(display);
    if (!(copy ? copy() : key(display, "ctrl+c"))) return "(nothing copied)";
    if (!watch.wait_for_owner(patience)) return "";
    return read_clipboard(display, 1s).value_or("(nothing copied)");
}

// In a picture of the client area, white inside the field's border: no text, no caret.
inline bool LooksEmpty(const Image& client, const std::string& field) {
    const auto& r = controlRects.at(field);
    const Rect inside{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
    return client.count({255, 255, 255}, 0, inside) == inside.width * inside.height;
}

// The whole text of the focused field, selected with Ctrl+A.
inline std::string FocusedFieldText(Display* display) {
    if (!key(display, "ctrl+a")) return "(Ctrl+A failed)";
    return CopySelection(display);
}

// The whole text of a field, clicked and selected with Ctrl+A.
inline std::string FieldText(const ProgramInstance& w, const std::string& name) {
    w.ClickControl(name);
    return FocusedFieldText(w.display);
}

// Types into Edit1 and Edit2 from a fresh window (the focus in Edit1) by keys alone and
// leaves the focus on Button1.
inline bool TypeDates(Display* display, const std::string& birth, const std::string& prognosis) {
    return type_text(display, birth) && key(display, "Tab") && type_text(display, prognosis) &&
           key(display, "Tab");
}

// From a fresh window: a request that gives kLine, then a full stop typed after the date
// and a click on Prognose. The error box that brings, once painted; nothing, the failure
// recorded, when a step fails.
inline std::optional<WindowId> BoxOfAFullStopAfterTheDate(const ProgramInstance& w) {
    if (!TypeDates(w.display, kBirth, kDate) || !key(w.display, "space")) {
        ADD_FAILURE() << "typing the dates failed";
        return std::nullopt;
    }
    if (const auto line = FieldText(w, "Edit3"); line != kLine) {
        ADD_FAILURE() << "Edit3 holds \"" << line << "\", not \"" << kLine << "\"";
        return std::nullopt;
    }
    w.ClickControl("Edit2");
    if (!key(w.display, "End") || !type_text(w.display, ".")) {
        ADD_FAILURE() << "typing the full stop failed";
        return std::nullopt;
    }
    w.ClickControl("Button1");
    const auto box = w.WaitForBox();
    if (!box || !WaitUntilDrawn(w.display, *box)) {
        ADD_FAILURE() << "no error box came up";
        return std::nullopt;
    }
    return box;
}

// What the program's own engine makes of two typed texts: the line for Edit3, or the
// text of the error box. UTF-8.
struct Outcome {
    std::string line;
    std::string error;
};
inline Outcome EngineOutcome(const std::string& birthUtf8, const std::string& prognosisUtf8) {
    const auto birth = Utf8ToAnsi(birthUtf8), prognosis = Utf8ToAnsi(prognosisUtf8);
    try {
        return {AnsiToUtf8(PrognosisText(prognosis, PrognosisNumber(birth, prognosis))), ""};
    } catch (const EConvertError& error) {
        return {"", AnsiToUtf8(ExceptionReportText(error.Message()))};
    }
}

// What Ctrl+C in the error box puts on the clipboard.
inline std::string BoxCopy(const std::string& caption, const std::string& text) {
    const std::string rule = "---------------------------\n";
    return rule + caption + "\n" + rule + text + "\n" + rule + "OK\n" + rule;
}

// The program under another file name (a copy: /proc/self/exe names the file itself),
// removed at scope end.
class RenamedProgram {
  public:
    explicit RenamedProgram(const std::string& fileName)
        : dir_(std::filesystem::path(testing::TempDir()) /
               ("kelmarus-" + std::to_string(getpid()))),
          path_(dir_ / fileName) {
        std::filesystem::create_directories(dir_);
        std::filesystem::copy_file(KELMARUS_EXE, path_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    ~RenamedProgram() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Path() const { return path_.string(); }

  private:
    std::filesystem::path dir_, path_;
};
