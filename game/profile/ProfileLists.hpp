#pragma once
// What both profile screens do with their lists of avatar buttons and pictures.
#include <cstddef>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"

namespace ms {

// Entry `index` of the list, or null when the index is outside it or the entry is unset.
inline GameObject* ProfileEntry(const std::vector<Ref<GameObject>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// Moves the selection mark onto the chosen button; either unset, nothing moves.
inline void PutMarkOn(const Ref<GameObject>& mark, GameObject* button) {
    if (!mark || !button) return;
    mark->transform().SetParent(&button->transform(), false);
    mark->transform().localPosition = {0, 0, 0};
}

}  // namespace ms
