#pragma once
// A behaviour told each time a camera is about to draw its object's renderer,
// before that camera's view is drawn (a mirror draws its reflection then). It
// joins RenderScene while it is enabled.
#include "engine/render/render_slot.hpp"

namespace ms {

class Camera;
class MeshRenderer;

class RenderListener {
public:
    virtual ~RenderListener();
    // The renderer whose drawing is announced; none while it is null or off.
    virtual const MeshRenderer* ListenedRenderer() const = 0;
    virtual void OnWillRenderObject(Camera& camera) = 0;

private:
    friend class RenderScene;
    RenderSlot listenerSlot_;
};

}  // namespace ms
