// The stored-layout reader on arbitrary text: an object tree or EReadError naming a line.
// A tree must hold what the text can have said: named objects with classes, on lines of
// the text in increasing order. Anything else, a crash or a leak is a finding.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "layout_reader.h"

namespace {

[[noreturn]] void Finding(const char* what, int line) {
    std::fprintf(stderr, "layout reader: %s (line %d)\n", what, line);
    std::abort();
}

// Checks one object, which must start after line `after`, and its children; returns the
// last line the object used.
int CheckObject(const LayoutObject& object, int after, int lines) {
    if (object.name.empty() || object.className.empty())
        Finding("an object without a name or a class", object.line);
    if (object.line <= after || object.line > lines)
        Finding("an object out of line order", object.line);
    int last = object.line;
    for (const LayoutProperty& property : object.properties) {
        if (property.name.empty()) Finding("a property without a name", property.line);
        if (property.line <= last || property.line > lines)
            Finding("a property out of line order", property.line);
        last = property.line;
    }
    int previous = object.line;  // children follow each other; properties may come between
    for (const LayoutObject& child : object.children) {
        previous = CheckObject(child, previous, lines);
        last = std::max(last, previous);
    }
    return last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        CheckObject(ReadLayout(text), 0, lines);
    } catch (const EReadError& error) {
        if (!error.Message().starts_with("line ")) Finding("an error that names no line", 0);
    }
    return 0;
}
