#pragma once
// Picks the scene's sky at random when the scene starts: each entry of Skybox
// is an object (a prefab) carrying the SkySettings of one sky (day, dusk,
// night, overcast...); the chosen one's colours, ambient light and fog become
// the scene's sky. Directionallight turns blue for the first sky and white for
// every other.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/light.hpp"

namespace ms {

class SkyBox_Change : public Behaviour {
public:
    std::vector<Ref<GameObject>> Skybox;
    int Index = 0;
    Ref<Light> Directionallight;

    void Start() override;
};

}  // namespace ms
