// The Effects_Check scene drawn offscreen at the browser test's canvas size:
// the same picture the browser build must give (tests/web/effects.test.mjs
// compares its canvas with this reference).
#include <gtest/gtest.h>

#include "engine/platform/offscreen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/testing/harness.hpp"
#include "reference_picture.hpp"

namespace ms {
namespace {

constexpr int kCanvasWidth = 360, kCanvasHeight = 640;

TEST(EffectsScenePicture, TheCheckSceneDrawsItsReferencePicture) {
    std::string error;
    auto context = OffscreenContext::Create(kCanvasWidth, kCanvasHeight, error);
    if (!context) GTEST_SKIP() << "no surfaceless EGL here: " << error;
    auto renderer = Renderer::Create({MECHSHIFT_SOURCE_DIR "/content"}, error);
    ASSERT_TRUE(renderer) << error;
    TestGame t;
    t.game().log().SetEcho(false);
    t.Scene("Effects_Check");
    t.game().SetRenderer([&](Game& g) { renderer->Render(g, kCanvasWidth, kCanvasHeight); });
    for (int i = 0; i < 10; ++i) t.game().Frame(1.0 / 60, true);
    EXPECT_TRUE(reference_test::MatchesReference(context->Read(), "effects_check"));
    EXPECT_FALSE(t.Logged("did not build"));
}

}  // namespace
}  // namespace ms
