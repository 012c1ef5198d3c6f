/*
 * Fills a scroll view with copies of a template button and opens the matching link when one is
 * tapped. LoadScrollView names every copy after its index in the shared record, and
 * ClickOnScrollView turns the selected object's name back into that index, so the name is what
 * ties a button to its link. The record's lists must therefore keep their order while the buttons
 * exist.
 */
#include "game/promo/JsonScrollHandler.hpp"

#include <charconv>
#include <cstdint>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/promo/CallForData.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

void JsonScrollHandler::Start() { StartRoutine(LoadScrollView()); }

Routine JsonScrollHandler::LoadScrollView() {
    const CallForDataShared& shared = game().Shared<CallForDataShared>();
    if (!shared.Fetched && shared.record.link.empty()) co_return;  // no feed processed in this run
    const parseJSON& record = shared.record;
    for (std::size_t i = 0; i < record.BackImageLink.size(); ++i) {
        if (!Button_instantiate || !ScrollViewContent) co_return;
        GameObject& copy = game().Instantiate(*Button_instantiate, &ScrollViewContent->transform());
        copy.SetName(std::to_string(i));
        const Ref<GameObject> added(&copy);
        // Only paces the list: one button per completed request.
        const HttpRequest request = RequestDocument(game(), record.BackImageLink[i]);
        co_await UntilDone(request);
        // The routine was suspended, so the copy may be gone by now; the Ref can tell, where the
        // plain reference could not. The request's own result is not looked at.
        if (i >= record.BackImages.size() || !added) co_return;
        if (auto* image = added->GetComponentInChildren<Image>(true)) image->sprite = record.BackImages[i].sprite;
        if (auto* button = added->GetComponentInChildren<Button>(true))
            button->onClick.push_back({Ref<GameObject>(&gameObject()), "JsonScrollHandler", "ClickOnScrollView", {}});
    }
}

void JsonScrollHandler::ClickOnScrollView() {
    const Ref<GameObject>& selected = game().Shared<UiSelection>().current;
    if (!selected) return;
    const std::string& name = selected->name;
    std::int16_t position = 0;
    // The whole name must be a number that fits 16 bits: "12" gives 12, while "12a" stops early
    // and "40000" is out of range, and both are ignored.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), position);
    if (ec != std::errc() || end != name.data() + name.size() || position < 0) return;
    const parseJSON& record = game().Shared<CallForDataShared>().record;
    if (static_cast<std::size_t>(position) >= record.link.size()) return;
    OpenPromoLink(game(), record.link[static_cast<std::size_t>(position)]);
}

void JsonScrollHandler::Hide_CP() {
    if (CP_Panel) CP_Panel->SetActive(false);
}

void RegisterJsonScrollHandler(Registry& registry) {
    registry.Class<JsonScrollHandler>("JsonScrollHandler")
        .Field("ScrollViewContent", &JsonScrollHandler::ScrollViewContent)
        .Field("Button_instantiate", &JsonScrollHandler::Button_instantiate)
        .Field("CP_Panel", &JsonScrollHandler::CP_Panel)
        .Op("ClickOnScrollView", &JsonScrollHandler::ClickOnScrollView)
        .Op("Hide_CP", &JsonScrollHandler::Hide_CP)
        .Op("LoadScrollView", &JsonScrollHandler::LoadScrollView);
}

}  // namespace ms
