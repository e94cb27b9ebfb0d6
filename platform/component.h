#pragma once
// Ownership by component: every component may own others and frees them when it is freed;
// a component freed earlier leaves its owner's list.

#include <string>
#include <string_view>
#include <vector>

class TComponent {
  public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const {
        return components_.at(static_cast<std::size_t>(index));
    }
    // The owned component of this name, or null.
    TComponent* FindComponent(std::string_view name) const;

  protected:
    // Frees the owned components, the newest first. Classes whose members the owned
    // components use call it in their destructor.
    void DestroyComponents();

  private:
    std::string name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
};
