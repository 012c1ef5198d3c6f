#pragma once
// Switching referenced objects on and off when the reference may be unset or
// its object removed, as scene content often leaves optional parts out.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The object a component is on.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace ms
