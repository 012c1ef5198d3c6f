#pragma once
// A test grid: copies of its template at (x, y, 0) for x below `width` and y
// below `height`, made when its object becomes active.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class text : public Behaviour {
public:
    static constexpr long long kMaxCopies = 10000;  // a bigger grid is refused with a logged line

    Ref<GameObject> block;  // template
    int width = 10;
    int height = 4;

    void OnEnable() override;
};

}  // namespace ms
