#pragma once
// A test grid: copies of its template at (x, y, 0) for x below `width` and y
// below `height`, made when its object becomes active.
#include "engine/core/ref.hpp"
#include "game/enemies/TestGrid.hpp"

namespace ms {

class text : public TestGrid {
public:
    Ref<GameObject> block;  // template
    int width = 10;
    int height = 4;

    void OnEnable() override;
};

}  // namespace ms
