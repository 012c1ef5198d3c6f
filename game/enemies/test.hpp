#pragma once
// A test grid: copies of its template at (x, y, 0) for x below `w` and y
// below `h`, made when its object becomes active.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class test : public Behaviour {
public:
    static constexpr long long kMaxCopies = 10000;  // a bigger grid is refused with a logged line

    Ref<GameObject> cude;  // template
    int w = 10;
    int h = 4;

    void OnEnable() override;
};

}  // namespace ms
