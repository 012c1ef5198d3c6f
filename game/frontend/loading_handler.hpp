#pragma once
// The loading screen before a mission. Before the very first mission it shows
// the help window and waits for skip; afterwards it loads the mission scene
// by itself after 9.3 s of game time.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class loading_handler : public Behaviour {
public:
    Ref<GameObject> TutorialWindow;
    Ref<Image> LoadImage;
    Ref<Text> loading_text;

    void Start() override;
    void LateUpdate() override;
    void SkipButton();

private:
    Routine LoadAfterWait();
};

}  // namespace ms
