#pragma once
// The scene's directional light (the first enabled one lights the scene), and
// its sky colours and fog.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace ms {

class Light : public Behaviour {
public:
    Vec3 color{1, 0.97f, 0.9f};
    float intensity = 1;
    // The light shines along its object's forward axis.
};

class SkySettings : public Behaviour {
public:
    Vec3 skyTop{0.35f, 0.55f, 0.9f};
    Vec3 skyHorizon{0.8f, 0.88f, 0.95f};
    Vec3 ambient{0.35f, 0.35f, 0.4f};
    bool fog = true;
    Vec3 fogColor{0.8f, 0.88f, 0.95f};
    float fogStart = 60;
    float fogEnd = 250;
};

}  // namespace ms
