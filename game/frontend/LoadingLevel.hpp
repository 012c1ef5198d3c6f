#pragma once
// A loading screen between two menus: shows the medium-rectangle banner and
// a bar with its percentage, and after 5 s of game time loads `SceneName`.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class LoadingLevel : public Behaviour {
public:
    std::string SceneName;
    Ref<Image> LoadingImage;
    Ref<Text> loadingTxt;

    void Start() override;
    void Update() override;

private:
    Routine LoadAfterWait();
};

}  // namespace ms
