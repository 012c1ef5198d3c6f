// The 3D pass: models through the active camera, lit, hidden when their
// object or renderer is off, and the camera with the highest depth wins.
#include <gtest/gtest.h>

#include "engine/fx/particle_system.hpp"
#include "render_fixture.hpp"

namespace ms::render_test {
namespace {

// Draws small scenes and judges them by single pixels and by the renderer's counts. The tests
// build their objects through the fixture's helpers, call Draw, then read lastStats, which
// describes the latest frame only. The camera stands at the origin looking along +Z, so an object
// at x = y = 0 lands in the screen centre, where most samples are taken. Exact colours are
// compared only where no lighting takes part; lit surfaces get loose bounds.
constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

using SceneRender = RenderTest;

TEST_F(SceneRender, ALitCubeInFrontOfTheCameraCoversTheScreenCentre) {
    AddCamera();
    GameObject& sun = game_.CreateObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().localRotation = Quat::Euler(30, 20, 0);  // shines forward and down, onto the cube's front
    AddCube({0, 0, 5}, {1, 0.2f, 0.2f});

    RgbaImage image = Draw();
    RgbaPixel centre = image.At(kCx, kCy);
    EXPECT_FALSE(Near(centre, kBackground)) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
    EXPECT_GT(centre.r, 100);  // lit, not the ambient alone
    // The tint's red is five times its green (1 to 0.2), so asking for more than double leaves
    // room for the light.
    EXPECT_GT(centre.r, centre.g * 2);  // the renderer's red tint
    EXPECT_TRUE(Near(image.At(2, 2), kBackground));
    EXPECT_EQ(renderer_->lastStats().instances, 1);
}

TEST_F(SceneRender, AHiddenModelIsNotDrawn) {
    struct Case {
        const char* what;
        bool objectActive, parentActive, rendererEnabled;
    };
    for (const Case& c : {Case{"object inactive", false, true, true}, Case{"parent inactive", true, false, true},
                          Case{"renderer disabled", true, true, false}}) {
        SCOPED_TRACE(c.what);
        Game& game = game_;
        // Destroy only marks objects, so the list can be walked meanwhile; the Frame call below
        // removes them, the previous round's camera included.
        for (const auto& o : game.objects()) game.Destroy(*o);
        game.Frame(kFrame);
        AddCamera();
        GameObject& parent = game.CreateObject("Parent");
        MeshRenderer& cube = AddCube({0, 0, 5}, {1, 1, 1});
        cube.transform().SetParent(&parent.transform());
        // Each case turns off exactly one of the three switches, so a failure points at the one
        // that was ignored.
        cube.gameObject().SetActive(c.objectActive);
        parent.SetActive(c.parentActive);
        cube.SetEnabled(c.rendererEnabled);
        EXPECT_TRUE(Near(Draw().At(kCx, kCy), kBackground));
        EXPECT_EQ(renderer_->lastStats().instances, 0);
    }
}

TEST_F(SceneRender, TheCameraWithTheHighestDepthDrawsTheFrame) {
    const Vec3 green{0.1f, 0.8f, 0.1f}, purple{0.6f, 0.1f, 0.7f};
    Camera& first = AddCamera("First", 0, green);
    Camera& second = AddCamera("Second", 1, purple);
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), purple));
    // Depth is compared anew for the next frame: 2 now beats the second camera's 1, with nothing
    // else changed.
    first.depth = 2;
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), green));
    first.SetEnabled(false);
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), purple));
    second.gameObject().SetActive(false);
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), {0, 0, 0}));  // no camera: nothing but the overlay
}

TEST_F(SceneRender, ACameraDrawsOnlyInsideItsViewport) {
    Camera& camera = AddCamera();
    // Half the width starting at half the width covers columns 160 to 319 of 320. Column 316 is
    // inside and shows the background, column 4 is outside and stays black.
    camera.viewportOrigin = {0.5f, 0, 0};
    camera.viewportSize = {0.5f, 1, 0};
    RgbaImage image = Draw();
    EXPECT_TRUE(Near(image.At(kWidth - 4, kCy), kBackground));
    EXPECT_TRUE(Near(image.At(4, kCy), {0, 0, 0}));
}

TEST_F(SceneRender, ManyInstancesOfOneModelAndMaterialTakeOneDraw) {
    AddCamera();
    // Ten columns from x = -4.5 to 4.5 and five rows from y = -2 to 2; the integer division i / 10
    // picks the row.
    for (int i = 0; i < 50; ++i) AddCube({float(i % 10) - 4.5f, float(i / 10) - 2, 12}, {0.5f, 0.5f, 1});
    MeshRenderer& glowing = AddCube({0, 0, 8}, {1, 1, 0});
    glowing.material = "glow";
    Draw();
    EXPECT_EQ(renderer_->lastStats().instances, 51);
    // One draw for the 50 cubes sharing model and material, one for the cube whose material
    // differs.
    EXPECT_EQ(renderer_->lastStats().meshDraws, 2);
}

