// What the renderer draws follows the scene as it changes: models, cameras
// and particle systems switched off and on, removed, copied or renamed, and the
// opaque UI shapes that the scene skips drawing under.
#include <gtest/gtest.h>

#include <functional>

#include "engine/content/registry.hpp"
#include "engine/engine_types.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "render_fixture.hpp"

namespace ms::render_test {
namespace {

// Changes a scene between frames and checks that the next picture follows, with no rebuilt
// renderer in between. The tests share the fixture's game and renderer: Draw runs one frame and
// reads its pixels, and lastStats then tells what that frame drew, so the counts must be read
// before the next Draw. Removal takes effect through a frame, which is why Destroy is followed by
// Frame or Draw before anything is checked.
constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

using RenderMembership = RenderTest;

TEST_F(RenderMembership, AModelSwitchedOffAndOnAgainIsDrawnAgain) {
    struct Case {
        const char* what;
        std::function<void(MeshRenderer&, GameObject& parent, bool on)> set;
    };
    const Case cases[] = {
        {"renderer", [](MeshRenderer& r, GameObject&, bool on) { r.SetEnabled(on); }},
        {"object", [](MeshRenderer& r, GameObject&, bool on) { r.gameObject().SetActive(on); }},
        {"parent", [](MeshRenderer&, GameObject& parent, bool on) { parent.SetActive(on); }},
    };
    AddCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& parent = game_.CreateObject("Parent");
        MeshRenderer& cube = AddCube({0, 0, 5}, {1, 1, 1});
        // The parent stays at the origin, so the cube remains in the screen centre after it is
        // attached.
        cube.transform().SetParent(&parent.transform());
        EXPECT_FALSE(Near(Draw().At(kCx, kCy), kBackground));
        c.set(cube, parent, false);
        EXPECT_TRUE(Near(Draw().At(kCx, kCy), kBackground));
        EXPECT_EQ(renderer_->lastStats().instances, 0);
        c.set(cube, parent, true);
        EXPECT_FALSE(Near(Draw().At(kCx, kCy), kBackground));
        EXPECT_EQ(renderer_->lastStats().instances, 1);
        game_.Destroy(parent);
        // Lets the removal of the parent and its cube finish. A cube left over from one case would
        // spoil the next one's counts of 0 and 1.
        game_.Frame(kFrame);
    }
}

TEST_F(RenderMembership, ARemovedModelOrCopyLeavesTheOthersDrawn) {
    AddCamera();
    MeshRenderer& original = AddCube({-1.5f, 0, 6}, {1, 1, 1}, "Original");
    GameObject& copy = game_.Instantiate(original.gameObject(), Vec3{1.5f, 0, 6}, Quat::Identity());
    MeshRenderer& third = AddCube({0, 1.5f, 6}, {1, 1, 1}, "Third");
    Draw();
    EXPECT_EQ(renderer_->lastStats().instances, 3);
    // A model marked for removal is still drawn in its last frame, then gone.
    game_.Destroy(original.gameObject());
    // This removes the component alone and leaves its object in the scene, unlike the line before,
    // which removes a whole object. Of three models only the copy remains.
    game_.Destroy(third);
    Draw();
    EXPECT_EQ(renderer_->lastStats().instances, 1);
    RgbaImage image = Draw();
    EXPECT_EQ(renderer_->lastStats().instances, 1);
    // The left sample is where the original stood at x = -1.5, the right one where the copy stands
    // at x = 1.5. The copy must outlive the object it was made from.
    EXPECT_TRUE(Near(image.At(kCx - 40, kCy), kBackground));
    EXPECT_FALSE(Near(image.At(kCx + 40, kCy), kBackground));
    copy.SetActive(false);
    Draw();
    EXPECT_EQ(renderer_->lastStats().instances, 0);
}

TEST_F(RenderMembership, ARemovedCameraIsNoLongerUsed) {
    const Vec3 green{0.1f, 0.8f, 0.1f}, purple{0.6f, 0.1f, 0.7f};
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object removed" : "camera component removed");
        Camera& low = AddCamera("Low", 0, green);
        Camera& high = AddCamera("High", 1, purple);
        // Taken while the camera still exists, because in the second round the object outlives the
        // component and has to be removed separately.
        GameObject& highObject = high.gameObject();
        EXPECT_TRUE(Near(Draw().At(kCx, kCy), purple));
        if (wholeObject)
            game_.Destroy(highObject);
        else
            game_.Destroy(high);
        game_.Frame(kFrame);
        EXPECT_TRUE(Near(Draw().At(kCx, kCy), green));
        EXPECT_EQ(Camera::Active(game_), &low);
        game_.Destroy(low.gameObject());
        // In the first round this object is already gone, so its reference must not be used again.
        if (!wholeObject) game_.Destroy(highObject);
        game_.Frame(kFrame);
        // With both cameras removed there is no active one left, and the next round starts from an
        // empty scene.
        EXPECT_EQ(Camera::Active(game_), nullptr);
    }
}

