#pragma once
// A marker for content: a fire effect with no behaviour of its own.
#include "engine/core/component.hpp"

namespace ms {

class firepartical : public Behaviour {};

}  // namespace ms
