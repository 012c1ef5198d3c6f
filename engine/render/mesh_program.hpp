#pragma once
// The two shader programs of the mesh pass. Models are flat shaded: each
// triangle takes its colour from its last vertex, lit there once, so the
// vertex shader is all the per-face work. Most instances rotate and scale
// evenly, and for them the light is turned into model space per instance
// (MeshInstance::light) so a vertex only needs one dot product; an instance
// stretched or sheared unevenly takes the general program, which normalizes
// its normal through the instance's normal matrix. Each comes with fog per
// pixel, or without for models wholly nearer than the fog's start, and with
// spotlights per pixel, or without for models out of every spotlight's reach.
// Textured programs multiply the face's colour by a picture per pixel (no
// spotlights); untextured models never fetch texture coordinates.
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/gl_resources.hpp"

namespace ms {

struct SceneLighting;

enum class Material { Lit = 0, Unlit = 1, Glow = 2, Blink = 3, Black = 4, Mirror = 5 };

class MeshProgram {
public:
    enum class Kind { Even, General };

    MeshProgram(Kind kind, bool fogged, std::string& error, bool spots = false, bool textured = false);
    bool ok() const { return static_cast<bool>(program_); }
    Kind kind() const { return kind_; }
    bool fogged() const { return fogged_; }

    bool spots() const { return spots_; }
    bool textured() const { return textured_; }
    // Textured: binds the picture; `upsideDown` for a render texture, whose first row is its bottom.
    void SetTexture(unsigned texture, bool upsideDown) const;

    // Binds the program with the frame's fog (and spotlights, seen from `eye`); materials come per draw.
    void Use(const SceneLighting& lighting, Vec3 eye = {}) const;
    void SetMaterial(Material material, const SceneLighting& lighting, float seconds) const;

private:
    Kind kind_;
    bool fogged_;
    bool spots_;
    bool textured_;
    gl::Handle program_;
    int uTowardLight_ = -1, uAmbient_ = -1, uLightColor_ = -1, uBlink_ = -1, uGlow_ = -1, uFog_ = -1,
        uFogColor_ = -1;
    int uSpotPos_ = -1, uSpotDir_ = -1, uSpotColor_ = -1, uSpotCount_ = -1, uSpotGain_ = -1, uEye_ = -1,
        uInverseViewProjection_ = -1;
    int uTexture_ = -1, uUpsideDown_ = -1;

public:
    // The spotlight programs find world positions through the inverse of the frame's view and projection.
    void SetInverseViewProjection(const float* columnMajor) const;
};

}  // namespace ms
