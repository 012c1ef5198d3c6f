#pragma once
// What the two test grids (`test`, `text`) share: copies of a template at
// (x, y, 0) for x below the width and y below the height, made when the
// grid's object becomes active. Each grid keeps its own field names.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class TestGrid : public Behaviour {
public:
    static constexpr long long kMaxCopies = 10000;  // a bigger grid is refused with a logged line

protected:
    // `className` names the grid in the logged line.
    void MakeGrid(std::string_view className, const Ref<GameObject>& cell, int width, int height);
};

}  // namespace ms
