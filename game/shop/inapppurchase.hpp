#pragma once
// The robot shop: browse the four robots (each with its vehicle and creature
// forms), buy them with the coins under `PlayerPreference`, and pick the
// robot to play ("CurrentItemInPlay").
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class inapppurchase : public Behaviour {
public:
    std::vector<Ref<GameObject>> items, model, CARS, Drone_Ball, Lions;
    std::vector<std::string> Animations;
    std::vector<int> Prices;
    Ref<Text> price, TotalCoins;
    Ref<GameObject> BuyButton, PlayButton;
    std::string PlayerPreference = "Score";
    Ref<GameObject> Buy_canvas, left_B, right_B, ShopPannel;
    int currentItem = 0;
    int BuyItem = 0;

    void Start() override;
    void LateUpdate() override;

    void NextItem();
    void PreviousItem();
    void Buy();
    void Play();
    void WatchVideo();
    void HideBuy();
    void back();
    void shopopen();
    void shopclose();

private:
    void Step(int by);
    void ShowEntry(int index, bool shown);
    bool Owned(int index);
    std::string OwnershipKey(int index) const;
    int Price(int index) const;
    void ShowOffer();
    int loggedHand_ = -1;
};

}  // namespace ms
