/*
 * Construction appends a component to its owner's list and destruction erases it, which lets the
 * deletion loop end.
 */
#include "component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Runs while components_ still exists, since each owned component's destructor erases from it.
    DestroyComponents();
    if (owner_) std::erase(owner_->components_, this);
}

// Searches directly owned components only; of duplicate names, the earliest created wins.
TComponent* TComponent::FindComponent(std::string_view name) const {
    const auto it = std::find_if(components_.begin(), components_.end(),
                                 [&](const TComponent* c) { return c->Name() == name; });
    return it == components_.end() ? nullptr : *it;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) delete components_.back();  // each one erases itself
}
