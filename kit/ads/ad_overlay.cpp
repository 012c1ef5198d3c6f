#include "kit/ads/ad_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "kit/ads/ad_clock.hpp"
#include "kit/ads/ad_settings.hpp"

namespace ms {
namespace {

constexpr int kOverlayOrder = 1000;  // above every canvas of the game

RectTransform& Place(GameObject& o, Vec3 anchorMin, Vec3 anchorMax, Vec3 size, Vec3 offset = {}) {
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.size = size;
    r.offset = offset;
    return r;
}

Text& AddText(Game& game, GameObject& parent, const std::string& name, const std::string& value, int size,
              Vec3 offset) {
    GameObject& o = game.CreateObject(name, &parent.transform());
    Place(o, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {900, 90, 0}, offset);
    auto& text = o.AddComponent<Text>();
    text.text = value;
    text.fontSize = size;
    return text;
}

GameObject& AddButton(Game& game, GameObject& root, const std::string& name, const std::string& label,
                      const std::string& operation, Vec3 anchor, Vec3 offset) {
    GameObject& o = game.CreateObject(name, &root.transform());
    Place(o, anchor, anchor, {200, 70, 0}, offset);
    o.AddComponent<Image>().color = {0.25f, 0.25f, 0.25f};
    o.AddComponent<Button>().onClick.push_back({Ref<GameObject>(&root), "AdOverlay", operation, {}});
    AddText(game, o, "Label", label, 28, {});
    return o;
}

}  // namespace

AdOverlay& AdOverlay::Show(Game& game, const std::string& title, bool rewarded,
                           std::function<void(AdResult)> onEnd) {
    GameObject& root = game.CreateObject("AdOverlay");
    game.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = kOverlayOrder;
    GameObject& panel = game.CreateObject("Panel", &root.transform());
    Place(panel, {0, 0, 0}, {1, 1, 0}, {0, 0, 0});
    auto& shade = panel.AddComponent<Image>();
    shade.color = {0.05f, 0.05f, 0.08f};
    shade.alpha = 0.92f;
    shade.raycastTarget = true;
    AddText(game, panel, "Title", title, 48, {0, 60, 0});
    Text& countdown = AddText(game, panel, "Countdown", "", 36, {0, -40, 0});
    GameObject& close = AddButton(game, root, "Close", "Close", "Close", {1, 1, 0}, {-120, -60, 0});
    GameObject& skip = AddButton(game, root, "Skip", "Skip", "Skip", {1, 0, 0}, {-120, 60, 0});
    close.SetActive(false);
    skip.SetActive(rewarded);

    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.title = title;
    overlay.rewarded = rewarded;
    overlay.countdown = &countdown;
    overlay.closeButton = &close;
    overlay.skipButton = &skip;
    overlay.onEnd = std::move(onEnd);
    return overlay;
}

void AdOverlay::Start() { StartRoutine(Play()); }

Routine AdOverlay::Play() {
    const AdBehaviour settings = AdSettings(game());
    if (rewarded && settings.videoOutcome == AdResult::Skipped) {
        co_await NextFrame();
        End(AdResult::Skipped);
        co_return;
    }
    double left = settings.showSeconds;
    while (left > 1e-9) {
        if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(std::clamp(left, 0.0, 1e6) - 1e-9)));
        const double step = std::min(1.0, left);
        co_await WaitRealtime(step);
        left -= step;
    }
    finished = true;
    if (countdown) countdown->text.clear();
    if (skipButton) skipButton->SetActive(false);
    if (closeButton) closeButton->SetActive(true);
    co_await WaitRealtime(settings.closeSeconds);
    End(AdResult::Finished);
}

void AdOverlay::Close() { End(finished ? AdResult::Finished : AdResult::Skipped); }

void AdOverlay::Skip() { End(AdResult::Skipped); }

void AdOverlay::End(AdResult result) {
    if (ended_) return;
    ended_ = true;
    game().Destroy(gameObject());
    if (auto call = std::move(onEnd)) call(result);
}

GameObject& ShowBannerBox(Game& game, BannerSize size, BannerPosition position, const std::string& unitId) {
    GameObject& root = game.CreateObject(size == BannerSize::Standard ? "BannerBox" : "MediumRectangleBox");
    root.AddComponent<Canvas>().sortingOrder = kOverlayOrder - 1;
    GameObject& box = game.CreateObject("Box", &root.transform());
    const bool top = position == BannerPosition::Top;
    const Vec3 boxSize = size == BannerSize::Standard ? Vec3{640, 100, 0} : Vec3{600, 500, 0};
    const Vec3 anchor = top ? Vec3{0.5f, 1, 0} : Vec3{0, 0, 0};
    RectTransform& r = Place(box, anchor, anchor, boxSize);
    r.pivot = top ? Vec3{0.5f, 1, 0} : Vec3{0, 0, 0};
    auto& boxImage = box.AddComponent<Image>();
    boxImage.color = {0.9f, 0.9f, 0.85f};
    boxImage.raycastTarget = true;
    GameObject& label = game.CreateObject("Label", &box.transform());
    Place(label, {0, 0, 0}, {1, 1, 0}, {0, 0, 0});
    auto& text = label.AddComponent<Text>();
    text.text = "Ad " + unitId;
    text.color = {0.2f, 0.2f, 0.2f};
    text.fontSize = 26;
    return root;
}

void RegisterAdOverlay(Registry& registry) {
    registry.Class<AdOverlay>("AdOverlay")
        .Field("title", &AdOverlay::title)
        .Field("rewarded", &AdOverlay::rewarded)
        .Field("finished", &AdOverlay::finished)
        .Op("Close", &AdOverlay::Close)
        .Op("Skip", &AdOverlay::Skip);
}

}  // namespace ms
