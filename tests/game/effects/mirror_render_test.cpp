// The mirror drawn for real: what stands behind the camera shows in it, the
// right way round, and what stands behind the mirror does not.
#include <gtest/gtest.h>

#include "../../engine/render/render_fixture.hpp"
#include "engine/core/transform.hpp"
#include "game/effects/MagicMirror.hpp"
#include "reference_picture.hpp"

namespace ms::render_test {
namespace {

constexpr int kCx = kWidth / 2, kCy = kHeight / 2;
const Vec3 kRed{0.9f, 0.1f, 0.1f}, kBlue{0.1f, 0.2f, 0.9f}, kGreen{0.1f, 0.9f, 0.1f};

class MirrorRender : public RenderTest {
protected:
    // A 4 x 4 mirror 8 ahead of the camera, facing it.
    MagicMirror& AddMirror(Vec3 position = {0, 0, 8}, Vec3 euler = {-90, 0, 0}, const char* name = "Mirror") {
        GameObject& mirror = game_.CreateObject(name);
        mirror.transform().localPosition = position;
        mirror.transform().localRotation = Quat::Euler(euler);
        mirror.transform().localScale = {0.4f, 1, 0.4f};
        auto& surface = mirror.AddComponent<MeshRenderer>();
        surface.model = "plane";
        surface.material = "mirror";
        return mirror.AddComponent<MagicMirror>();
    }
    void AddBlock(Vec3 position, Vec3 color, const char* name) {
        MeshRenderer& block = AddCube(position, color, name);
        block.material = "unlit";
        block.transform().localScale = {2, 2, 2};
    }
};

TEST_F(MirrorRender, ShowsWhatStandsBehindTheCameraTheRightWayRound) {
    AddCamera();
    MagicMirror& mirror = AddMirror();
    ASSERT_LT(Distance(mirror.transform().up(), {0, 0, -1}), 1e-4f);
    AddBlock({1.5f, 0, -11}, kRed, "Right");   // behind the camera, to its right
    AddBlock({-1.5f, 0, -11}, kBlue, "Left");
    AddBlock({0, 0, 10}, kGreen, "Hidden");    // behind the mirror: never in the reflection
    MeshRenderer& frame = AddCube({0, 0, 8.3f}, {0.3f, 0.25f, 0.2f}, "Frame");
    frame.transform().localScale = {4.6f, 4.6f, 0.4f};
    Draw();
    const RgbaImage image = Draw();
    EXPECT_TRUE(Near(image.At(kCx + 12, kCy), kRed, 8));
    EXPECT_TRUE(Near(image.At(kCx - 12, kCy), kBlue, 8));
    EXPECT_TRUE(Near(image.At(kCx, kCy), kBackground, 8));  // between the two: the reflected background
    EXPECT_TRUE(Near(image.At(kCx + 80, kCy), kBackground));  // beside the mirror
    EXPECT_TRUE(reference_test::MatchesReference(image, "mirror"));

    // Switched off, the mirror drops its texture and cameras and shows its tint alone.
    mirror.SetEnabled(false);
    EXPECT_EQ(mirror.reflectionCameraCount(), 0);
    EXPECT_EQ(mirror.m_ReflectionTexture, nullptr);
    EXPECT_TRUE(Near(Draw().At(kCx + 12, kCy), {1, 1, 1}, 8));
}

TEST_F(MirrorRender, KeepsOneReflectionCameraPerViewerAndRemakesItsTextureWhenResized) {
    Camera& first = AddCamera("First");
    MagicMirror& mirror = AddMirror();
    Draw();
    EXPECT_EQ(mirror.reflectionCameraCount(), 1);
    ASSERT_NE(mirror.m_ReflectionTexture, nullptr);
    EXPECT_EQ(mirror.m_ReflectionTexture->width, 256);
    EXPECT_EQ(mirror.m_ReflectionTexture->name, "__MirrorReflection" + std::to_string(mirror.mirrorId()));
    EXPECT_NE(game_.Find("Mirror Refl Camera id" + std::to_string(mirror.mirrorId()) + " for First"), nullptr);
    AddCamera("Second", 1);
    Draw();
    EXPECT_EQ(mirror.reflectionCameraCount(), 2);
    first.depth = 2;
    Draw();
    EXPECT_EQ(mirror.reflectionCameraCount(), 2);

    const auto old = mirror.m_ReflectionTexture;
    mirror.m_TextureSize = 128;
    Draw();
    EXPECT_NE(mirror.m_ReflectionTexture, old);
    EXPECT_EQ(mirror.m_ReflectionTexture->width, 128);
    EXPECT_EQ(mirror.m_ReflectionTexture->drawCount(), 1);
    EXPECT_EQ(mirror.m_OldReflectionTextureSize, 128);
    EXPECT_EQ(game_.FindObjectOfType<Camera>()->targetTexture, nullptr);  // the screen's cameras draw to the screen
}

TEST_F(MirrorRender, AMirrorOutOfViewDrawsNoReflection) {
    AddCamera();
    MagicMirror& behind = AddMirror({0, 0, -8}, {90, 0, 0}, "Behind");
    Draw();  // the first frame draws it once: its model's size is known only after it
    const int first = behind.m_ReflectionTexture ? behind.m_ReflectionTexture->drawCount() : 0;
    Draw();
    Draw();
    EXPECT_EQ(behind.m_ReflectionTexture ? behind.m_ReflectionTexture->drawCount() : 0, first);
    behind.transform().localPosition = {0, 0, 8};
    behind.transform().localRotation = Quat::Euler(-90, 0, 0);
    Draw();
    ASSERT_NE(behind.m_ReflectionTexture, nullptr);
    EXPECT_EQ(behind.m_ReflectionTexture->drawCount(), first + 1);
}

TEST_F(MirrorRender, AMirrorInsideAnotherMirrorsReflectionIsNotDrawnAgain) {
    AddCamera();
    MagicMirror& front = AddMirror({0, 0, 8}, {-90, 0, 0}, "Front");
    // Behind the camera, facing the front one: seen only in the front one's reflection.
    MagicMirror& back = AddMirror({0, 0, -8}, {90, 0, 0}, "Back");
    Draw();
    Draw();
    ASSERT_NE(front.m_ReflectionTexture, nullptr);
    EXPECT_EQ(front.m_ReflectionTexture->drawCount(), 2);
    // Drawn at most once, in the first frame before its size was known; never from inside the front one's reflection.
    EXPECT_LE(back.m_ReflectionTexture ? back.m_ReflectionTexture->drawCount() : 0, 1);
    EXPECT_EQ(back.reflectionCameraCount(), back.m_ReflectionTexture ? 1 : 0);
    EXPECT_FALSE(game_.Shared<MagicMirrorShared>().s_InsideRendering);
}

}  // namespace
}  // namespace ms::render_test
