#pragma once
// Draws a procedural model at its object's transform. `model` names a model of
// the model library ("robot_0", "car_0", "building", "coin", ... or a primitive
// such as "cube", "sphere", "cylinder", "plane"); `material` names a material
// ("default", "blink", "glow", ...) tinted by `color`.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class MeshRenderer : public Behaviour {
public:
    std::string model = "cube";
    std::string material = "default";
    std::string texture;  // optional image file of the content folder
    Vec3 color{1, 1, 1};
    bool castShadows = true;
};

}  // namespace ms
