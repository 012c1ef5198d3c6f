#pragma once
// Shows its object `CPon_` only once a promotion feed has been read in this run.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class CPon : public Behaviour {
public:
    Ref<GameObject> CPon_;

    void Start() override;
};

}  // namespace ms
