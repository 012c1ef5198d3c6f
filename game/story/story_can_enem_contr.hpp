#pragma once
// The story page's continue control: closing the page lets the interlude
// release its enemies, and any typing still going on goes silent.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

struct story_can_enem_contrShared {
    bool active_enemies = false;  // the player has closed the story page
    bool continuehogya = false;   // later typing is silent
};

class story_can_enem_contr : public Behaviour {
public:
    Ref<GameObject> story_canvas;

    void OnEnable() override;
    void story_continue();
};

}  // namespace ms
