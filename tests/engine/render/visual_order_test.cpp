// Drawing order for fonts without shaping: the Devanagari vowel sign I goes
// before its whole consonant cluster; other text keeps its order.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/visual_order.hpp"

namespace ms {
namespace {

TEST(VisualOrder, TheVowelSignIMovesBeforeItsConsonantCluster) {
    struct Case {
        std::u32string stored, drawn;
    };
    for (const Case& c : {
             Case{U"\u0939\u093F\u0928\u094D\u0926\u0940", U"\u093F\u0939\u0928\u094D\u0926\u0940"},  // hindi
             Case{U"\u0938\u094D\u091F\u093F\u0915", U"\u093F\u0938\u094D\u091F\u0915"},              // stik: a conjunct
             Case{U"\u0915\u093C\u093F", U"\u093F\u0915\u093C"},                                       // with a nukta
             Case{U"\u0930\u0947\u091F\u093F\u0902\u0917", U"\u0930\u0947\u093F\u091F\u0902\u0917"},  // only the cluster moves
             Case{U"\u093F\u0915", U"\u093F\u0915"},                                                   // nothing before it
             Case{U"a\u093F", U"a\u093F"},                                                             // no consonant before it
             Case{U"PLAY \u5F00\u59CB", U"PLAY \u5F00\u59CB"},
             Case{U"", U""},
         }) {
        EXPECT_EQ(VisualOrder(c.stored), c.drawn);
    }
}

}  // namespace
}  // namespace ms
