#pragma once
// The stored layout of a form: a readable text of nested objects and their properties,
//
//   object Form1: TForm1
//     Caption = 'КЕЛМАРУС'
//     BorderIcons = [biSystemMenu, biMinimize]
//     object Image1: TImage
//       Picture = TJPEGImage 'background.jpg'
//     end
//   end
//
// one property per line. Values are integers, identifiers, quoted strings ('' stands for
// one quote), sets of identifiers in brackets, or a graphic: its class and the name of
// the resource holding its bytes. The text is UTF-8; strings become Windows-1251.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exceptions.h"

// A layout that cannot be read; the message names the line.
class EReadError : public Exception {
  public:
    using Exception::Exception;
};

struct LayoutIdent {
    std::string name;
    bool operator==(const LayoutIdent&) const = default;
};
struct LayoutSet {
    std::vector<std::string> items;
    bool operator==(const LayoutSet&) const = default;
};
struct LayoutGraphic {
    std::string className, resource;
    bool operator==(const LayoutGraphic&) const = default;
};
using LayoutValue = std::variant<int, std::string, LayoutIdent, LayoutSet, LayoutGraphic>;

struct LayoutProperty {
    std::string name;  // "Left", "Font.Height"
    LayoutValue value;
    int line = 0;

    // The value as the type a property needs; a value of another type throws EReadError
    // naming the line.
    int Int() const;
    const std::string& String() const;
    const std::string& Ident() const;
    bool Bool() const;  // True or False
    const std::vector<std::string>& Set() const;
    const LayoutGraphic& Graphic() const;
    [[noreturn]] void Fail(std::string_view what) const;
};

struct LayoutObject {
    std::string name, className;
    int line = 0;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutObject> children;  // in creation order
};

// Reads a whole layout holding one top-level object.
LayoutObject ReadLayout(std::string_view text);
