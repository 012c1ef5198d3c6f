/*
 * Draws the level map from the store, where "Level1" holds 1 once level 1 is completed and
 * "Stars1" its star count. Start counts the buttons, lets LevelChecker open the locks and then
 * shows the stars. MadClick stores the chosen level and loads SceneToNavigate, and LevelCompleted
 * marks whichever level is stored as current. Levels count from 1, list positions from 0.
 */
#include "game/levelmap/LevelManager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {
namespace {

std::string LevelKey(int n) { return "Level" + std::to_string(n); }

void ShowAt(const std::vector<Ref<GameObject>>& list, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) Show(list[static_cast<std::size_t>(index)], true);
}

}  // namespace

void LevelManager::Start() {
    // The count comes from the buttons and replaces the registered value; LevelChecker loops over
    // it, so this goes first.
    TotalNumberOfLevels = static_cast<int>(MadIcons.size());
    LevelChecker();
    for (int n = 1; n <= TotalNumberOfLevels; ++n) {
        const int stars = store().GetInt("Stars" + std::to_string(n), 0);
        if (stars < 1 || stars > 3) continue;
        // Two stars show Star1 and Star2; ShowAt skips a list too short for the level.
        ShowAt(Star1, n - 1);
        if (stars >= 2) ShowAt(Star2, n - 1);
        if (stars == 3) ShowAt(Star3, n - 1);
    }
}

// The lock is the button's second child. Callers read nullptr as no lock, which makes MadClick
// treat such a level as open.
GameObject* LevelManager::Lock(int level) const {
    if (level < 1 || level > static_cast<int>(MadIcons.size())) return nullptr;
    const Ref<GameObject>& button = MadIcons[static_cast<std::size_t>(level - 1)];
    if (!button || button->transform().childCount() < 2) return nullptr;
    return &button->transform().GetChild(1)->gameObject();
}

// With levels 1 to 3 completed, NextLevel leaves the loop as 3, MadIcons[3] is the button of level
// 4, its lock goes and NextLevel ends as 4. The highest completed level counts, so with only 1 and
// 3 done the lock of level 2 is not touched.
void LevelManager::LevelChecker() {
    for (int n = 1; n <= TotalNumberOfLevels; ++n) {
        if (store().GetInt(LevelKey(n), 0) != 1) continue;
        if (GameObject* lock = Lock(n)) lock->SetActive(false);
        NextLevel = n;
    }
    if (NextLevel < TotalNumberOfLevels) {
        const Ref<GameObject>& next = MadIcons[static_cast<std::size_t>(NextLevel)];
        if (next) {
            if (auto* animator = next->GetComponent<Animator>()) animator->SetEnabled(true);
            if (auto* image = next->GetComponent<Image>(); image && blink) {
                image->sprite = blink->sprite;
                image->color = blink->color;
                image->alpha = blink->alpha;
            }
        }
        if (GameObject* lock = Lock(NextLevel + 1)) lock->SetActive(false);
        ++NextLevel;
    }
}

void LevelManager::MadClick(int i) {
    if (i < 1 || i > TotalNumberOfLevels) return;
    GameObject* lock = Lock(i);
    if (lock && lock->activeSelf()) return;
    store().SetInt("CurrentLevel", i);
    game().LoadScene(SceneToNavigate);
}

// Without a stored level this writes "Level0", which the map's loops from 1 never read.
void LevelManager::LevelCompleted(Store& store) {
    store.SetInt(LevelKey(store.GetInt("CurrentLevel", 0)), 1);
}

void LevelManager::LevelCompleted() { LevelCompleted(store()); }

void LevelManager::Reset() {
    ShowInterstitial(game());
    for (int n = 1; n <= TotalNumberOfLevels; ++n) store().SetInt(LevelKey(n), 0);
    game().LoadScene("LevelManager");
}

void LevelManager::Back() {
    ShowInterstitial(game());
    game().LoadScene("InappLoading");
}

void LevelManager::recommendations() { Show(RPanel, true); }

// The cast on LevelCompleted picks the overload without arguments, as the bare name would be
// ambiguous.
void RegisterLevelManager(Registry& registry) {
    registry.Class<LevelManager>("LevelManager")
        .Field("TotalNumberOfLevels", &LevelManager::TotalNumberOfLevels)
        .Field("SceneToNavigate", &LevelManager::SceneToNavigate)
        .Field("MadIcons", &LevelManager::MadIcons)
        .Field("NextLevel", &LevelManager::NextLevel)
        .Field("Star1", &LevelManager::Star1)
        .Field("Star2", &LevelManager::Star2)
        .Field("Star3", &LevelManager::Star3)
        .Field("RPanel", &LevelManager::RPanel)
        .Field("blink", &LevelManager::blink)
        .Op("MadClick", &LevelManager::MadClick)
        .Op("Reset", &LevelManager::Reset)
        .Op("Back", &LevelManager::Back)
        .Op("recommendations", &LevelManager::recommendations)
        .Op("LevelChecker", &LevelManager::LevelChecker)
        .Op("LevelCompleted", static_cast<void (LevelManager::*)()>(&LevelManager::LevelCompleted));
}

}  // namespace ms
