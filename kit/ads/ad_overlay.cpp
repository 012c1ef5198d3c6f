/*
 * Builds the simulated ads out of UI objects and plays the full-screen ones. AdOverlay::Show
 * assembles the canvas, card, labels and buttons, then adds the component that holds the
 * references and the end callback. Its Start runs Play, which counts down in real time and finally
 * closes the ad by itself, while the buttons reach Close and Skip by registered name. All these
 * ways lead to End, which lets only the first one through. ShowBannerBox builds banners from the
 * same helpers, without a countdown.
 */
#include "kit/ads/ad_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/reserved_area.hpp"
#include "kit/ads/ad_clock.hpp"
#include "kit/ads/ad_settings.hpp"

namespace ms {
namespace {

constexpr int kOverlayOrder = 1000;  // above every canvas of the game

// Callers pass equal anchors for a box of fixed size at one point of the parent. The overlay's
// panel instead spans 0 to 1 with size zero, which makes it cover its parent. The returned
// reference lets callers set the pivot, which is left alone here.
RectTransform& Place(GameObject& o, Vec3 anchorMin, Vec3 anchorMax, Vec3 size, Vec3 offset = {}) {
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.size = size;
    r.offset = offset;
    return r;
}

Text& AddLabel(Game& game, GameObject& parent, const std::string& name, const std::string& value, int size,
               Vec3 anchor, Vec3 pivot, Vec3 box, Vec3 offset, Vec3 color, TextAlign align = TextAlign::Left) {
    GameObject& o = game.CreateObject(name, &parent.transform());
    Place(o, anchor, anchor, box, offset).pivot = pivot;
    auto& text = o.AddComponent<Text>();
    text.text = value;
    text.fontSize = size;
    text.color = color;
    text.alignment = align;
    return text;
}

// A centred white line of text in a wide box.
Text& AddText(Game& game, GameObject& parent, const std::string& name, const std::string& value, int size,
              Vec3 offset) {
    const Vec3 centre{0.5f, 0.5f, 0};
    return AddLabel(game, parent, name, value, size, centre, centre, {900, 90, 0}, offset, {1, 1, 1},
                    TextAlign::Center);
}

GameObject& AddButton(Game& game, GameObject& root, const std::string& name, const std::string& label,
                      const std::string& operation, Vec3 anchor, Vec3 size, Vec3 offset) {
    GameObject& o = game.CreateObject(name, &root.transform());
    Place(o, anchor, anchor, size, offset);
    auto& image = o.AddComponent<Image>();
    image.color = {0.25f, 0.25f, 0.28f};
    image.sprite = "rounded";
    // The click is stored as data: target object, class name and operation name. The root must
    // therefore be the object that carries the AdOverlay component.
    o.AddComponent<Button>().onClick.push_back({Ref<GameObject>(&root), "AdOverlay", operation, {}});
    AddText(game, o, "Label", label, 28, {});
    return o;
}

}  // namespace

namespace {

// The look of the simulated ads: a white card with a picture, the advertised
// game's name, an install pill and the yellow "Ad" badge networks put on them.
constexpr Vec3 kCard{0.97f, 0.97f, 0.98f};
constexpr Vec3 kInk{0.12f, 0.13f, 0.18f};
constexpr Vec3 kMuted{0.42f, 0.44f, 0.5f};
constexpr Vec3 kBadge{0.98f, 0.78f, 0.15f};
constexpr Vec3 kInstall{0.16f, 0.62f, 0.33f};
constexpr Vec3 kPicture{0.22f, 0.45f, 0.9f};

GameObject& AddShape(Game& game, GameObject& parent, const std::string& name, Vec3 anchor, Vec3 pivot, Vec3 size,
                     Vec3 offset, Vec3 color, const std::string& sprite = "rounded") {
    GameObject& o = game.CreateObject(name, &parent.transform());
    Place(o, anchor, anchor, size, offset).pivot = pivot;
    auto& image = o.AddComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return o;
}

void AddBadge(Game& game, GameObject& card) {
    GameObject& badge = AddShape(game, card, "AdBadge", {0, 1, 0}, {0, 1, 0}, {52, 30, 0}, {10, -10, 0}, kBadge);
    AddLabel(game, badge, "Label", "Ad", 20, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {52, 30, 0}, {}, kInk,
             TextAlign::Center);
}

// The picture: a coloured tile with the advertised game's car on it.
void AddPicture(Game& game, GameObject& card, Vec3 anchor, Vec3 pivot, Vec3 size, Vec3 offset) {
    GameObject& tile = AddShape(game, card, "Picture", anchor, pivot, size, offset, kPicture);
    // The icon takes 70 percent of the tile's shorter side, so it keeps a margin in any shape: a
    // 560 by 280 tile gets a 196 icon, a 76 by 76 tile one of 53.2.
    const float side = std::min(size.x, size.y) * 0.7f;
    AddShape(game, tile, "Icon", {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {side, side, 0}, {}, {1, 1, 1}, "icon_car");
}

void AddInstall(Game& game, GameObject& card, Vec3 size, Vec3 offset) {
    GameObject& pill = AddShape(game, card, "Install", {1, 0, 0}, {1, 0, 0}, size, offset, kInstall);
    AddLabel(game, pill, "Label", "INSTALL", 24, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, size, {}, {1, 1, 1},
             TextAlign::Center);
}

}  // namespace

// Builds the object tree first and attaches the component last. The returned reference belongs to
// the root object, which End destroys, so it must not be kept beyond the result.
AdOverlay& AdOverlay::Show(Game& game, const std::string& title, bool rewarded,
                           std::function<void(AdResult)> onEnd) {
    GameObject& root = game.CreateObject("AdOverlay");
    // Without this a scene change during the ad would remove it before onEnd had its result.
    game.DontDestroyOnLoad(root);
    root.AddComponent<Canvas>().sortingOrder = kOverlayOrder;
    GameObject& panel = game.CreateObject("Panel", &root.transform());
    Place(panel, {0, 0, 0}, {1, 1, 0}, {0, 0, 0});
    auto& shade = panel.AddComponent<Image>();
    shade.color = {0.05f, 0.05f, 0.08f};
    shade.alpha = 0.92f;
    // Lets the full-screen panel take the touches that would otherwise reach controls below it.
    shade.raycastTarget = true;
    // A landscape card, taller and narrower on a portrait screen; the picture fills its upper half.
    GameObject& card = AddShape(game, panel, "Card", {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {820, 560, 0}, {}, kCard);
    auto& upright = card.AddComponent<PortraitRect>();
    upright.size = {640, 760, 0};
    GameObject& picture = AddShape(game, card, "Picture", {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0, 0}, {}, kPicture);
    // With size zero and anchors apart the picture follows the card, also when the card takes its
    // portrait size. On the 820 by 560 card it covers 0.92 of the width and 0.45 of the height,
    // 754.4 by 252.
    RectTransform& upperHalf = *picture.GetComponent<RectTransform>();
    upperHalf.anchorMin = {0.04f, 0.5f, 0};
    upperHalf.anchorMax = {0.96f, 0.95f, 0};
    AddShape(game, picture, "Icon", {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {180, 180, 0}, {}, {1, 1, 1}, "icon_car");
    AddLabel(game, card, "Game", "Turbo Racers", 30, {0, 0, 0}, {0, 0, 0}, {360, 50, 0}, {30, 40, 0}, kInk);
    AddInstall(game, card, {220, 80, 0}, {-30, 30, 0});
    AddBadge(game, card);
    // AddText makes white text, which would hardly show on the nearly white card, so the title and
    // the countdown get their own colours.
    AddText(game, panel, "Title", title, 44, {0, -20, 0}).color = kInk;
    Text& countdown = AddText(game, panel, "Countdown", "", 34, {0, -110, 0});
    countdown.color = kMuted;
    GameObject& close = AddButton(game, root, "Close", "X", "Close", {1, 1, 0}, {100, 100, 0}, {-80, -180, 0});
    GameObject& skip = AddButton(game, root, "Skip", "Skip", "Skip", {1, 0, 0}, {220, 100, 0}, {-140, 80, 0});
    // Close stays hidden until Play has finished the countdown; Skip is there from the start, but
    // only on rewarded ads.
    close.SetActive(false);
    skip.SetActive(rewarded);

    // These fields must be filled before Start launches Play, which reads rewarded, the countdown
    // and both buttons.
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
    // A copy, so a change of the settings during the ad does not affect the one already playing.
    const AdBehaviour settings = AdSettings(game());
    // A rewarded ad set to be skipped ends one frame later without a countdown; an ad that is not
    // rewarded ignores this setting.
    if (rewarded && settings.videoOutcome == AdResult::Skipped) {
        co_await NextFrame();
        End(AdResult::Skipped);
        co_return;
    }
    double left = settings.showSeconds;
    while (left > 1e-9) {
        // Rounds up to whole seconds. Taking off 1e-9 keeps a remainder like 3.0000000001 from
        // showing as 4, and the clamp keeps the value within the range of int.
        if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(std::clamp(left, 0.0, 1e6) - 1e-9)));
        // The last step may be a fraction: 2.5 seconds show 3, 2 and 1, with waits of 1, 1 and
        // 0.5.
        const double step = std::min(1.0, left);
        co_await WaitRealtime(step);
        left -= step;
    }
    // From here on Close reports Finished instead of Skipped, so this is set before its button
    // appears.
    finished = true;
    if (countdown) countdown->text.clear();
    if (skipButton) skipButton->SetActive(false);
    if (closeButton) closeButton->SetActive(true);
    // The ad ends by itself after this wait if Close has not been used.
    co_await WaitRealtime(settings.closeSeconds);
    End(AdResult::Finished);
}

void AdOverlay::Close() { End(finished ? AdResult::Finished : AdResult::Skipped); }

void AdOverlay::Skip() { End(AdResult::Skipped); }

void AdOverlay::End(AdResult result) {
    // A button and the end of Play can both arrive here; the first result counts and later ones
    // are dropped.
    if (ended_) return;
    ended_ = true;
    game().Destroy(gameObject());
    // The callback is moved into a local first, so it no longer depends on this component, whose
    // object has just been given up for destruction.
    if (auto call = std::move(onEnd)) call(result);
}

// The caller gets the root object and must destroy it to take the banner down, as
// AdNetworkA::DestroyBanner does.
GameObject& ShowBannerBox(Game& game, BannerSize size, BannerPosition position, const std::string& unitId) {
    GameObject& root = game.CreateObject(size == BannerSize::Standard ? "BannerBox" : "MediumRectangleBox");
    // One below the full-screen ads, 999 against 1000, so that an overlay covers a banner.
    root.AddComponent<Canvas>().sortingOrder = kOverlayOrder - 1;
    GameObject& box = game.CreateObject("Box", &root.transform());
    const bool top = position == BannerPosition::Top;
    const bool standard = size == BannerSize::Standard;
    const Vec3 boxSize = standard ? kBannerSize : kMediumRectangleSize;
    const Vec3 anchor = top ? Vec3{0.5f, 1, 0} : Vec3{0, 0, 0};
    RectTransform& r = Place(box, anchor, anchor, boxSize);
    // The pivot equals the anchor, so the box lies flush with the top centre or the bottom left
    // corner.
    r.pivot = top ? Vec3{0.5f, 1, 0} : Vec3{0, 0, 0};
    auto& boxImage = box.AddComponent<Image>();
    boxImage.color = kCard;
    boxImage.sprite = "rounded";
    boxImage.raycastTarget = true;
    box.AddComponent<ReservedArea>();
    if (standard) {
        // The offsets depend on each other: the badge ends at 10 + 52 = 62, the picture runs from
        // 72 to 148 and the texts start at 164. Widening one means moving those after it.
        AddPicture(game, box, {0, 0.5f, 0}, {0, 0.5f, 0}, {76, 76, 0}, {72, 0, 0});
        AddLabel(game, box, "Title", "Turbo Racers", 28, {0, 0.5f, 0}, {0, 0.5f, 0}, {300, 40, 0}, {164, 16, 0},
                 kInk);
        AddLabel(game, box, "Label", "Free to play  " + unitId, 18, {0, 0.5f, 0}, {0, 0.5f, 0}, {300, 30, 0},
                 {164, -20, 0}, kMuted);
        AddInstall(game, box, {150, 60, 0}, {-20, 20, 0});
    } else {
        AddPicture(game, box, {0.5f, 1, 0}, {0.5f, 1, 0}, {560, 280, 0}, {0, -20, 0});
        AddLabel(game, box, "Title", "Turbo Racers", 34, {0, 0, 0}, {0, 0, 0}, {360, 50, 0}, {24, 110, 0}, kInk);
        AddLabel(game, box, "Label", "Free to play  " + unitId, 22, {0, 0, 0}, {0, 0, 0}, {360, 40, 0},
                 {24, 60, 0}, kMuted);
        AddInstall(game, box, {180, 70, 0}, {-24, 50, 0});
    }
    AddBadge(game, box);
    return root;
}

void RegisterAdOverlay(Registry& registry) {
    // AddButton writes this class name, and Show passes these operation names; renaming them on
    // one side only would cut the buttons off from Close and Skip.
    registry.Class<AdOverlay>("AdOverlay")
        .Field("title", &AdOverlay::title)
        .Field("rewarded", &AdOverlay::rewarded)
        .Field("finished", &AdOverlay::finished)
        .Op("Close", &AdOverlay::Close)
        .Op("Skip", &AdOverlay::Skip);
}

}  // namespace ms
