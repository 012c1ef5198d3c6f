/*
 * Types the current level's briefing into a text element and then lets the player go on. Start
 * reads the level from the store and launches two independent routines. TypeText appends the
 * characters, then shows the recommendation if it applies and the continue button; mapdelay hides
 * the mini-map after a fixed wait, whether or not the typing has ended.
 */
#include "game/story/MissonStatements.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/text.hpp"
#include "game/story/typed_text.hpp"

namespace ms {

bool MissonStatements::ShowsRecommendation(int robot, int level) {
    // The first level from which each robot is advised against; robot 3 and later never are.
    constexpr int kFromLevel[] = {5, 16, 25};
    // The range test on robot comes first because it guards the array index. Robot 1 gets the
    // recommendation on levels 16 to 40, so levels 15 and 41 both give false.
    return robot >= 0 && robot < 3 && level >= kFromLevel[robot] && level <= 40;
}

void MissonStatements::Start() {
    currentLevel = store().GetInt("CurrentLevel", 1);
    if (!textcomp) textcomp = gameObject().GetComponentInChildren<Text>();
    StartRoutine(TypeText());
    StartRoutine(mapdelay());
}

Routine MissonStatements::TypeText() {
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level without an entry
    // ends the routine before the index is used.
    if (currentLevel < 1 || currentLevel > static_cast<int>(missionStatements.size())) co_return;
    const std::string statement = missionStatements[currentLevel - 1];
    const std::size_t characters = Utf8Length(statement);
    for (std::size_t i = 0; i < characters; ++i) {
        // Characters are appended, so text already in the element stays in front of the briefing.
        if (textcomp) textcomp->text += NthCharacter(statement, i);
        if (tik) tik->Play();
        co_await Wait(letterPause);
    }
    if (ShowsRecommendation(store().GetInt("CurrentItemInPlay", 0), store().GetInt("CurrentLevel", 0)))
        SetActive(REC, true);
    btn();
}

Routine MissonStatements::mapdelay() {
    co_await Wait(kHideMapAfter);
    SetActive(minmapCircle, false);
}

void MissonStatements::btn() { SetActive(continueBtn, true); }

void RegisterMissonStatements(Registry& registry) {
    registry.Class<MissonStatements>("MissonStatements")
        .Field("currentLevel", &MissonStatements::currentLevel)
        .Field("missionStatements", &MissonStatements::missionStatements)
        .Field("letterPause", &MissonStatements::letterPause)
        .Field("textcomp", &MissonStatements::textcomp)
        .Field("recommendText", &MissonStatements::recommendText)
        .Field("continueBtn", &MissonStatements::continueBtn)
        .Field("REC", &MissonStatements::REC)
        .Field("tik", &MissonStatements::tik)
        .Field("minmapCircle", &MissonStatements::minmapCircle)
        .Op("btn", &MissonStatements::btn)
        .Op("TypeText", &MissonStatements::TypeText)
        .Op("mapdelay", &MissonStatements::mapdelay);
}

}  // namespace ms
