#pragma once
// A building that flashes dark when it is hit hard enough: planes ("E_Plane")
// that fly into its trigger are destroyed and counted, and the 30th sets off
// the blast; a "missile" sets it off at once. The blast spawns Blast_particles
// below the building (gone after 1.5 s), shows blackMaterial on every renderer
// of the building, restarts the count and, 3 s after the last blast, puts the
// building's own materials back.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ms {

class building_glow : public Behaviour {
public:
    static constexpr int kPlaneHits = 30;
    static constexpr double kParticleSeconds = 1.5;
    static constexpr double kDarkSeconds = 3;

    Ref<GameObject> Blast_particles;
    std::string blackMaterial = "black";
    float buidling_down = 0;
    std::vector<std::string> Current_Material;
    int Total_materials = 0;
    Vec3 CurrentPosition;
    Vec3 CurrentRotation;  // local Euler angles, degrees
    int count = 0;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void Blast();
    bool Dark() const { return dark_; }

private:
    void Restore(int blast);
    std::vector<Ref<MeshRenderer>> renderers_;
    int blasts_ = 0;
    bool dark_ = false;
};

}  // namespace ms
