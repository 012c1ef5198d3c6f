/*
 * Runs the shop screen: it steps through the robots, sells them for coins and hands the chosen one
 * to the mission through the store. currentItem is the robot on view and BuyItem the last one
 * bought on this visit; ownership lives in the store, so it outlasts the screen. Step swaps the
 * visible entry and ShowOffer then sets the buttons and price to match, while Buy updates the same
 * widgets itself. LateUpdate refreshes the coin total and the arrows each frame, so the other
 * methods need not.
 */
#include "game/shop/inapppurchase.hpp"

#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/store/store.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/frontend/Handling.hpp"
#include "game/shop/InappParticel.hpp"
#include "game/state/GameData.hpp"

namespace ms {
namespace {

constexpr int kLastRobot = 3;  // the shop holds four robots
constexpr const char* kEquipped = "EQUIPPED";

// Out of range indices are ignored, so the parallel lists may be shorter than `items`.
void ShowIn(const std::vector<Ref<GameObject>>& list, int index, bool shown) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) Show(list[static_cast<std::size_t>(index)], shown);
}

}  // namespace

// The index must be valid for `items`, as it is not checked here. Ownership follows the object's
// name, so renaming an item in the scene makes earlier purchases of it unreachable.
std::string inapppurchase::OwnershipKey(int index) const {
    const Ref<GameObject>& item = items[static_cast<std::size_t>(index)];
    return "item" + (item ? item->name : std::string());
}

int inapppurchase::Price(int index) const {
    // An entry without a price costs 0.
    return index >= 0 && static_cast<std::size_t>(index) < Prices.size() ? Prices[static_cast<std::size_t>(index)] : 0;
}

bool inapppurchase::Owned(int index) { return store().GetInt(OwnershipKey(index), 0) == 1; }

void inapppurchase::ShowEntry(int index, bool shown) {
    for (auto* list : {&items, &model, &CARS, &Drone_Ball, &Lions}) ShowIn(*list, index, shown);
}

void inapppurchase::Start() {
    currentItem = 0;
    BuyItem = 0;
    if (price) price->text = kEquipped;
    if (items.empty()) return;
    // Shows entry 0 but hides no other, so the scene has to start with the rest hidden.
    ShowEntry(0, true);
    // The first robot is free: it is marked as owned on each visit, which also gives Play a valid
    // fallback while BuyItem is 0.
    store().SetInt(OwnershipKey(0), 1);
    if (!Animations.empty() && items[0])
        if (auto* animator = items[0]->GetComponent<Animator>()) animator->Play(Animations[0]);
}

void inapppurchase::LateUpdate() {
    ShowNumber(TotalCoins, store().GetInt(std::string(kCoinsKey), 0));
    Show(left_B, currentItem != 0);
    Show(right_B, currentItem != kLastRobot);
    // The hand picture chosen in the mission, noted once per change.
    if (const int hand = store().GetInt("HandImage", 0); hand != loggedHand_) {
        loggedHand_ = hand;
        log().Info("HandImage " + std::to_string(hand));
    }
}

void inapppurchase::ShowOffer() {
    const bool owned = Owned(currentItem);
    Show(PlayButton, owned);
    Show(BuyButton, !owned);
    if (price) price->text = owned ? std::string(kEquipped) : std::to_string(Price(currentItem));
}

void inapppurchase::Step(int by) {
    // The effects replay even when the step is refused at either end of the list.
    InappParticelReplayAll(game());
    const int next = currentItem + by;
    if (next < 0 || next >= static_cast<int>(items.size())) return;
    ShowEntry(currentItem, false);
    currentItem = next;
    ShowEntry(currentItem, true);
    ShowOffer();
}

void inapppurchase::NextItem() { Step(1); }
void inapppurchase::PreviousItem() { Step(-1); }

void inapppurchase::Buy() {
    if (items.empty()) return;
    const int balance = store().GetInt(PlayerPreference, 0);
    const int cost = Price(currentItem);
    // A balance equal to the cost is enough: 500 coins buy a 500 coin robot and leave 0. One coin
    // less opens Buy_canvas and changes nothing in the store.
    if (balance < cost) {
        Show(Buy_canvas, true);
        return;
    }
    store().SetInt(OwnershipKey(currentItem), 1);
    store().SetInt(PlayerPreference, Saturate(std::int64_t{balance} - cost));
    Show(BuyButton, false);
    Show(PlayButton, true);
    BuyItem = currentItem;
    if (price) price->text = kEquipped;
}

void inapppurchase::Play() {
    ShowInterstitial(game());
    // An owned robot on view is the one played; otherwise it is the last one bought on this visit,
    // or robot 0. After buying robot 1 and browsing on to an unowned robot 3, the value stored is
    // 1. The empty check comes first because Owned indexes `items`.
    store().SetInt("CurrentItemInPlay", !items.empty() && Owned(currentItem) ? currentItem : BuyItem);
    game().LoadScene("LevelManagerLoading");
}

void inapppurchase::WatchVideo() {
    ShowRewardedVideo(game());
    Show(Buy_canvas, false);
}

void inapppurchase::HideBuy() {
    ShowInterstitial(game());
    Show(Buy_canvas, false);
}

void inapppurchase::back() {
    ShowInterstitial(game());
    StopTopBanners(game());
    game().LoadScene("MainMenuLoading");
}

void inapppurchase::shopopen() { Show(ShopPannel, true); }
void inapppurchase::shopclose() { Show(ShopPannel, false); }

void Registerinapppurchase(Registry& registry) {
    registry.Class<inapppurchase>("inapppurchase")
        .Field("items", &inapppurchase::items)
        .Field("model", &inapppurchase::model)
        .Field("CARS", &inapppurchase::CARS)
        .Field("Drone_Ball", &inapppurchase::Drone_Ball)
        .Field("Lions", &inapppurchase::Lions)
        .Field("Animations", &inapppurchase::Animations)
        .Field("Prices", &inapppurchase::Prices)
        .Field("price", &inapppurchase::price)
        .Field("TotalCoins", &inapppurchase::TotalCoins)
        .Field("BuyButton", &inapppurchase::BuyButton)
        .Field("PlayButton", &inapppurchase::PlayButton)
        .Field("PlayerPreference", &inapppurchase::PlayerPreference)
        .Field("Buy_canvas", &inapppurchase::Buy_canvas)
        .Field("left_B", &inapppurchase::left_B)
        .Field("right_B", &inapppurchase::right_B)
        .Field("ShopPannel", &inapppurchase::ShopPannel)
        .Field("currentItem", &inapppurchase::currentItem)
        .Field("BuyItem", &inapppurchase::BuyItem)
        .Op("NextItem", &inapppurchase::NextItem)
        .Op("PreviousItem", &inapppurchase::PreviousItem)
        .Op("Buy", &inapppurchase::Buy)
        .Op("Play", &inapppurchase::Play)
        .Op("WatchVideo", &inapppurchase::WatchVideo)
        .Op("HideBuy", &inapppurchase::HideBuy)
        .Op("back", &inapppurchase::back)
        .Op("shopopen", &inapppurchase::shopopen)
        .Op("shopclose", &inapppurchase::shopclose);
}

}  // namespace ms
