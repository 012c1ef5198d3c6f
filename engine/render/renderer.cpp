#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/core/game.hpp"
#include "engine/net/downloaded_pictures.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_math.hpp"
#include "engine/render/mesh_cache.hpp"
#include "engine/render/font_atlas.hpp"
#include "engine/render/mesh_pass.hpp"
#include "engine/render/overlay_batch.hpp"
#include "engine/render/particle_pass.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_listener.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sky_pass.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/toast_view.hpp"
#include "engine/render/translucent_pass.hpp"
#include "engine/render/ui_pass.hpp"
#include "engine/render/view_state.hpp"

namespace ms {

struct Renderer::Parts {
    explicit Parts(const RendererOptions& options, std::string& error)
        : font(options.fontFile, fontError, FontAtlas::FallbacksIn(options.contentDir / "fonts")),
          sprites(options.contentDir), meshes(sprites, error), sky(error),
          particles(error), translucent(error), overlay(font, sprites, error) {}

    bool ok() const { return meshes.ok() && sky.ok() && particles.ok() && translucent.ok() && overlay.ok(); }

    std::string fontError;
    bool fontErrorLogged = false;
    FontAtlas font;
    SpriteCache sprites;
    MeshPass meshes;
    SkyPass sky;
    ParticlePass particles;
    TranslucentPass translucent;
    OverlayBatch overlay;
    ToastView toasts;
    RenderStats stats;
    const Game* lastGame = nullptr;  // names resolved for another game's models are looked up again

    // Tells the listeners whose renderers are on that `camera` is about to draw.
    void AnnounceDraw(RenderScene& scene, Camera& camera, float aspect) {
        scene.viewAspect = aspect;
        const Mat4 viewProjection = ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
        // A listener may join or leave while it is told: walk a copy, one per depth of
        // views drawn from inside others (a mirror seen in a mirror's reflection).
        if (announced.size() <= announceDepth) announced.emplace_back();
        std::vector<RenderListener*>& told = announced[announceDepth];
        told.assign(scene.listeners().begin(), scene.listeners().end());
        ++announceDepth;
        for (RenderListener* listener : told) {
            const MeshRenderer* renderer = listener->ListenedRenderer();
            if (!renderer || !renderer->isActiveAndEnabled()) continue;
            // Out of the camera's view it will not be drawn (known once the mesh pass has looked its model up).
            const RenderScene::Model* model = scene.ModelOf(*renderer);
            if (model && model->mesh) {
                const Transform& t = renderer->transform();
                const Vec3 scale = t.lossyScale();
                const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
                const Vec3 centre = t.TransformPoint(model->mesh->boundsCentre);
                if (!SphereInView(viewProjection, centre, model->mesh->boundsRadius * largest)) continue;
            }
            listener->OnWillRenderObject(camera);
        }
        --announceDepth;
    }

    // The scene through a camera into its target texture: models, sky and particles.
    bool DrawIntoTexture(Game& game, RenderScene& scene, Camera& camera, float seconds) {
        RenderTexture* target = camera.targetTexture.get();
        if (!target) return false;
        const Mat4& projection = camera.hasMatrices() ? camera.projection() : Mat4{};
        AnnounceDraw(scene, camera,
                     camera.hasMatrices() && projection.at(0, 0) != 0 ? projection.at(1, 1) / projection.at(0, 0)
                                                                      : float(target->width) / float(target->height));
        std::string error;
        if (!target->Bind(error)) {
            game.log().Error("renderer: " + error);
            return false;
        }
        ViewState view = MakeView(camera, target->width, target->height);
        view.targetTexture = target->texture();
        // Seen in a mirror, small and slightly blurred: coarser models, and none of the tiny ones.
        view.minPixels = 4;
        view.lodErrorPixels = 3;
        const SceneLighting lighting = GatherLighting(scene, game, &view.eye);
        const Vec3 bg = lighting.sky ? SkyPass::HorizonColor(lighting) : camera.backgroundColor;
        glViewport(0, 0, target->width, target->height);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(bg.x, bg.y, bg.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        meshes.Draw(scene, view, lighting, seconds, game.log());
        if (lighting.sky) sky.Draw(view, lighting);
        translucent.Draw(scene, view);
        particles.Draw(scene, view);
        glDisable(GL_DEPTH_TEST);
        target->CountDraw();
        // Sent on now, so software rendering fills the texture while the frame's own drawing is prepared.
        glFlush();
        return true;
    }
    std::deque<std::vector<RenderListener*>> announced;  // a deque: growing it keeps the outer lists in place
    std::size_t announceDepth = 0;
};

Renderer::Renderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options, std::string& error) {
    auto parts = std::make_unique<Parts>(options, error);
    if (!parts->ok()) {
        if (error.empty()) error = "the renderer's shaders did not build";
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(parts)));
}

