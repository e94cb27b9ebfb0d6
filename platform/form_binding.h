#pragma once
// Binding a form class's control members to the controls its stored layout created.

#include <string_view>

#include "component.h"
#include "layout_reader.h"

// The control of this name and class; EReadError when the layout lacks it.
template <class C>
C* Bind(const TComponent& form, std::string_view name) {
    auto* control = dynamic_cast<C*>(form.FindComponent(name));
    if (!control)
        throw EReadError("the layout has no " + std::string(name) + " of the expected class");
    return control;
}
