/*
 * Parses a text layout in one pass into a tree of LayoutObject values. Reader walks the text line
 * by line and hands each non-blank line to a fresh LineScanner, which takes tokens off it from
 * left to right; a nested object makes ReadBody call itself. The first error throws EReadError, so
 * a caller gets a whole tree or none. The LayoutProperty accessors check later, when a property is
 * used, that its value has the type asked for.
 */
#include "layout_reader.h"

#include <cctype>
#include <charconv>

#include "codepage.h"

namespace {

// The cast matters: a UTF-8 byte above 127 may be a negative char, which the <cctype> functions do
// not accept.
bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Reads one line from left to right; every complaint names the source and the line.
class LineScanner {
  public:
    LineScanner(std::string_view line, int number) : text_(line), number_(number) {}

    [[noreturn]] void Fail(std::string_view what) const {
        throw EReadError("line " + std::to_string(number_) + ": " + std::string(what));
    }
    // Also skips a carriage return, so lines ending in CR LF parse like those ending in LF;
    // NextLine cuts only at the LF.
    void SkipSpaces() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool AtEnd() {
        SkipSpaces();
        return pos_ == text_.size();
    }
    bool Peek(char c) {
        SkipSpaces();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    bool Accept(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }
    void Expect(char c, std::string_view what) {
        if (!Accept(c)) Fail("expected " + std::string(what));
    }
    bool PeekIdent() {
        SkipSpaces();
        return pos_ < text_.size() && IsIdentStart(text_[pos_]);
    }
    std::string Ident(std::string_view what) {
        if (!PeekIdent()) Fail("expected " + std::string(what));
        const auto start = pos_;
        while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }
    // Identifiers joined by full stops, as property names are written.
    std::string DottedIdent(std::string_view what) {
        auto name = Ident(what);
        // A full stop must touch the name before it: "Font .Height" stops at Font. After the stop,
        // Ident skips spaces.
        while (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            name += '.' + Ident("a name after '.'");
        }
        return name;
    }
    // A doubled quote stands for one quote and any other quote ends the string: 'it''s' gives
    // it's. The bytes are gathered first and converted together, since one UTF-8 character may
    // span several of them.
    std::string QuotedString() {
        Expect('\'', "a quoted string");
        std::string utf8;
        for (;;) {
            if (pos_ == text_.size()) Fail("unterminated string");
            const char c = text_[pos_++];
            if (c != '\'') {
                utf8 += c;
            } else if (pos_ < text_.size() && text_[pos_] == '\'') {
                utf8 += '\'';
                ++pos_;
            } else {
                return Utf8ToAnsi(utf8);
            }
        }
    }
    int Integer() {
        SkipSpaces();
        const auto* first = text_.data() + pos_;
        const auto* last = text_.data() + text_.size();
        int value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc::result_out_of_range) Fail("number out of range");
        // A name character right after the digits is refused, so 12px fails, as does a minus sign
        // with no digit.
        if (error != std::errc() || (end != last && IsIdentChar(*end))) Fail("malformed number");
        pos_ += static_cast<std::size_t>(end - first);
        return value;
    }
    // The first character picks the kind: a quote, a minus or digit, a bracket, otherwise a name.
    // A name followed by a quote is a graphic; a name alone stays an identifier, True and False
    // included.
    LayoutValue Value() {
        SkipSpaces();
        if (pos_ == text_.size()) Fail("expected a value after '='");
        const char c = text_[pos_];
        if (c == '\'') return QuotedString();
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return Integer();
        if (c == '[') return Set();
        auto name = Ident("a value");
        if (Peek('\'')) return LayoutGraphic{std::move(name), QuotedString()};
        return LayoutIdent{std::move(name)};
    }
    LayoutSet Set() {
        Expect('[', "'['");
        LayoutSet set;
        if (Accept(']')) return set;
        // Each comma must be followed by another member, so [a, b] gives two items and [a,] fails.
        do set.items.push_back(Ident("a set member"));
        while (Accept(','));
        Expect(']', "',' or ']'");
        return set;
    }

