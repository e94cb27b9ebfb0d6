// kelmarus.exe as a screen reader reads and drives it, from another process through MSAA
// (accessible_reader.exe): each control's name, role, default action and states, and the
// buttons' default action "Press", which clicks them.

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "wine_session.h"

namespace {

struct Read {
    std::string name, role, action, states, value;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* out) {
    *out << r.name << "|" << r.role << "|" << r.action << "|" << r.states << "|" << r.value;
}

// What accessible_reader.exe says, one Read per control; `arguments` after the program.
std::vector<Read> Reader(const WineWindow& session, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ACCESSIBLE_READER_EXE);
    Process reader = session.server.launch(WinePrefix::Command(arguments),
                                           session.prefix.Options().capturing_errors_apart());
    const auto status = reader.wait_exit(60s);
    EXPECT_TRUE(status && status->exited_cleanly())
        << "accessible_reader: " << reader.output() << reader.error_output();
    std::vector<Read> reads;
    std::istringstream lines(reader.output());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::istringstream parts(line + "|");
        for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
        if (fields.size() == 5)
            reads.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return reads;
}

// The controls as read once `done` says they are, within the hang bound: a press clicks
// from the program's loop, after its answer to the reader.
std::vector<Read> ReadUntil(const WineWindow& session,
                            const std::function<bool(const std::vector<Read>&)>& done) {
    std::vector<Read> reads;
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(200ms))
        if (reads = Reader(session, {"list"}); done(reads)) break;
    return reads;
}

TEST(WineScreenReader, ReadsEachControlsNameRoleAndStatesAndPressClicksAButton) {
    WineWindow session;
    const std::string text = "42", button = "43";  // ROLE_SYSTEM_TEXT, ROLE_SYSTEM_PUSHBUTTON
    const std::vector<Read> atStart = {
        {"input your date of birth", text, "", "focused,focusable", ""},
        {"input prognosing date", text, "", "focusable", ""},
        {"Prognose", button, "Press", "focusable", ""},
        {"Your prognosis", text, "", "focusable", ""},
        {"Clear", button, "Press", "focusable", ""},
        {"Close", button, "Press", "focusable", ""},
    };
    EXPECT_EQ(ReadUntil(session, [&](const auto& r) { return r == atStart; }), atStart);

    // Typed by keys, the focus then on Prognose, which Enter would click: the default one.
    auto& w = session.w;
    ASSERT_TRUE(TypeDates(w.display, kBirth, kDate));
    const auto typed = ReadUntil(session, [](const auto& r) {
        return r.size() == 6 && r[2].states == "focused,focusable,default";
    });
    ASSERT_EQ(typed.size(), 6u);
    EXPECT_EQ(typed[2].states, "focused,focusable,default");
    EXPECT_EQ(typed[0].value, kBirth);
    EXPECT_EQ(typed[1].value, kDate);

    ASSERT_EQ(Reader(session, {"press", "Prognose"}).size(), 0u);
    const auto answered =
        ReadUntil(session, [](const auto& r) { return r.size() == 6 && r[3].value == kLine; });
    ASSERT_EQ(answered.size(), 6u);
    EXPECT_EQ(answered[3].value, kLine);

    // Clear empties the fields and puts the focus in the first.
    ASSERT_EQ(Reader(session, {"press", "Clear"}).size(), 0u);
    auto cleared = atStart;
    const auto reads = ReadUntil(session, [&](const auto& r) { return r == cleared; });
    EXPECT_EQ(reads, cleared);
}

}  // namespace
