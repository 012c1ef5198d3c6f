#pragma once
// The variant feed client: the same feed into a record of its own, its three
// kinds of pictures fetched one kind after another (back pictures, icons,
// full-screen pictures), each kept whole with the pivot at its lower-left corner.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/json_document.hpp"
#include "game/promo/CallForData.hpp"

namespace ms {

struct CrossPromoDataCallShared {
    bool Fetched = false;
    bool InterstitialAdsCP = false;
    parseJSON record;
};

class CrossPromoDataCall : public Behaviour {
public:
    Ref<GameObject> CPShort;
    Ref<GameObject> JSONHandler;
    Ref<GameObject> CrossPromotionScroller;
    JsonDocument jsonvale;
    std::string CurrentAppPackageName;

    void Start() override;
    void Processjson(const std::string& jsonString);
    void ProcessDataForSlider();
    void ProcessDataForIcon();
    void ProcessDataForIntersstitial();

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine FetchData();
    Routine ConvertPromoImagesToSprite();
    Routine ConvertIconImagesToSprite();
    Routine ConvertInterstitialToSprite();

private:
    // Appends `key` of every promoted entry to `out`; false (logged) at the first fault.
    bool EachPromoted(const char* key, std::vector<std::string>& out);
};

}  // namespace ms
