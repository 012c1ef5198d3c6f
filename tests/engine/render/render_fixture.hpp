#pragma once
// A game drawn offscreen: scenes are built in code, a frame is run with the
// renderer attached and its pixels are read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"

namespace ms::render_test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;
inline constexpr double kFrame = 1.0 / 60.0;
inline const Vec3 kBackground{0.2f, 0.3f, 0.4f};

inline bool Near(RgbaPixel p, Vec3 c, int tolerance = 3) {
    auto close = [&](std::uint8_t v, float f) { return std::abs(int(v) - int(std::lround(f * 255))) <= tolerance; };
    return close(p.r, c.x) && close(p.g, c.y) && close(p.b, c.z);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenContext::Create(kWidth, kHeight, error);
        if (!context_) GTEST_SKIP() << "no surfaceless EGL here: " << error;
        RendererOptions options;
        options.contentDir = MECHSHIFT_SOURCE_DIR "/content";
        renderer_ = Renderer::Create(options, error);
        ASSERT_TRUE(renderer_) << error;
        game_.log().SetEcho(false);
        game_.SetRenderer([this](Game& g) { renderer_->Render(g, kWidth, kHeight); });
    }

    // A camera at the origin looking along +Z.
    Camera& AddCamera(const char* name = "Camera", float depth = 0, Vec3 background = kBackground) {
        Camera& camera = game_.CreateObject(name).AddComponent<Camera>();
        camera.depth = depth;
        camera.backgroundColor = background;
        return camera;
    }

    MeshRenderer& AddCube(Vec3 position, Vec3 color, const char* name = "Cube") {
        GameObject& cube = game_.CreateObject(name);
        cube.transform().localPosition = position;
        auto& renderer = cube.AddComponent<MeshRenderer>();
        renderer.model = "cube";
        renderer.color = color;
        return renderer;
    }

    // A canvas whose reference resolution is the offscreen size, so UI sizes are pixels.
    GameObject& AddCanvas() {
        GameObject& canvas = game_.CreateObject("Canvas");
        canvas.AddComponent<Canvas>().referenceResolution = {float(kWidth), float(kHeight), 0};
        return canvas;
    }

    // An element centred on the screen, `size` pixels.
    GameObject& AddElement(GameObject& canvas, const char* name, Vec3 size, Vec3 offset = {}) {
        GameObject& element = game_.CreateObject(name, &canvas.transform());
        auto& rect = element.AddComponent<RectTransform>();
        rect.size = size;
        rect.offset = offset;
        return element;
    }

    RgbaImage Draw() {
        game_.Frame(kFrame, true);
        return context_->Read();
    }

    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<Renderer> renderer_;
    Game game_;
};

}  // namespace ms::render_test
