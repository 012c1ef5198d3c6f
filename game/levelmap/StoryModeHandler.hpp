#pragma once
// The story mode chooser: stores the chosen mode under "story" and opens the
// level map through its loading screen, where that mode's section shows.
#include "engine/core/component.hpp"

namespace ms {

class StoryModeHandler : public Behaviour {
public:
    void GotoLevelManagerScene(int StoryMode);
};

}  // namespace ms
