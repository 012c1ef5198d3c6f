#pragma once
// Opens the web or store page a control carries as its argument.
#include <string>

#include "engine/core/component.hpp"

namespace ms {

class GotoUrl : public Behaviour {
public:
    void GoTuUrl(std::string url);
};

}  // namespace ms