  private:
    std::string_view text_;
    int number_;
    std::size_t pos_ = 0;
};

// Holds the position in the text and a view of the current line, so the text must outlive the
// reader. Blank lines are counted too, which keeps the numbers in messages true to the source.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    LayoutObject Read() {
        if (!NextLine()) Fail(lineNumber_, "the layout holds no object");
        LineScanner scan(line_, lineNumber_);
        if (scan.Ident("'object'") != "object") scan.Fail("expected 'object'");
        auto root = Header(scan);
        ReadBody(root);
        if (NextLine()) LineScanner(line_, lineNumber_).Fail("text after the last 'end'");
        return root;
    }

  private:
    [[noreturn]] void Fail(int line, std::string_view what) const {
        LineScanner("", line).Fail(what);
    }
    // Moves to the next line with something on it; false at the end of the text.
    bool NextLine() {
        while (pos_ < text_.size()) {
            const auto end = text_.find('\n', pos_);
            // On a last line without a newline, end is npos and substr takes the rest; pos_ then
            // moves to the end, which stops the loop.
            line_ = text_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
            pos_ = end == std::string_view::npos ? text_.size() : end + 1;
            ++lineNumber_;
            if (!LineScanner(line_, lineNumber_).AtEnd()) return true;
        }
        return false;
    }
    // The rest of an object's first line, after the word 'object'.
    LayoutObject Header(LineScanner& scan) const {
        LayoutObject object;
        object.line = lineNumber_;
        object.name = scan.Ident("the object's name");
        scan.Expect(':', "':' after the object's name");
        object.className = scan.Ident("the object's class");
        if (!scan.AtEnd()) scan.Fail("unexpected text after the object's class");
        return object;
    }
    // Adds properties and children in the order they appear until the 'end' that closes this
    // object. Each call consumes its own 'end', so the parent goes on with the line after it.
    void ReadBody(LayoutObject& object) {
        for (;;) {
            if (!NextLine()) Fail(lineNumber_, "'end' missing for object " + object.name);
            LineScanner scan(line_, lineNumber_);
            const auto word = scan.DottedIdent("a property, 'object' or 'end'");
            if (word == "end") {
                if (!scan.AtEnd()) scan.Fail("unexpected text after 'end'");
                return;
            }
            // Only a following name opens a nested object; "object = 5" is still read as a
            // property called object.
            if (word == "object" && scan.PeekIdent()) {
                // Each level is a frame of this recursion: a limit keeps the stack safe.
                if (depth_ == kMaxDepth) scan.Fail("objects nested too deeply");
                // The header must be read before the recursion, which moves line_ and lineNumber_
                // on to the child's lines.
                auto child = Header(scan);
                // Raised only while a child's body is read, so siblings do not add up: 32 levels
                // inside the root are accepted, and the 33rd is refused above.
                ++depth_;
                ReadBody(child);
                --depth_;
                object.children.push_back(std::move(child));
                continue;
            }
            scan.Expect('=', "'=' after the property name");
            LayoutProperty property{word, scan.Value(), lineNumber_};
            if (!scan.AtEnd()) scan.Fail("unexpected text after the value");
            object.properties.push_back(std::move(property));
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view line_;
    int lineNumber_ = 0;
    static constexpr int kMaxDepth = 32;  // objects inside the top-level one
    int depth_ = 0;
};

}  // namespace

void LayoutProperty::Fail(std::string_view what) const {
    throw EReadError("line " + std::to_string(line) + ": " + name + ": " + std::string(what));
}

int LayoutProperty::Int() const {
    if (const auto* v = std::get_if<int>(&value)) return *v;
    Fail("expected a number");
}

const std::string& LayoutProperty::String() const {
    if (const auto* v = std::get_if<std::string>(&value)) return *v;
    Fail("expected a quoted string");
}

const std::string& LayoutProperty::Ident() const {
    if (const auto* v = std::get_if<LayoutIdent>(&value)) return v->name;
    Fail("expected a name");
}

// True and False are stored as plain identifiers and compared by case, so true, 1 and 'True' all
// throw.
bool LayoutProperty::Bool() const {
    const auto& v = Ident();
    if (v == "True") return true;
    if (v == "False") return false;
    Fail("expected True or False");
}

const std::vector<std::string>& LayoutProperty::Set() const {
    if (const auto* v = std::get_if<LayoutSet>(&value)) return v->items;
    Fail("expected a set in brackets");
}

const LayoutGraphic& LayoutProperty::Graphic() const {
    if (const auto* v = std::get_if<LayoutGraphic>(&value)) return *v;
    Fail("expected a graphic class and a resource name");
}

// The tree owns copies of its strings, so the text need not outlive this call.
LayoutObject ReadLayout(std::string_view text) {
    return Reader(text).Read();
}
