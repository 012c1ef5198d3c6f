// Pictures of the building's dark flash and of two skies the random sky picks from.
#include <gtest/gtest.h>

#include "../../engine/render/render_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sky_settings.hpp"
#include "game/effects/SkyBox_Change.hpp"
#include "game/effects/building_glow.hpp"
#include "reference_picture.hpp"

namespace ms::render_test {
namespace {

// The mean brightness of a block of pixels.
float Brightness(const RgbaImage& image, int x0, int y0, int x1, int y1) {
    long sum = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const RgbaPixel p = image.At(x, y);
            sum += p.r + p.g + p.b;
        }
    return n ? static_cast<float>(sum) / (3.0f * static_cast<float>(n)) : 0;
}

class EffectsRender : public RenderTest {
protected:
    void AddStreet() {
        GameObject& sun = game_.CreateObject("Sun");
        sun.AddComponent<Light>();
        sun.transform().localRotation = Quat::Euler(40, 30, 0);
        GameObject& ground = game_.CreateObject("Ground");
        ground.transform().localPosition = {0, -2, 20};
        ground.transform().localScale = {4, 1, 4};
        auto& model = ground.AddComponent<MeshRenderer>();
        model.model = "plane";
        model.color = {0.45f, 0.47f, 0.45f};
    }
    MeshRenderer& AddBuilding(Vec3 at) {
        GameObject& building = game_.CreateObject("Building");
        building.transform().localPosition = at;
        auto& model = building.AddComponent<MeshRenderer>();
        model.model = "building_0";
        return model;
    }
};

TEST_F(EffectsRender, ABuildingHitHardEnoughFlashesDarkAndComesBack) {
    AddCamera().transform().localPosition = {0, 4, -6};
    AddStreet();
    MeshRenderer& walls = AddBuilding({0, -2, 30});
    auto& glow = walls.gameObject().AddComponent<building_glow>();
    const RgbaImage before = Draw();
    glow.Blast();
    const RgbaImage dark = Draw();
    EXPECT_EQ(walls.material, "black");
    // The building fills the middle of the picture.
    const float lit = Brightness(before, 140, 40, 180, 120), flashed = Brightness(dark, 140, 40, 180, 120);
    EXPECT_LT(flashed, lit * 0.3f) << lit << " " << flashed;
    EXPECT_TRUE(reference_test::MatchesReference(before, "building_before"));
    EXPECT_TRUE(reference_test::MatchesReference(dark, "building_flash"));
    for (int i = 0; i < 190; ++i) game_.Frame(kFrame);  // past its 3 s of dark: back as it was
    EXPECT_TRUE(reference_test::MatchesReference(Draw(), "building_before"));
}

// Night comes first in the list, so its light turns blue; dusk lights white.
TEST_F(EffectsRender, TwoSkiesOfTheListDrawDifferentScenes) {
    struct Sky {
        const char* name;
        Vec3 top, horizon, ambient;
        float fogEnd;
    };
    const Sky night{"sky_night", {0.01f, 0.02f, 0.08f}, {0.08f, 0.1f, 0.2f}, {0.08f, 0.08f, 0.15f}, 180};
    const Sky dusk{"sky_dusk", {0.25f, 0.2f, 0.45f}, {0.95f, 0.55f, 0.3f}, {0.4f, 0.3f, 0.3f}, 220};
    RgbaImage pictures[2];
    for (int wanted = 0; wanted < 2; ++wanted) {
        SCOPED_TRACE(wanted);
        // The pick is random: start the scene again until it lands on the sky wanted (each start: one in two).
        bool drawn = false;
        for (int attempt = 0; attempt < 64 && !drawn; ++attempt) {
            for (const auto& o : game_.objects()) game_.Destroy(*o);
            game_.Frame(kFrame);
            AddCamera().transform().localPosition = {0, 3, -6};
            AddStreet();
            AddBuilding({-8, -2, 35});
            AddBuilding({9, -2, 28});
            game_.CreateObject("Sky").AddComponent<SkySettings>();
            auto& change = game_.CreateObject("SkyChange").AddComponent<SkyBox_Change>();
            change.Directionallight = game_.Find("Sun")->GetComponent<Light>();
            for (const Sky* sky : {&night, &dusk}) {
                auto& preset = game_.CreateAsset(sky->name).AddComponent<SkySettings>();
                preset.skyTop = sky->top;
                preset.skyHorizon = sky->horizon;
                preset.ambient = sky->ambient;
                preset.fogColor = sky->horizon;
                preset.fogEnd = sky->fogEnd;
                change.Skybox.emplace_back(&preset.gameObject());
            }
            pictures[wanted] = Draw();
            drawn = change.Index == wanted;
        }
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(reference_test::MatchesReference(pictures[wanted], wanted == 0 ? night.name : dusk.name));
    }
    // The night's top of the sky is dark, the dusk's horizon warm.
    EXPECT_LT(Brightness(pictures[0], 0, 0, kWidth, 10), 20);
    const RgbaPixel horizon = pictures[1].At(2, 60);
    EXPECT_GT(horizon.r, horizon.b);
}

}  // namespace
}  // namespace ms::render_test
