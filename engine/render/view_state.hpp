#pragma once
// What every 3D pass of a frame needs to know about the camera, the light and
// the sky.
#include "engine/core/math.hpp"
#include "engine/render/camera_math.hpp"

namespace ms {

class Camera;
class Game;
class RenderScene;

struct ViewState {
    Mat4 viewProjection;
    Vec3 eye, right, up, forward;  // world space
    float tanHalfFov = 0.577f;
    float aspect = 1;
    // The camera's viewport in framebuffer pixels, origin at the bottom-left as OpenGL counts.
    int x = 0, y = 0, width = 1, height = 1;
    bool reverseWinding = false;  // a mirror image: front faces wind the other way
    unsigned targetTexture = 0;   // drawn into this texture: a mirror showing it is left out
    // A plane the view is cut at (a mirror's): only what lies on the side its
    // normal points to is drawn (dot(clipNormal, x) + clipDistance >= 0). The
    // slanted near plane bends the depths the occlusion of far models by near
    // solid ones works with: in such a view none is hidden.
    float minPixels = 0;  // models smaller on screen than this many pixels are left out
    float lodErrorPixels = 1;  // how far a coarser level of detail may move a model's surface on screen
    bool clipped = false;
    Vec3 clipNormal;
    float clipDistance = 0;
};

ViewState MakeView(const Camera& camera, int screenWidth, int screenHeight);

struct SceneLighting {
    Vec3 towardLight{0.3f, 0.8f, -0.5f};  // unit vector from the surface to the light
    Vec3 lightColor{1, 0.97f, 0.9f};      // times intensity
    Vec3 ambient{0.35f, 0.35f, 0.4f};
    bool sky = false;  // a SkySettings is in the scene: draw its gradient instead of the camera's colour
    Vec3 skyTop, skyHorizon;
    bool fog = false;
    Vec3 fogColor;
    float fogStart = 60, fogEnd = 250;
    // Spotlights, nearest first up to kMaxSpots (none past the scene's per-pixel light count).
    static constexpr int kMaxSpots = 4;
    struct Spot {
        Vec3 position, direction;  // direction of unit length
        Vec3 color;                // times intensity
        float cosHalfAngle = 0.9f, range = 10;
    };
    Spot spots[kMaxSpots];
    int spotCount = 0;
};

// The first enabled directional Light and SkySettings created on active
// objects (defaults where there is none), and the spotlights nearest to `eye`.
SceneLighting GatherLighting(RenderScene& scene, const Game& game, const Vec3* eye = nullptr);

}  // namespace ms
