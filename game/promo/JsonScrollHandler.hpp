#pragma once
// The scrolling promotion list: one button per promoted game of the shared
// promotion record, showing its back picture, added one by one as each
// paced request completes; a tap opens the game's store page. It starts
// switched off; a feed client switches it on when the back pictures are ready.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class JsonScrollHandler : public Behaviour {
public:
    Ref<GameObject> ScrollViewContent;
    Ref<GameObject> Button_instantiate;
    Ref<GameObject> CP_Panel;

    void Start() override;
    void ClickOnScrollView();
    void Hide_CP();

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine LoadScrollView();
};

}  // namespace ms
