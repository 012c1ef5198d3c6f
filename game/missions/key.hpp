#pragma once
// The key a level shows for collecting: it has no behaviour of its own (the
// counting is done by `keyy`). Its field names the key's model.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class key : public Behaviour {
public:
    Ref<GameObject> Key;
};

}  // namespace ms
