#pragma once
// Shows the section of the level map that the stored "story" (1-based) names.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class LevelDecider : public Behaviour {
public:
    std::vector<Ref<GameObject>> LevelManagerSection;

    void Start() override;
};

}  // namespace ms
