#pragma once
// Marks an object the follow camera shows off: it names the renderer whose
// visible height frames the camera (FocusOn). Without one set, the object's
// own renderer or the first one below it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace ms {

class ShowcaseModel : public Behaviour {
public:
    Ref<MeshRenderer> renderer;

    MeshRenderer* Renderer();
    // The height of the renderer's model bounds in the world (its scale included); 0 without a model.
    float VisibleHeight();
};

}  // namespace ms
