/*
 * Sets CPon_ active or inactive from the shared Fetched flag, read once in Start; a later fetch
 * changes nothing here.
 */
#include "game/promo/CPon.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/promo/CallForData.hpp"

namespace ms {

void CPon::Start() {
    if (CPon_) CPon_->SetActive(game().Shared<CallForDataShared>().Fetched);
}

void RegisterCPon(Registry& registry) {
    registry.Class<CPon>("CPon")
        .Field("CPon_", &CPon::CPon_);
}

}  // namespace ms
