/*
 * Turns one stored field into the matching TFont member; false tells the caller that fonts have no
 * such field, while an unknown style name goes to property.Fail.
 */
#include "font.h"

#include "layout_reader.h"
#include "layout_values.h"

bool TFont::ReadProperty(std::string_view field, const LayoutProperty& property) {
    if (field == "Name") {
        Name = property.String();
    } else if (field == "Height") {
        Height = property.Int();
    } else if (field == "Color") {
        Color = ReadColor(property);
    } else if (field == "Charset") {
        Charset = ReadCharset(property);
    } else if (field == "Style") {
        // The set names only the styles that are on, so reading starts from none: [fsItalic] read
        // over a bold font leaves italic alone.
        Style = {};
        for (const auto& item : property.Set()) {
            if (item == "fsBold")
                Style.bold = true;
            else if (item == "fsItalic")
                Style.italic = true;
            else if (item == "fsUnderline")
                Style.underline = true;
            else if (item == "fsStrikeOut")
                Style.strikeOut = true;
            else
                property.Fail("unknown font style " + item);
        }
    } else {
        return false;
    }
    return true;
}
