#pragma once
// Draws a procedural model at its object's transform. `model` names a model of
// the model library ("robot_0", "car_0", "building", "coin", ... or a primitive
// such as "cube", "sphere", "cylinder", "plane"); `material` names a material
// ("default", "blink", "glow", "black", ...) tinted by `color`; `texture` an
// optional picture (a sprite name or image file of the content folder, see
// sprite_cache.hpp) spread over each face of the model. The renderer looks each
// name up once, and again only after it is assigned.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/watched_text.hpp"
#include "engine/render/render_slot.hpp"

namespace ms {

class RenderTexture;

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    ~MeshRenderer() override;

    WatchedText model = "cube";
    WatchedText material = "default";
    WatchedText texture;
    Vec3 color{1, 1, 1};
    bool castShadows = true;
    // What the "mirror" material shows (a MagicMirror sets it); not a content field.
    std::shared_ptr<RenderTexture> reflectionTexture;
    // A camera's picture shown as the texture, in place of `texture` (set by code); not a content field.
    std::shared_ptr<RenderTexture> pictureTexture;

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class RenderScene;
    RenderSlot renderSlot_;
};

}  // namespace ms
