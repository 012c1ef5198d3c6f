/*
 * Runs queued callbacks once their due time on the unscaled clock has passed. After stores a
 * callback with its due time, Update takes the due ones out and calls them, and Of returns an
 * existing clock or creates one on an object kept across scene loads.
 */
#include "kit/ads/ad_clock.hpp"

#include <utility>

#include "engine/core/game.hpp"

namespace ms {

void AdClock::After(double realSeconds, std::function<void()> call) {
    pending_.push_back({time().unscaledTime + realSeconds, std::move(call)});
}

void AdClock::Update() {
    const double now = time().unscaledTime;
    // Calls may queue further calls; those wait for a later frame.
    std::vector<Pending> due;
    // Due entries are moved out before any is called, because a callback that uses After grows
    // pending_ and could invalidate this iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) p.call();
}

AdClock& AdClock::Of(Game& game) {
    for (const auto& o : game.objects())
        if (o && !o->IsRemoved())
            if (auto* clock = o->GetComponent<AdClock>()) return *clock;
    GameObject& holder = game.CreateObject("AdNetworks");
    game.DontDestroyOnLoad(holder);
    return holder.AddComponent<AdClock>();
}

}  // namespace ms
