#pragma once
// A shown ad on screen: a full-screen panel with the ad's name and a
// countdown in real time, then a close control. A rewarded ad can be skipped
// during the countdown. The overlay reports how it ended and removes itself.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/text.hpp"
#include "kit/ads/ad_types.hpp"

namespace ms {

class AdOverlay : public Behaviour {
public:
    std::string title;
    bool rewarded = false;
    bool finished = false;  // the countdown ran out
    Ref<Text> countdown;
    Ref<GameObject> closeButton, skipButton;
    std::function<void(AdResult)> onEnd;

    void Close();  // the close control: finished if the countdown ran out, else skipped
    void Skip();

    void Start() override;

    // Puts an overlay on screen; `onEnd` runs once when it goes.
    static AdOverlay& Show(Game& game, const std::string& title, bool rewarded, std::function<void(AdResult)> onEnd);

private:
    Routine Play();
    void End(AdResult result);
    bool ended_ = false;
};

// A banner on screen: a drawn box at the top or the bottom-left corner.
GameObject& ShowBannerBox(Game& game, BannerSize size, BannerPosition position, const std::string& unitId);

}  // namespace ms
