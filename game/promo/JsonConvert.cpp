/*
 * Walks through the promoted icons of the shared CallForData record in an endless routine that
 * Start launches. Each pass puts one sprite on the button and stores the matching link in
 * CurrenLink, which is what a click opens. The record is only read here, so passes do nothing
 * until it has been filled.
 */
#include "game/promo/JsonConvert.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/image.hpp"
#include "game/promo/CallForData.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

void JsonConvert::Start() { StartRoutine(LoadOthers()); }

Routine JsonConvert::LoadOthers() {
    while (true) {
        // The wait stands ahead of the checks so that the continue below still suspends instead of
        // spinning in one frame.
        co_await Wait(2);
        const parseJSON& record = game().Shared<CallForDataShared>().record;
        const auto at = static_cast<std::size_t>(count);
        if (count < 0 || at >= record.icon.size() || at >= record.IconImages.size()) continue;
        if (GameObject* button = game().FindWithTag("CPButton"))
            if (auto* image = button->GetComponent<Image>()) image->sprite = record.IconImages[at].sprite;
        CurrenLink = at < record.link.size() ? record.link[at] : std::string();
        // Wraps after the last icon: with three icons, count goes 0, 1, 2, 0.
        count = at + 1 >= record.icon.size() ? 0 : count + 1;
    }
}

void JsonConvert::CrossPromotionClick() {
    if (!CurrenLink.empty()) OpenPromoLink(game(), CurrenLink);
}

void JsonConvert::NAVIG(std::string name) { game().LoadScene(name); }

void RegisterJsonConvert(Registry& registry) {
    registry.Class<JsonConvert>("JsonConvert")
        .Field("count", &JsonConvert::count)
        .Field("TurnOnStart", &JsonConvert::TurnOnStart)
        .Field("CurrenLink", &JsonConvert::CurrenLink)
        .Op("CrossPromotionClick", &JsonConvert::CrossPromotionClick)
        .Op("NAVIG", &JsonConvert::NAVIG)
        .Op("LoadOthers", &JsonConvert::LoadOthers);
}

}  // namespace ms
