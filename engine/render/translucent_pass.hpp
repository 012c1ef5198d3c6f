#pragma once
// Draws the scene's DynamicMeshes: each in its colour, added to what is
// already drawn, tested against the depth of the solid models but writing none.
#include <string>

#include "engine/render/gl_resources.hpp"

namespace ms {

class RenderScene;
struct ViewState;

class TranslucentPass {
public:
    explicit TranslucentPass(std::string& error);
    bool ok() const { return static_cast<bool>(program_); }
    void Draw(RenderScene& scene, const ViewState& view);
    int lastMeshes() const { return lastMeshes_; }

private:
    gl::Handle program_;
    int uClip_ = -1, uColor_ = -1, uFade_ = -1;
    int lastMeshes_ = 0;
};

}  // namespace ms
