// Scene loading at the end of the frame, survivors, and per-run shared state.
#include <gtest/gtest.h>

#include "engine/content/settings.hpp"
#include "recorder.hpp"

namespace ms::testing {
namespace {

// Builds a scene with one object named after the scene, or fails for "Broken".
class FakeScenes : public SceneSource {
public:
    // Failure is an empty function plus a filled `error`, so the caller learns of it before any
    // object is made. Success returns a builder that makes nothing until it is called with the
    // game.
    std::function<void(Game&)> Prepare(std::string_view name, std::string& error) override {
        if (name == "Missing") {
            error = "no scene file content/scenes/Missing.json";
            return nullptr;
        }
        // The name is copied into the builder because a string_view may dangle by the time the
        // builder runs.
        return [n = std::string(name)](Game& g) { g.CreateObject(n + "Root"); };
    }
};

// Shared<Counters>() finds this by type, and the member defaults are the values a new game starts
// with.
struct Counters {
    int NOK = 0;
    bool flag = false;
};

TEST(Scenes, LoadHappensAtEndOfFrameAndKeepsSurvivors) {
    Game game;
    game.SetSceneSource(std::make_unique<FakeScenes>());
    Journal j;
    auto& keeper = game.CreateObject("AdsManager");
    game.DontDestroyOnLoad(keeper);
    auto& old = game.CreateObject("Old");
    AddRecorder(old, j, "Old");
    Ref<GameObject> oldRef(&old);
    // Running one frame before the journal is cleared keeps Old's start-up calls out of the list
    // compared below.
    game.Frame(kFrame);

    class Loader : public Behaviour {
    public:
        bool* sawOld;
        explicit Loader(bool* s) : sawOld(s) {}
        void Update() override {
            game().LoadScene("MainMenu");
            *sawOld = game().Find("Old") != nullptr;  // not yet
        }
    };
    bool sawOld = false;
    game.CreateObject("Loader").AddComponent<Loader>(&sawOld);
    j.clear();
    game.Frame(kFrame);
    EXPECT_TRUE(sawOld);
    EXPECT_EQ(game.Find("Loader"), nullptr);
    // Old still gets its LateUpdate in the loading frame, and only then the calls that tear it
    // down.
    EXPECT_EQ(WithoutFixed(j), (Journal{"Old.Update", "Old.LateUpdate", "Old.OnDisable", "Old.OnDestroy"}));
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(game.sceneName(), "MainMenu");
    EXPECT_NE(game.Find("MainMenuRoot"), nullptr);
    // Comparing addresses proves that the survivor is the same object, not a new one with the same
    // name.
    EXPECT_EQ(game.Find("AdsManager"), &keeper);
    EXPECT_EQ(game.sceneLoadCount(), 1);
}

TEST(Scenes, MissingSceneLogsAndKeepsTheCurrentScene) {
    Game game;
    game.SetSceneSource(std::make_unique<FakeScenes>());
    game.CreateObject("Current");
    game.LoadScene("Missing");
    game.Frame(kFrame);
    EXPECT_NE(game.Find("Current"), nullptr);
    EXPECT_TRUE(game.log().Contains("Scene \"Missing\" couldn't be loaded: no scene file"));
    EXPECT_EQ(game.sceneLoadCount(), 0);
}

TEST(Scenes, SceneNumbersFollowTheSceneList) {
    Game game;
    game.SetSceneSource(std::make_unique<FakeScenes>());
    // Scene numbers are zero-based positions in this list: 0 is MainMenu, 2 is Main_Scene, and 3
    // is past the end.
    game.settings().Set("scenes.order", "MainMenu,LevelManager,Main_Scene");
    game.LoadScene(2);
    game.Frame(kFrame);
    EXPECT_EQ(game.sceneName(), "Main_Scene");
    game.LoadScene(0);
    game.Frame(kFrame);
    EXPECT_EQ(game.sceneName(), "MainMenu");
    game.LoadScene(3);
    game.Frame(kFrame);
    EXPECT_EQ(game.sceneName(), "MainMenu");
    EXPECT_TRUE(game.log().Contains("Scene number 3 couldn't be loaded"));
}

TEST(Scenes, SharedStateIsFreshPerGameAndSurvivesSceneLoads) {
    {
        Game game;
        game.SetSceneSource(std::make_unique<FakeScenes>());
        game.Shared<Counters>().NOK = 5;
        game.LoadScene("Main_Scene");
        game.Frame(kFrame);
        EXPECT_EQ(game.Shared<Counters>().NOK, 5);
    }
    // The first game is gone by now, so a 5 here would mean the state outlived its game.
    Game fresh;
    EXPECT_EQ(fresh.Shared<Counters>().NOK, 0);
    EXPECT_FALSE(fresh.Shared<Counters>().flag);
}

}  // namespace
}  // namespace ms::testing
