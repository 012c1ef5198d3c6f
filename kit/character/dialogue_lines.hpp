#pragma once
// What a character says: a speaker's name and lines. A plain description that
// a character carries; a DialogueEvent can take its lines from it.
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace ms {

class DialogueLines : public Behaviour {
public:
    std::string speaker;
    std::vector<std::string> lines;
};

}  // namespace ms
