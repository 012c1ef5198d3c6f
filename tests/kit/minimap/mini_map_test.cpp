// The mini-map: where markers land around the followed form, which ones it
// leaves out, and what it draws in the overlay pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/overlay.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/reserved_area.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {
namespace {

struct MapRig {
    TestGame t;
    MiniMap* map = nullptr;
    GameObject* player = nullptr;

    MapRig() {
        Game& game = t.game();
        player = &game.CreateObject("Player");
        player->transform().SetPosition({10, 0, 10});
        player->transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +X
        map = &game.CreateObject("MiniMap").AddComponent<MiniMap>();
        map->range = 100;
        map->SetTarget(player);
    }
    GameObject& Marked(const std::string& name, Vec3 at, const std::string& icon = "enemy") {
        GameObject& o = t.game().CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<MiniMapMarker>().icon = icon;  // marks its own object
        return o;
    }
};

TEST(MiniMap, PlacesMarkersAroundThePlayerHeadingUpAndLeavesOutTheGoneAndTheFar) {
    MapRig rig;
    Game& game = rig.t.game();
    rig.Marked("Ahead", {10 + 50, 0, 10});
    rig.Marked("Right", {10, 0, 10 - 25}, "target");  // facing +X, the right is -Z
    rig.Marked("Far", {10 - 150, 0, 10});
    GameObject& killed = rig.Marked("Killed", {20, 0, 10});
    GameObject& hidden = rig.Marked("Hidden", {20, 0, 20});
    // A marker on its own object, pointing at an enemy that is later removed.
    GameObject& tracked = rig.Marked("Tracked", {30, 0, 30});
    GameObject& pointer = game.CreateObject("Pointer");
    pointer.AddComponent<MiniMapMarker>().target = &tracked;
    rig.Marked("Self", {}, "player").GetComponent<MiniMapMarker>()->target = rig.player;

    game.Destroy(killed);
    game.Destroy(tracked);
    hidden.SetActive(false);
    rig.t.Frames(1);

    const std::vector<MapBlip> blips = rig.map->Blips();
    ASSERT_EQ(blips.size(), 2u);
    EXPECT_EQ(blips[0].icon, "enemy");
    EXPECT_NEAR(blips[0].x, 0, 1e-4f);
    EXPECT_NEAR(blips[0].y, 0.5f, 1e-4f);  // straight ahead: the top half of the map
    EXPECT_EQ(blips[1].icon, "target");
    EXPECT_NEAR(blips[1].x, 0.25f, 1e-4f);
    EXPECT_NEAR(blips[1].y, 0, 1e-4f);

    rig.t.SetField("Ahead", "MiniMapMarker.target", Value(std::string()));  // cleared
    EXPECT_EQ(rig.map->Blips().size(), 1u);
    rig.map->SetTarget(nullptr);
    EXPECT_TRUE(rig.map->Blips().empty());
}

// The map keeps the markers that are on: switching one off, removing it or its
// object takes it off the map, switching it on again puts it back in its place
// among the others, and a copy made in play joins them.
TEST(MiniMap, MarkersSwitchedOffOrRemovedLeaveTheMapAndComeBackInTheirPlace) {
    MapRig rig;
    Game& game = rig.t.game();
    GameObject& first = rig.Marked("First", {10 + 20, 0, 10}, "enemy");
    GameObject& second = rig.Marked("Second", {10 + 30, 0, 10}, "target");
    GameObject& third = rig.Marked("Third", {10 + 40, 0, 10}, "coin");
    const auto icons = [&] {
        std::vector<std::string> seen;
        for (const MapBlip& blip : rig.map->Blips()) seen.push_back(blip.icon);
        return seen;
    };
    using Icons = std::vector<std::string>;
    rig.t.Frames(1);
    EXPECT_EQ(icons(), (Icons{"enemy", "target", "coin"}));

    first.GetComponent<MiniMapMarker>()->SetEnabled(false);
    EXPECT_EQ(icons(), (Icons{"target", "coin"}));
    first.GetComponent<MiniMapMarker>()->SetEnabled(true);
    EXPECT_EQ(icons(), (Icons{"enemy", "target", "coin"}));

    GameObject& copy = game.Instantiate(second, {10 + 50, 0, 10}, Quat{});
    EXPECT_EQ(icons(), (Icons{"enemy", "target", "coin", "target"}));

    game.Destroy(*second.GetComponent<MiniMapMarker>());
    game.Destroy(third);
    game.Destroy(copy);
    rig.t.Frames(1);
    EXPECT_EQ(icons(), (Icons{"enemy"}));
    first.SetActive(false);
    EXPECT_TRUE(icons().empty());
}

// Notes the circles drawn in one overlay pass.
class CircleRecorder : public Overlay {
public:
    struct Circle {
        ScreenRect rect;
        Rgba color;
    };
    std::vector<Circle> circles;

