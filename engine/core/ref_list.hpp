#pragma once
// Entry `index` of a list of references, or none when the index is outside it
// (per-robot and per-level lists in scenes may be shorter than the stored index).
#include <vector>

#include "engine/core/ref.hpp"

namespace ms {

template <class T>
Ref<T> Pick(const std::vector<Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : Ref<T>();
}

}  // namespace ms
