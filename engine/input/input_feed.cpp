/*
 * Compares this frame's names with those written before, so that Input gets a release or a 0 once
 * when a source goes away.
 */
#include "engine/input/input_feed.hpp"

#include <cmath>
#include <vector>

#include "engine/input/input.hpp"

namespace ms {

void AxisFeed::Offer(const std::string& axis, float value) {
    // An idle source makes no offer, so it does not claim an axis a script has set.
    if (value == 0) return;
    auto [it, added] = offers_.emplace(axis, value);
    // Offers of 0.3 and then -0.8 leave -0.8.
    if (!added && std::abs(value) > std::abs(it->second)) it->second = value;
}

void AxisFeed::Commit(Input& input) {
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (offers_.count(*it)) {
            ++it;
            continue;
        }
        input.SetAxis(*it, 0);
        it = owned_.erase(it);
    }
    for (const auto& [axis, value] : offers_) {
        input.SetAxis(axis, value);
        owned_.insert(axis);
    }
    offers_.clear();
}

void ButtonFeed::Commit(Input& input, const std::set<std::string>& held) {
    for (const std::string& name : written_)
        if (!held.count(name)) input.SetButton(name, false);
    for (const std::string& name : held)
        if (!written_.count(name)) input.SetButton(name, true);
    written_ = held;
}

}  // namespace ms
