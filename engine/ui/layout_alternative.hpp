#pragma once
// Marks an object as one of a group of alternatives the screen shows one at
// a time (the map's sections, the shop's buy and play buttons): the layout
// check looks at each member of a group on its own, never at two together.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

class LayoutAlternative : public Behaviour {
public:
    std::string group;
};

}  // namespace ms