TEST_F(RenderMembership, OfCamerasAtTheSameDepthTheOneCreatedFirstDraws) {
    const Vec3 green{0.1f, 0.8f, 0.1f}, purple{0.6f, 0.1f, 0.7f};
    Camera& first = AddCamera("First", 1, green);
    AddCamera("Second", 1, purple);
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), green));
    // Switched off and on again it joins last, yet it was still created first.
    first.gameObject().SetActive(false);
    // Only the second camera is on here, so it draws despite having been created later.
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), purple));
    first.gameObject().SetActive(true);
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), green));
}

TEST_F(RenderMembership, AModelWhoseNameChangesDrawsTheNewModel) {
    RegisterEngineTypes(Registry::Instance());
    // The types must be registered first, since the result of FindClass is dereferenced without a
    // check.
    const FieldInfo* field = Registry::Instance().FindClass("MeshRenderer")->FindField("model");
    ASSERT_NE(field, nullptr);
    AddCamera();
    MeshRenderer& model = AddCube({0, -1, 6}, {1, 1, 1});
    Draw();
    // The triangle count serves as the model's fingerprint: it shows which mesh was drawn without
    // comparing pixels.
    const int cube = renderer_->lastStats().triangles;

    model.model = "robot_0";
    Draw();
    const int robot = renderer_->lastStats().triangles;
    EXPECT_GT(robot, cube);

    // The way content and scripts set it.
    NullResolver none;
    std::string error;
    ASSERT_TRUE(field->set(model, Value(std::string("cube")), none, error)) << error;
    Draw();
    EXPECT_EQ(renderer_->lastStats().triangles, cube);
    // Goes back to plain assignment after the setter, so a change must be noticed whichever way
    // the previous one was made.
    model.model = "robot_0";
    Draw();
    EXPECT_EQ(renderer_->lastStats().triangles, robot);
}

TEST_F(RenderMembership, ParticlesAreDrawnOnlyWhileTheirSystemIsOn) {
    AddCamera();
    GameObject& smoke = game_.CreateObject("Smoke");
    smoke.transform().localPosition = {0, 0, 6};
    auto& system = smoke.AddComponent<ParticleSystem>();
    system.loop = true;
    system.rate = 60;
    Draw();
    EXPECT_GT(renderer_->lastStats().particles, 0);
    system.SetEnabled(false);
    Draw();
    EXPECT_EQ(renderer_->lastStats().particles, 0);
    system.SetEnabled(true);
    Draw();
    EXPECT_GT(renderer_->lastStats().particles, 0);
}

TEST_F(RenderMembership, TheSceneUnderAnOpaqueImageShowsAgainOnceTheImageGoes) {
    AddCamera();
    AddCube({0, 0, 3}, {1, 0.1f, 0.1f});
    GameObject& canvas = AddCanvas();
    GameObject& element = AddElement(canvas, "Panel", {80, 80, 0});
    Image& image = element.AddComponent<Image>();
    image.color = {0.1f, 0.1f, 1};

    EXPECT_TRUE(Near(Draw().At(kCx, kCy), image.color));
    // See-through, the cube shows through it; gone, the cube shows as it is.
    image.alpha = 0.5f;
    // At half alpha the image adds only about 13 of red (0.1 * 0.5 * 255), so a red above 60 has
    // to come from the cube, while the blue has to come from the image.
    const RgbaPixel blended = Draw().At(kCx, kCy);
    EXPECT_GT(blended.r, 60);
    EXPECT_GT(blended.b, 60);
    element.SetActive(false);
    const RgbaPixel cube = Draw().At(kCx, kCy);
    EXPECT_GT(cube.r, 100);
    EXPECT_LT(cube.b, 60);
}

}  // namespace
}  // namespace ms::render_test
