/*
 * Keeps a game object's name, tag and active state in step with the game's look-ups and its
 * behaviours' hooks. SetActive changes the object's own flag, and RefreshActivation turns it into
 * the effective state, updates the index, refreshes the behaviours and descends into the children.
 * Components attached later go through the same refresh, so a behaviour need not wait for the next
 * activation change.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/game.hpp"

namespace ms {

GameObject::GameObject(Game& game, std::string name) : name_(std::move(name)), game_(&game), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    // A listed object has to move between lists; its cached pointer still leads to the old one. An
    // unlisted object just forgets the pointer, and the index finds the new list when needed.
    if (indexed_)
        game_->index_.Renamed(*this);
    else
        nameList_ = nullptr;
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    if (indexed_)
        game_->index_.Retagged(*this);
    else
        tagList_ = nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    // A root counts as having an active parent. Under an inactive parent, SetActive(true) only
    // stores the flag: the effective state stays false and no hook runs.
    RefreshActivation(parent ? parent->gameObject().activeInHierarchy_ : true, false);
}

void GameObject::RefreshActivation(bool parentActive, bool force) {
    bool was = activeInHierarchy_;
    activeInHierarchy_ = activeSelf_ && parentActive && !asset_;  // templates are never active
    // Indexed before the hooks run, so look-ups made inside them already see the new state.
    if (was != activeInHierarchy_) game_->IndexActivation(*this);
    if (was == activeInHierarchy_ && !force) return;
    bool deactivated = was && !activeInHierarchy_;
    // Hooks may add components or children, or switch this object again:
    // walk by index and re-read the current state at each step.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        if (deactivated) ++b->epoch_;
        game_->RefreshBehaviour(*b);
    }
    // Walks a copy because hooks may change the child list; the parent check skips a child that
    // has since moved elsewhere.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children)
        if (child->parent() == &transform_) child->gameObject().RefreshActivation(activeInHierarchy_, force);
}

std::string GameObject::Path() const {
    std::string path;
    for (const Transform* t = &transform_; t; t = t->parent()) path = "/" + t->gameObject().name_ + path;
    return path;
}

void GameObject::AttachComponent(Component* component, const ComponentType& type) {
    // Takes ownership of the component. Owner and type are set before registration and refresh,
    // which may run hooks that use them.
    component->object_ = this;
    component->type_ = &type;
    components_.emplace_back(component);
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (!asset_) game_->RegisterBehaviour(*b);
        game_->RefreshBehaviour(*b);
    }
}

namespace {
bool TypeIs(const ComponentType& type, std::string_view name) {
    if (type.name == name) return true;
    for (const ComponentType* base : type.bases)
        if (TypeIs(*base, name)) return true;
    return false;
}
}  // namespace

// Returns the first match in attachment order; a base class name also matches, through the
// recursive walk over the type's bases.
Component* GameObject::GetComponentByName(std::string_view className) const {
    for (auto& c : components_)
        if (!c->removed_ && TypeIs(*c->type_, className)) return c.get();
    return nullptr;
}

}  // namespace ms
