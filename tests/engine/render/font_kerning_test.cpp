// Kerning kept from earlier lookups matches the font's own, pair by pair and
// size by size, whatever order the pairs were asked in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/offscreen.hpp"
#include "engine/render/font_atlas.hpp"

namespace ms {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontKerning : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenContext::Create(16, 16, error);
        if (!context_) GTEST_SKIP() << "no surfaceless EGL here: " << error;
    }

    std::unique_ptr<FontAtlas> Fresh() {
        std::string error;
        auto atlas = std::make_unique<FontAtlas>(kFont, error, FontAtlas::FallbacksIn(MECHSHIFT_SOURCE_DIR "/content/fonts"));
        EXPECT_TRUE(atlas->ok()) << error;
        return atlas;
    }

    std::unique_ptr<OffscreenContext> context_;
};

TEST_F(FontKerning, KeptPairsMatchTheFontsOwnForEverySizeAndOrder) {
    // Kerned pairs both ways round, unkerned ones, and characters only a fallback font draws.
    const std::vector<std::pair<char32_t, char32_t>> pairs = {
        {U'A', U'V'}, {U'V', U'A'}, {U'T', U'o'}, {U'o', U'T'}, {U'L', U'T'}, {U'T', U'L'},
        {U'A', U'A'}, {U'x', U'y'}, {U'A', U'\u0E01'}, {U'\u0E01', U'A'}, {U'\u4E2D', U'\u6587'}};
    const std::vector<int> sizes = {12, 20, 33};

    std::vector<float> expected;  // each from an atlas that has looked nothing up before
    bool anyKerned = false;
    for (int size : sizes)
        for (const auto& [left, right] : pairs) {
            expected.push_back(Fresh()->Kerning(left, right, size));
            anyKerned = anyKerned || expected.back() != 0;
        }
    ASSERT_TRUE(anyKerned) << "the font kerns none of these pairs: the check would show nothing";

    // One atlas, asked twice over in the other order: sizes inside pairs, the pairs backwards.
    std::unique_ptr<FontAtlas> kept = Fresh();
    for (int round = 0; round < 2; ++round)
        for (std::size_t p = pairs.size(); p-- > 0;)
            for (std::size_t s = 0; s < sizes.size(); ++s)
                EXPECT_EQ(kept->Kerning(pairs[p].first, pairs[p].second, sizes[s]), expected[s * pairs.size() + p])
                    << "pair " << p << " at " << sizes[s] << " px, round " << round;
}

}  // namespace
}  // namespace ms
