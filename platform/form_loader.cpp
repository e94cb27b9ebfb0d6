/*
 * Walks the parsed layout once, one level deep, taking each child through class lookup, checks,
 * creation, naming, parenting and properties. The first problem throws, so no later object is
 * created. A second pass calls Loaded once all the controls exist.
 */
#include "form_loader.h"

#include <memory>

#include "bitbtn.h"
#include "edit.h"
#include "form.h"
#include "image.h"
#include "label.h"

namespace {

using Factory = TControl* (*)(TComponent* owner);

template <class C>
TControl* Make(TComponent* owner) {
    return new C(owner);
}

Factory FactoryFor(std::string_view className) {
    static constexpr std::pair<std::string_view, Factory> classes[] = {
        {"TLabel", Make<TLabel>},   {"TEdit", Make<TEdit>},   {"TButton", Make<TButton>},
        {"TBitBtn", Make<TBitBtn>}, {"TImage", Make<TImage>},
    };
    for (const auto& [name, factory] : classes)
        if (name == className) return factory;
    // Null means an unknown class; LoadForm reports it, as it knows the line.
    return nullptr;
}

[[noreturn]] void Fail(int line, const std::string& what) {
    throw EReadError("line " + std::to_string(line) + ": " + what);
}

void ApplyProperties(TControl& control, const LayoutObject& object,
                     const ResourceLookup& resources) {
    for (const auto& property : object.properties)
        if (!control.ReadProperty(property, resources))
            Fail(property.line, object.className + " has no property " + property.name);
}

}  // namespace

void LoadForm(TForm& form, const LayoutObject& root, const ResourceLookup& resources) {
    form.SetName(root.name);
    ApplyProperties(form, root, resources);
    for (const auto& object : root.children) {
        const auto factory = FactoryFor(object.className);
        if (!factory) Fail(object.line, "unknown control class " + object.className);
        if (!object.children.empty())
            Fail(object.children.front().line, object.className + " cannot hold controls");
        // Asked before the new control gets its name, or the search would find that control
        // itself.
        if (form.FindComponent(object.name))
            Fail(object.line, "a second control named " + object.name);
        // Until release() below, a throw while properties are read deletes the half-built control.
        std::unique_ptr<TControl> control(factory(&form));
        control->SetName(object.name);
        control->SetParent(&form);
        ApplyProperties(*control, object, resources);
        control.release();  // the form owns it now
    }
    // Waits for the whole form, so a control can find one that was stored after it.
    for (int i = 0; i < form.ControlCount(); ++i) form.Controls(i)->Loaded(form);
}
