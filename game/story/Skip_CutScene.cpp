/*
 * Looks the current level up in a fixed list at start and, if it is there, has the linked handler
 * skip its cutscene.
 */
#include "game/story/Skip_CutScene.hpp"

#include <algorithm>
#include <iterator>

#include "engine/content/registry.hpp"
#include "engine/store/store.hpp"
#include "game/state/GameHandler.hpp"

namespace ms {

bool Skip_CutScene::Skips(int level) {
    constexpr int kSkipped[] = {5, 6, 8, 9, 10, 12, 15, 16, 19, 25, 26, 28, 29, 30, 32, 35, 36, 39};
    // The search is linear, so the list need not stay sorted.
    return std::find(std::begin(kSkipped), std::end(kSkipped), level) != std::end(kSkipped);
}

void Skip_CutScene::Start() {
    // Without a stored level the default 0 is used, which is not in the list, so nothing is
    // skipped.
    if (Cut_Skip && Skips(store().GetInt("CurrentLevel", 0))) Cut_Skip->SkipCutScene();
}

void RegisterSkip_CutScene(Registry& registry) {
    registry.Class<Skip_CutScene>("Skip_CutScene").Field("Cut_Skip", &Skip_CutScene::Cut_Skip);
}

}  // namespace ms
