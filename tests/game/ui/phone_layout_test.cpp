// Every shipped scene, in every state its canvases can show, on a portrait
// and a landscape phone (with notches), a desktop window and a tablet: no
// control a finger can reach is smaller than 48 CSS pixels, leaves the safe
// area, overlaps another control or lies under an ad placement or under the
// mini-map, which is drawn over the whole UI while it is up.
//
// The states: the scene as it starts (and, for the mission, once play has
// begun; for the shop, with its action panel open and its buttons made),
// then, one at a time, every hidden object that holds a control shown with
// its parents. Objects marked as alternatives of one group are looked at one
// at a time by the check itself. Canvases that share a sorting order are
// alternatives (the forms' control canvases): showing one hides the others.
// The top banner is on screen in every state. A full-screen ad that is up
// when a state is reached is put away first (it takes every touch while it
// shows) and checked as a state of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/content/content.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/testing/harness.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_check.hpp"
#include "kit/ads/ad_overlay.hpp"
#include "kit/minimap/mini_map.hpp"

namespace ms {
namespace {

struct Viewport {
    const char* name;
    ScreenSize screen;
    SafeAreaInsets insets;
};

// CSS pixels; the phones with a notch and a home bar on the side they take in each orientation.
const std::vector<Viewport> kViewports = {
    {"390x844", {390, 844}, {0, 47, 0, 34}},
    {"844x390", {844, 390}, {47, 0, 47, 21}},
    {"1280x720", {1280, 720}, {}},
    {"1024x768", {1024, 768}, {}},
    {"2048x1536", {2048, 1536}, {0, 24, 0, 20}},
};

// Steps that bring a scene to a further state worth checking from.
struct Start {
    const char* scene;
    const char* state;
    const char* script;
    bool mapShown = false;  // the state draws the mini-map
};
const std::vector<Start> kPlayStarts = {
    {"Main_Scene", "in play", "call /GameHandler GameHandler.Continue\nframes 2\n"},
    // The briefing hides the mini-map; the car turning back into the robot shows it again.
    {"Main_Scene", "with the mini-map back",
     "set CurrentLevel 1\nset CurrentItemInPlay 1\nscene Main_Scene\n"
     "call /GameHandler GameHandler.SkipCutScene\ncall /GameHandler GameHandler.Continue\nwait 1\n"
     "press /Forms/Arcanvas/PlayerBtns/Robot_Button_1\nwait 5\npress /Forms/Carcanvas/car_btns/Robot\nwait 6\n",
     true},
    // The intro bar covers the menu on the first visit of a run; its panels are reached after it.
    {"MainMenu", "after its intro", "wait 8\n"},
    // The shop's action panel makes its buttons when it first opens.
    {"InappPurchase", "with its actions open", "call /Shop inapppurchase.shopopen\nframes 2\n"},
};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DefaultContentDir() / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool HoldsControl(const GameObject& object) {
    if (object.GetComponent<Button>() || object.GetComponent<InputField>() || object.GetComponent<Joystick>() ||
        object.GetComponent<TouchButton>())
        return true;
    for (const Transform* child : object.transform().children())
        if (HoldsControl(child->gameObject())) return true;
    return false;
}

const Canvas* OutermostCanvas(const GameObject& object) {
    const Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

class ScreenStates {
public:
    explicit ScreenStates(Game& game) : game_(game) {}

    void Check(const std::string& state, std::set<std::string>& problems) {
        std::vector<const MiniMap*> maps;
        for (const auto& o : game_.objects())
            if (const MiniMap* map = o->GetComponent<MiniMap>(); map && map->Drawn()) maps.push_back(map);
        for (const Viewport& v : kViewports) {
            game_.Shared<SafeAreaInsets>() = v.insets;
            LayoutRules rules;
            for (const MiniMap* map : maps)
                rules.overlays.push_back({map->gameObject().Path(), MiniMapScreenRect(*map, v.screen)});
            for (const LayoutProblem& p : CheckLayout(game_, v.screen, rules))
                problems.insert(fmt::format("{} at {}: {}", state, v.name, Describe(p)));
        }
        game_.Shared<SafeAreaInsets>() = {};
    }

    // Shows `object` with its hidden parents, and hides the canvases that are its canvas's alternatives.
    void Show(GameObject& object) {
        Remember();
        const Canvas* canvas = OutermostCanvas(object);
        std::vector<GameObject*> chain;
        for (Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
        if (canvas)
            for (const auto& other : game_.objects())
                if (const Canvas* c = other->GetComponent<Canvas>(); c && c != canvas &&
                    c->sortingOrder == canvas->sortingOrder && !other->IsAsset() &&
                    std::find(chain.begin(), chain.end(), other.get()) == chain.end() &&
                    OutermostCanvas(*other) == c)
                    other->SetActive(false);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            if (!(*it)->activeSelf()) (*it)->SetActive(true);
    }

    void Restore() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->first && it->first->activeSelf() != it->second) it->first->SetActive(it->second);
        saved_.clear();
    }

private:
    void Remember() {
        for (const auto& o : game_.objects()) saved_.emplace_back(o.get(), o->activeSelf());
    }
    Game& game_;
    std::vector<std::pair<GameObject*, bool>> saved_;
};

void CheckEveryState(TestGame& t, const std::string& label, std::set<std::string>& problems) {
    Game& game = t.game();
    for (const auto& o : game.objects())
        if (o->GetComponent<AdOverlay>()) o->SetActive(false);
    ShowBannerBox(game, BannerSize::Standard, BannerPosition::Top, "layout-check");
    ScreenStates states(game);
    states.Check(label, problems);
    std::vector<GameObject*> hidden;
    for (const auto& o : game.objects())
        if (!o->IsAsset() && !o->activeSelf() && OutermostCanvas(*o) && HoldsControl(*o)) hidden.push_back(o.get());
    for (GameObject* object : hidden) {
        states.Show(*object);
        states.Check(label + " with " + object->Path(), problems);
        states.Restore();
    }
}

TEST(PhoneLayout, EveryControlOfEverySceneFitsEveryScreen) {
    const std::vector<std::string> scenes = SceneNames();
    ASSERT_FALSE(scenes.empty());
    std::set<std::string> problems;
    for (const std::string& scene : scenes) {
        {
            TestGame t;
            t.game().log().SetEcho(false);
            t.Scene(scene);
            t.Frames(2);
            CheckEveryState(t, scene, problems);
        }
        for (const Start& start : kPlayStarts) {
            if (scene != start.scene) continue;
            TestGame t;
            t.game().log().SetEcho(false);
            t.Scene(scene);
            const auto run = t.Run(start.script);
            ASSERT_EQ(run.exitCode, 0) << run.errors;
            if (start.mapShown) {
                bool drawn = false;
                for (const auto& o : t.game().objects())
                    if (const MiniMap* map = o->GetComponent<MiniMap>()) drawn = drawn || map->Drawn();
                EXPECT_TRUE(drawn) << scene << " " << start.state << ": no mini-map drawn";
            }
            CheckEveryState(t, scene + " " + start.state, problems);
        }
    }
    for (const std::string& line : problems) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace ms
