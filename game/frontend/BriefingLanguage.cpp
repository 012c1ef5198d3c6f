/*
 * Overwrites the briefing statements in place, all or none: each guard returns before the first
 * string is copied.
 */
#include "game/frontend/BriefingLanguage.hpp"

#include "engine/content/registry.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/TranslationAlgorithm.hpp"
#include "game/story/MissonStatements.hpp"

namespace ms {

void BriefingLanguage::Awake() {
    // A negative firstString must stop here, since the cast to size_t would turn it into a huge
    // offset.
    if (!statements || !translation || firstString < 0) return;
    const std::vector<std::string>* list = translation->Language(store().GetInt("localvalue", 0));
    std::vector<std::string>& briefings = statements->missionStatements;
    const std::size_t first = static_cast<std::size_t>(firstString);
    // With firstString 10 and 40 briefings the list needs at least 50 strings.
    if (!list || list->size() < first + briefings.size()) return;
    for (std::size_t i = 0; i < briefings.size(); ++i) briefings[i] = (*list)[first + i];
}

void RegisterBriefingLanguage(Registry& registry) {
    registry.Class<BriefingLanguage>("BriefingLanguage")
        .Field("statements", &BriefingLanguage::statements)
        .Field("translation", &BriefingLanguage::translation)
        .Field("firstString", &BriefingLanguage::firstString);
}

}  // namespace ms