const RenderStats& Renderer::lastStats() const { return parts_->stats; }

void Renderer::Render(Game& game, int width, int height) {
    Parts& p = *parts_;
    p.stats = {};
    if (width <= 0 || height <= 0) return;
    if (!p.fontError.empty() && !p.fontErrorLogged) {
        game.log().Error("renderer: " + p.fontError);
        p.fontErrorLogged = true;
    }

    for (const DecodedPixels& picture : DownloadedPictures::Of(game).TakePending())
        p.sprites.Put(picture.sprite, picture.width, picture.height, picture.rgba.data());
    // The 2D layer is laid out first and drawn last: the scene skips what its opaque shapes will cover.
    p.overlay.Begin(width, height, game.log());
    p.stats.uiElements = DrawUi(game, p.overlay);
    p.toasts.Draw(game, p.overlay);
    Overlay::SetCurrent(game, &p.overlay);
    game.RunOnGUI();
    Overlay::SetCurrent(game, nullptr);

    RenderScene& scene = RenderScene::Of(game);
    if (p.lastGame != &game) {
        MeshPass::ForgetResolved(scene);
        p.lastGame = &game;
    }
    const float seconds = static_cast<float>(game.time().unscaledTime);
    Camera* camera = scene.ActiveCamera(game);
    if (camera && !scene.listeners().empty()) {
        // Reflections and other views drawn into textures come first, each into its own framebuffer.
        GLint screen = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
        scene.SetRenderNow([&](Camera& c) { return p.DrawIntoTexture(game, scene, c, seconds); });
        p.AnnounceDraw(scene, *camera, MakeView(*camera, width, height).aspect);
        scene.SetRenderNow(nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    }
    const ViewState view = camera ? MakeView(*camera, width, height) : ViewState{};
    // The screen outside the camera's view is black. Clears go without the
    // scissor where they can: software rendering clears whole tiles fast, a
    // scissored clear pixel by pixel.
    const bool fullView = camera && view.x <= 0 && view.y <= 0 && view.width >= width && view.height >= height;
    const SceneLighting lighting = camera ? GatherLighting(scene, game, &view.eye) : SceneLighting{};
    const Vec3 bg = !camera ? Vec3::Zero() : lighting.sky ? SkyPass::HorizonColor(lighting) : camera->backgroundColor;
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(fullView ? bg.x : 0, fullView ? bg.y : 0, fullView ? bg.z : 0, 1);
    // Stencil too, though unused: a depth-only clear of a packed depth-stencil buffer is a slow masked one.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (camera) {
        glViewport(view.x, view.y, view.width, view.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.x, view.y, view.width, view.height);
        if (!fullView) {
            glClearColor(bg.x, bg.y, bg.z, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        p.overlay.MaskOpaque();
        glViewport(view.x, view.y, view.width, view.height);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        p.meshes.Draw(scene, view, lighting, seconds, game.log());
        // After the models, so the sky is shaded only where nothing covers it.
        if (lighting.sky) p.sky.Draw(view, lighting);
        p.translucent.Draw(scene, view);
        p.particles.Draw(scene, view);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_SCISSOR_TEST);
        p.stats.instances = p.meshes.lastInstances();
        p.stats.meshDraws = p.meshes.lastDraws();
        p.stats.triangles = p.meshes.lastTriangles();
        p.stats.hidden = p.meshes.lastHidden();
        p.stats.particles = p.particles.lastParticles();
    }

    p.overlay.End();
    p.stats.overlayDraws = p.overlay.drawCalls();
}

}  // namespace ms
