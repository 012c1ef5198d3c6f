#pragma once
// A test grid: copies of its template at (x, y, 0) for x below `w` and y
// below `h`, made when its object becomes active.
#include "engine/core/ref.hpp"
#include "game/enemies/TestGrid.hpp"

namespace ms {

class test : public TestGrid {
public:
    Ref<GameObject> cude;  // template
    int w = 10;
    int h = 4;

    void OnEnable() override;
};

}  // namespace ms
