/*
 * Hands the address it is given to OpenPromoLink, so that function's check on link kinds applies
 * here too.
 */
#include "game/promo/GotoUrl.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "game/promo/promo_net.hpp"

namespace ms {

void GotoUrl::GoTuUrl(std::string url) { OpenPromoLink(game(), url); }

void RegisterGotoUrl(Registry& registry) {
    registry.Class<GotoUrl>("GotoUrl")
        .Op("GoTuUrl", &GotoUrl::GoTuUrl);
}

}  // namespace ms
