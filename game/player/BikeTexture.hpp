#pragma once
// Dresses a form model in the chosen robot's colours at start. A "material"
// here is a colour scheme: the model of the model library painted in one
// robot's colours ("bike_2", "ufo_1", ...), one per robot index.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class BikeTexture : public Behaviour {
public:
    Ref<GameObject> BikeMesh;  // the model; its first mesh takes the scheme
    std::vector<std::string> BikeMaterials;

    void Awake() override;
};

}  // namespace ms
