// Pictures on models: a poster the right way round on a quad and across a
// cube's faces, a picture that cannot be loaded, and a camera's picture shown
// on a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../../engine/render/render_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/render_listener.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/render_texture.hpp"
#include "reference_picture.hpp"

namespace ms::render_test {
namespace {

// The colours of content/sprites/poster_showroom.png (tools/content/make_posters.py).
const Vec3 kNavy{20 / 255.f, 24 / 255.f, 60 / 255.f}, kOrange{240 / 255.f, 140 / 255.f, 30 / 255.f},
    kYellow{1, 230 / 255.f, 60 / 255.f}, kCyan{60 / 255.f, 200 / 255.f, 230 / 255.f},
    kRed{200 / 255.f, 40 / 255.f, 40 / 255.f};

// The box of the pixels that differ from the background within columns [x0, x1).
struct Box {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    RgbaPixel At(const RgbaImage& image, float u, float v) const {
        return image.At(left + static_cast<int>(u * static_cast<float>(right - left)),
                        top + static_cast<int>(v * static_cast<float>(bottom - top)));
    }
};

Box Drawn(const RgbaImage& image, int x0, int x1) {
    Box box;
    for (int y = 0; y < kHeight; ++y)
        for (int x = x0; x < x1; ++x)
            if (!Near(image.At(x, y), kBackground, 6)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A screen showing a feed camera's picture: asks for the feed whenever the screen is about to be drawn.
class FeedScreen : public Behaviour, public RenderListener {
public:
    Camera* feed = nullptr;
    const MeshRenderer* ListenedRenderer() const override { return GetComponent<MeshRenderer>(); }
    void OnWillRenderObject(Camera& camera) override {
        if (feed && &camera != feed) RenderScene::Of(game()).RenderNow(*feed);
    }
    void OnEnable() override { RenderScene::Of(game()).Join(static_cast<RenderListener&>(*this)); }
    void OnDisable() override { RenderScene::Of(game()).Leave(static_cast<RenderListener&>(*this)); }
};

class TexturedRender : public RenderTest {
protected:
    MeshRenderer& AddModel(const char* model, Vec3 position, Vec3 scale, const char* texture, const char* material) {
        GameObject& object = game_.CreateObject(model);
        object.transform().localPosition = position;
        object.transform().localScale = scale;
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.model = model;
        renderer.texture = texture;
        renderer.material = material;
        return renderer;
    }
};

TEST_F(TexturedRender, APosterShowsUprightAndUnmirroredOnAQuadAndOnEachFaceOfACube) {
    AddCamera();
    GameObject& sun = game_.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().localRotation = Quat::Euler(30, 40, 0);
    AddModel("quad", {-2.2f, 0, 8}, {2, 3, 1}, "poster_showroom", "unlit");
    MeshRenderer& crate = AddModel("cube", {2.2f, 0, 8}, {2, 2, 2}, "poster_showroom", "default");
    crate.transform().localRotation = Quat::Euler(20, -35, 0);
    const RgbaImage image = Draw();

    const Box poster = Drawn(image, 0, kWidth / 2);
    ASSERT_GT(poster.right - poster.left, 20);
    struct Spot {
        float u, v;  // across the poster from its top left, as in the picture file
        Vec3 color;
    };
    const Spot spots[] = {{14 / 64.f, 12 / 96.f, kYellow}, {54 / 64.f, 8 / 96.f, kOrange}, {32 / 64.f, 55 / 96.f, kCyan},
                          {6 / 64.f, 55 / 96.f, kNavy},    {32 / 64.f, 92 / 96.f, kRed}};
    for (const Spot& s : spots) {
        const RgbaPixel p = poster.At(image, s.u, s.v);
        EXPECT_TRUE(Near(p, s.color, 12)) << s.u << ", " << s.v << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
    }
    EXPECT_TRUE(reference_test::MatchesReference(image, "textured_models"));
}

TEST_F(TexturedRender, AMissingPictureLeavesTheModelItsPlainColour) {
    AddCamera();
    MeshRenderer& plain = AddModel("cube", {0, 0, 5}, {2, 2, 2}, "no_such_picture", "unlit");
    plain.color = {0.2f, 0.8f, 0.3f};
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), plain.color));
    // Named again, the picture shows.
    plain.texture = "poster_showroom";
    plain.color = {1, 1, 1};
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), kCyan, 12));
}

TEST_F(TexturedRender, AScreenShowsWhatACameraSeesUprightAndUnmirrored) {
    AddCamera();
    // Behind the main camera, looking back along -Z, so each sees only its own scene.
    const Vec3 feedBackground{0.7f, 0.6f, 0.2f};
    Camera& feed = AddCamera("Feed", -1, feedBackground);
    feed.transform().localRotation = Quat::Euler(0, 180, 0);
    feed.targetTexture = std::make_shared<RenderTexture>(128, 128, 16, "Feed");
    const Vec3 red{0.9f, 0.1f, 0.1f}, blue{0.1f, 0.2f, 0.9f}, green{0.1f, 0.9f, 0.1f};
    AddCube({2.5f, 0, -10}, red, "OnItsLeft").material = "unlit";
    AddCube({-2.5f, 0, -10}, blue, "OnItsRight").material = "unlit";
    AddCube({0, 2.5f, -10}, green, "Above").material = "unlit";
    for (const char* name : {"OnItsLeft", "OnItsRight", "Above"})
        game_.Find(name)->transform().localScale = {2, 2, 2};
    MeshRenderer& screen = AddModel("quad", {0, 0, 6}, {3, 3, 1}, "", "unlit");
    screen.pictureTexture = feed.targetTexture;
    screen.gameObject().AddComponent<FeedScreen>().feed = &feed;
    Draw();
    const RgbaImage image = Draw();
    const Box shown = Drawn(image, 0, kWidth);
    ASSERT_GT(shown.right - shown.left, 20);
    // The cubes stand 2.5 of the 5.8 half-width seen 10 ahead: about a fifth of the way in from each side.
    EXPECT_TRUE(Near(shown.At(image, 0.29f, 0.5f), red, 8));
    EXPECT_TRUE(Near(shown.At(image, 0.71f, 0.5f), blue, 8));
    EXPECT_TRUE(Near(shown.At(image, 0.5f, 0.29f), green, 8));
    EXPECT_TRUE(Near(shown.At(image, 0.5f, 0.71f), feedBackground, 8));
}

}  // namespace
}  // namespace ms::render_test
