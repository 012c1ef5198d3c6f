#pragma once
// The live particles of every particle system on an active object, drawn as
// round camera-facing billboards that blend over the scene. A particle's
// colour goes from the system's `color` to `colorEnd` over its life while it
// fades out.
#include <string>
#include <vector>

#include "engine/render/gl_resources.hpp"

namespace ms {

class RenderScene;
struct ViewState;

class ParticlePass {
public:
    explicit ParticlePass(std::string& error);
    bool ok() const { return static_cast<bool>(program_); }
    void Draw(const RenderScene& scene, const ViewState& view);
    int lastParticles() const { return lastParticles_; }

private:
    struct Billboard {
        float position[3];
        float size;
        float color[4];
    };
    gl::Handle program_, vertexArray_, instances_;
    int uViewProjection_ = -1, uRight_ = -1, uUp_ = -1;
    std::vector<Billboard> billboards_;
    int lastParticles_ = 0;
};

}  // namespace ms
