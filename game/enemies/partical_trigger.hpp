#pragma once
// A marker for content: an effect volume with no behaviour of its own.
#include "engine/core/component.hpp"

namespace ms {

class partical_trigger : public Behaviour {};

}  // namespace ms
