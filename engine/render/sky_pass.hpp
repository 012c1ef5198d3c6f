#pragma once
// The sky behind the scene: a vertical gradient from the horizon colour to
// the top colour, by the height of each pixel's view direction. Below the
// horizon it is the horizon colour: clear to HorizonColor() first and only
// the sky above the horizon is drawn.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/gl_resources.hpp"

namespace ms {

struct SceneLighting;
struct ViewState;

class SkyPass {
public:
    explicit SkyPass(std::string& error);
    bool ok() const { return static_cast<bool>(program_); }
    void Draw(const ViewState& view, const SceneLighting& lighting);
    static Vec3 HorizonColor(const SceneLighting& lighting);

private:
    gl::Handle program_, emptyArray_;
    int uRight_ = -1, uUp_ = -1, uForward_ = -1, uExtent_ = -1, uTop_ = -1, uHorizon_ = -1;
};

}  // namespace ms
