#pragma once
// Draws a frame of the game into the bound framebuffer: the scene through the
// active camera (its viewport, its background colour or the scene's sky, every
// enabled MeshRenderer, the particles), then the UI of the active canvases,
// the toasts and the OnGUI overlay.
//
//   auto renderer = Renderer::Create({contentDir}, error);   // with a current GL context
//   game.SetRenderer([&](Game& g) { renderer->Render(g, width, height); });
#include <filesystem>
#include <memory>
#include <string>

namespace ms {

class Game;

struct RendererOptions {
    std::filesystem::path contentDir;  // sprites
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

struct RenderStats {
    int instances = 0;    // models drawn
    int hidden = 0;       // models in view but behind solid blocks nearer by, not drawn
    int meshDraws = 0;    // instanced draw calls
    int triangles = 0;    // of the models drawn, at the detail they were drawn with
    int particles = 0;
    int uiElements = 0;
    int overlayDraws = 0;  // 2D draw calls
};

class Renderer {
public:
    // Needs the OpenGL ES 3.0 context it will draw with to be current.
    // Null with `error` set when a shader does not build; a missing font only
    // leaves text out (logged at the first frame).
    static std::unique_ptr<Renderer> Create(const RendererOptions& options, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(Game& game, int width, int height);
    const RenderStats& lastStats() const;

private:
    struct Parts;
    explicit Renderer(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace ms
