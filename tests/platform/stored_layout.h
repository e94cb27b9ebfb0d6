#pragma once
// The main window's layout as stored in the resources (Form1.layout), for the tests that
// check a stored value: they read it here rather than repeat its numbers.

#include <stdexcept>
#include <string>
#include <string_view>

#include "embedded_resources.h"
#include "geometry.h"
#include "layout_reader.h"

inline const LayoutObject& StoredForm1() {
    static const LayoutObject form = [] {
        const auto bytes = FindResource("Form1.layout");
        return ReadLayout({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }();
    return form;
}

// The object of that name: the form itself or one of its controls.
inline const LayoutObject& StoredObject(std::string_view name) {
    const auto& form = StoredForm1();
    if (form.name == name) return form;
    for (const auto& child : form.children)
        if (child.name == name) return child;
    throw std::out_of_range("Form1.layout has no " + std::string(name));
}

// An integer property of that object ("Left", "ClientWidth").
inline int StoredInt(std::string_view object, std::string_view property) {
    for (const auto& p : StoredObject(object).properties)
        if (p.name == property) return p.Int();
    throw std::out_of_range("Form1.layout: " + std::string(object) + " has no " +
                            std::string(property));
}

// The place and size stored for a control, in its parent's client area.
inline TRect StoredBounds(std::string_view control) {
    return {StoredInt(control, "Left"), StoredInt(control, "Top"), StoredInt(control, "Width"),
            StoredInt(control, "Height")};
}
