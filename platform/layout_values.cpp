/*
 * Converts layout values into colours, character sets and enumeration positions; an unrecognised
 * name throws EReadError through the property, which adds its line.
 */
#include "layout_values.h"

#include <utility>

TColor ReadColor(const LayoutProperty& property) {
    if (std::holds_alternative<int>(property.value)) return static_cast<TColor>(property.Int());
    // Ident throws for a value that is neither a number nor a name, so a quoted string never
    // reaches the lookup.
    if (const auto color = ColorFromName(property.Ident())) return *color;
    property.Fail("unknown colour " + property.Ident());
}

int ReadCharset(const LayoutProperty& property) {
    static constexpr std::pair<std::string_view, int> charsets[] = {
        {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2},
        {"RUSSIAN_CHARSET", 204}, {"OEM_CHARSET", 255},
    };
    if (std::holds_alternative<int>(property.value)) return property.Int();
    for (const auto& [name, value] : charsets)
        if (name == property.Ident()) return value;
    property.Fail("unknown character set " + property.Ident());
}

// The result depends on the order of names: with {"a", "b", "c"}, the value b gives 1. The
// comparison is case-sensitive.
int ReadEnum(const LayoutProperty& property, std::initializer_list<std::string_view> names) {
    const auto& name = property.Ident();
    int index = 0;
    for (const auto candidate : names) {
        if (candidate == name) return index;
        ++index;
    }
    property.Fail("unknown value " + name);
}