    ScreenSize size{1280, 720};
    ScreenSize screen() const override { return size; }
    void FillRect(const ScreenRect&, Rgba) override {}
    void FillCircle(const ScreenRect& rect, Rgba color) override { circles.push_back({rect, color}); }
    void DrawSprite(const ScreenRect&, std::string_view, Rgba) override {}
    void DrawText(const ScreenRect&, std::string_view, float, Rgba, TextAlign) override {}
    float TextWidth(std::string_view, float) override { return 0; }
};

TEST(MiniMap, DrawsARoundMapAtTheTopRightWithARedDotForAnEnemyAhead) {
    MapRig rig;
    rig.Marked("Enemy", {10 + 50, 0, 10});
    rig.t.Frames(1);
    CircleRecorder overlay;
    Overlay::SetCurrent(rig.t.game(), &overlay);
    rig.t.game().RunOnGUI();
    Overlay::SetCurrent(rig.t.game(), nullptr);

    ASSERT_GE(overlay.circles.size(), 2u);
    const ScreenRect map = overlay.circles[1].rect;  // the rim comes first
    const float side = rig.map->diameter * 720;
    EXPECT_NEAR(map.width, side, 1e-3f);
    EXPECT_NEAR(map.x + map.width, 1280 - rig.map->margin, 1e-3f);
    EXPECT_NEAR(map.y, rig.map->margin, 1e-3f);

    int redDots = 0;
    for (const auto& c : overlay.circles) {
        if (c.color.r < 0.8f || c.color.g > 0.3f || c.color.b > 0.3f) continue;
        ++redDots;
        const float x = c.rect.x + c.rect.width / 2, y = c.rect.y + c.rect.height / 2;
        EXPECT_NEAR(x, map.x + map.width / 2, 1e-3f);
        EXPECT_LT(y, map.y + map.height / 2 - side * 0.2f);  // above the centre: ahead
    }
    EXPECT_EQ(redDots, 1);

    // Under an open panel nothing is drawn; once the panel closes the map is back.
    GameObject& panel = rig.t.game().CreateObject("PausePanel");
    rig.map->coveredBy.push_back(&panel);
    rig.map->coveredBy.push_back(nullptr);  // a panel missing from the scene covers nothing
    overlay.circles.clear();
    Overlay::SetCurrent(rig.t.game(), &overlay);
    rig.t.game().RunOnGUI();
    Overlay::SetCurrent(rig.t.game(), nullptr);
    EXPECT_TRUE(overlay.circles.empty());
    panel.SetActive(false);
    Overlay::SetCurrent(rig.t.game(), &overlay);
    rig.t.game().RunOnGUI();
    Overlay::SetCurrent(rig.t.game(), nullptr);
    EXPECT_GE(overlay.circles.size(), 2u);

    overlay.circles.clear();
    rig.map->SetTarget(nullptr);
    Overlay::SetCurrent(rig.t.game(), &overlay);
    rig.t.game().RunOnGUI();
    Overlay::SetCurrent(rig.t.game(), nullptr);
    EXPECT_TRUE(overlay.circles.empty());  // nothing to centre on, nothing drawn
}

// The rectangle the layout check keeps clear is the one drawn (the rim
// included), on every shape of screen: in the safe area's top-right corner,
// on a portrait screen below the top banner's band, and on a screen squarer
// than 16:9 as large as on a 16:9 screen of its width.
TEST(MiniMap, TheScreenRectIsWhereTheMapIsDrawnOnEveryScreen) {
    struct Case {
        ScreenSize screen;
        SafeAreaInsets insets;
        float diameter;  // of the map, without its rim
        float top;       // of the map
    };
    const float margin = 16, rim = 3;
    const float band = (kBannerSize.y + 15) * (390.0f / 720);  // the portrait canvas's scale: its width
    const std::vector<Case> cases = {
        {{1280, 720}, {}, 0.3f * 720, margin},
        {{844, 390}, {47, 0, 47, 21}, 0.3f * 369, margin},
        {{1024, 768}, {}, 0.3f * 576, margin},
        {{390, 844}, {0, 47, 0, 34}, 0.3f * 390, 47 + band + margin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.width << "x" << c.screen.height);
        MapRig rig;
        rig.t.game().Shared<SafeAreaInsets>() = c.insets;
        rig.t.Frames(1);
        CircleRecorder overlay;
        overlay.size = c.screen;
        Overlay::SetCurrent(rig.t.game(), &overlay);
        rig.t.game().RunOnGUI();
        Overlay::SetCurrent(rig.t.game(), nullptr);
        ASSERT_GE(overlay.circles.size(), 2u);
        const ScreenRect drawn = overlay.circles[0].rect;  // the rim, around the map
        const ScreenRect kept = MiniMapScreenRect(*rig.map, c.screen);
        EXPECT_NEAR(kept.x, drawn.x, 1e-3f);
        EXPECT_NEAR(kept.y, drawn.y, 1e-3f);
        EXPECT_NEAR(kept.width, drawn.width, 1e-3f);
        EXPECT_NEAR(kept.height, drawn.height, 1e-3f);
        EXPECT_NEAR(kept.width, c.diameter + 2 * rim, 1e-3f);
        EXPECT_NEAR(kept.y, c.top - rim, 1e-3f);
        EXPECT_NEAR(kept.x + kept.width, c.screen.width - c.insets.right - margin + rim, 1e-3f);
    }
}

}  // namespace
}  // namespace ms
