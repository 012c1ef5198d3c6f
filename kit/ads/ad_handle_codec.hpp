#pragma once
// Ad handles as registered fields: read as the ad's state ("loading",
// "loaded", "failed", "shown", "destroyed"), or none when there is no handle;
// only none can be written, which lets go of the handle.
#include <memory>
#include <string>

#include "engine/content/field_codec.hpp"
#include "kit/ads/ad_network_a.hpp"

namespace ms {

namespace detail {
inline const char* AdState(const AdNetworkA::Banner& b) {
    return b.destroyed ? "destroyed" : b.box ? "loaded" : "loading";
}
inline const char* AdState(const AdNetworkA::FullScreenAd& ad) {
    switch (ad.state) {
        case AdNetworkA::FullScreenAd::State::Loading: return "loading";
        case AdNetworkA::FullScreenAd::State::Loaded: return "loaded";
        case AdNetworkA::FullScreenAd::State::Failed: return "failed";
        case AdNetworkA::FullScreenAd::State::Shown: return "shown";
    }
    return "loading";
}
}  // namespace detail

template <class H>
struct FieldCodec<std::shared_ptr<H>,
                  std::enable_if_t<std::is_same_v<H, AdNetworkA::Banner> || std::is_same_v<H, AdNetworkA::FullScreenAd>>> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "ad handle"; }
    static Value Get(const std::shared_ptr<H>& v) { return v ? Value(std::string(detail::AdState(*v))) : Value(); }
    static bool Set(std::shared_ptr<H>& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsNull() && !(v.IsString() && (v.AsString().empty() || v.AsString() == "none"))) {
            err = "an ad handle can only be set to none";
            return false;
        }
        m.reset();
        return true;
    }
};

}  // namespace ms