TEST_F(SceneRender, AModelWhollyBehindABuildingIsSkippedAndOneBesideItIsDrawn) {
    AddCamera();
    GameObject& building = game_.CreateObject("Building");
    building.transform().localPosition = {0, -6, 12};
    building.AddComponent<MeshRenderer>().model = "building_0";
    AddCube({0, 0, 40}, {1, 0, 0}, "Behind");
    MeshRenderer& beside = AddCube({30, 0, 40}, {1, 0, 0}, "Beside");
    Draw();
    // The building and the cube beside it are drawn; the cube behind is counted as hidden instead.
    EXPECT_EQ(renderer_->lastStats().instances, 2);
    EXPECT_EQ(renderer_->lastStats().hidden, 1);
    // With the building moved aside it shows again, and so does its red.
    building.transform().localPosition = {-30, -6, 40};
    beside.SetEnabled(false);
    const RgbaPixel centre = Draw().At(kCx, kCy);
    EXPECT_EQ(renderer_->lastStats().hidden, 0);
    // Still two, but a different pair: the building and the cube that was hidden, as the one
    // beside is now off.
    EXPECT_EQ(renderer_->lastStats().instances, 2);
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 60);
}

TEST_F(SceneRender, FarModelsAreDrawnWithFewerTriangles) {
    AddCamera();
    MeshRenderer& robot = AddCube({0, 0, 6}, {1, 1, 1}, "Robot");
    robot.model = "robot_0";
    Draw();
    const int near = renderer_->lastStats().triangles;
    robot.transform().localPosition = {0, 0, 60};
    Draw();
    const int far = renderer_->lastStats().triangles;
    robot.transform().localPosition = {0, 0, 400};
    Draw();
    const int farther = renderer_->lastStats().triangles;
    // Without this, a robot that was not drawn at all would pass the next check with zero
    // triangles.
    EXPECT_GT(far, 0);
    EXPECT_LT(far, near);
    EXPECT_LT(farther, far);
}

TEST_F(SceneRender, AnUnknownModelIsDrawnAsACubeAndLoggedOnce) {
    AddCamera();
    AddCube({0, 0, 5}, {1, 1, 1}).model = "no_such_model";
    EXPECT_FALSE(Near(Draw().At(kCx, kCy), kBackground));
    // A second frame with the same unknown name gives the message a chance to repeat.
    Draw();
    int lines = 0;
    for (const auto& line : game_.log().Lines()) lines += line.text.find("no_such_model") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(SceneRender, SkySettingsReplaceTheBackgroundWithAGradient) {
    Camera& camera = AddCamera();
    camera.fieldOfView = 90;
    auto& sky = game_.CreateObject("Sky").AddComponent<SkySettings>();
    sky.skyTop = {0, 0, 1};
    sky.skyHorizon = {1, 1, 1};
    RgbaImage image = Draw();
    // Both sky colours have full blue, so only red tells them apart: it is full at the horizon,
    // halfway down the screen, and falls towards the top.
    RgbaPixel top = image.At(kCx, 1), horizon = image.At(kCx, kCy + 1);
    EXPECT_GT(horizon.r, 240);
    EXPECT_LT(top.r, horizon.r - 60);
    EXPECT_GT(top.b, 240);
}

TEST_F(SceneRender, FogFollowsTheDistanceOfEachPixelNotOfTheCorners) {
    AddCamera();
    auto& sky = game_.CreateObject("Sky").AddComponent<SkySettings>();
    sky.fogColor = {1, 1, 1};
    sky.fogStart = 20;
    sky.fogEnd = 60;
    // A wall 5 units ahead whose corners lie well past the end of the fog.
    MeshRenderer& wall = AddCube({0, 0, 5}, {0, 0, 1});
    // Unlit, so the pixel is the wall's own colour mixed with fog alone and can be compared
    // closely.
    wall.material = "unlit";
    wall.transform().localScale = {300, 300, 1};
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), {0, 0, 1}));
    wall.transform().localPosition = {0, 0, 40};  // halfway into the fog
    // Taking the cube as one unit deep, its front is at 39.5 and the fog share is (39.5 - 20) / 40
    // = 0.49, or 124 of 255 against the expected 128. The default tolerance of 3 would be too
    // tight.
    EXPECT_TRUE(Near(Draw().At(kCx, kCy), {0.5f, 0.5f, 1}, 6));
}

TEST_F(SceneRender, LiveParticlesAreDrawnAsBillboards) {
    AddCamera();
    GameObject& sparks = game_.CreateObject("Sparks");
    sparks.transform().localPosition = {0, 0, 6};
    auto& system = sparks.AddComponent<ParticleSystem>();
    // Without speed the particles stay at the emitter, in the middle of the screen where the pixel
    // is read.
    system.speed = 0;
    system.size = 2;
    system.color = {1, 1, 0};
    system.Emit(5);
    RgbaImage image = Draw();
    // The system may add particles of its own during the frame, so five is a lower bound and the
    // drawn count is compared with the live one.
    EXPECT_GE(system.particles().size(), 5u);
    EXPECT_EQ(renderer_->lastStats().particles, int(system.particles().size()));
    RgbaPixel centre = image.At(kCx, kCy);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 120);
}

}  // namespace
}  // namespace ms::render_test
