// A scene load starts the new scene from nothing the last one left: the same
// random draws, fixed steps on the same frames, and a physics world built anew,
// whatever the run did before it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "recorder.hpp"

namespace ms::testing {
namespace {

// "Level" draws five numbers when it starts and notes the frames that had a
// fixed step; "Busy" draws numbers of its own and leaves a collider in the
// physics world.
struct Seen {
    std::vector<int> draws;
    std::vector<int> stepFrames;
};

class Sampler : public Behaviour {
public:
    explicit Sampler(Seen* s) : seen(s) {}
    Seen* seen;
    int frame = 0;
    bool stepped = false;
    void Start() override {
        for (int i = 0; i < 5; ++i) seen->draws.push_back(game().random().Range(0, 1000000));
    }
    void FixedUpdate() override { stepped = true; }
    void Update() override {
        if (stepped) seen->stepFrames.push_back(frame);
        stepped = false;
        ++frame;
    }
};

class Scenes : public SceneSource {
public:
    explicit Scenes(Seen* s) : seen(s) {}
    Seen* seen;
    std::function<void(Game&)> Prepare(std::string_view name, std::string&) override {
        return [this, n = std::string(name)](Game& g) {
            if (n != "Busy") {
                g.CreateObject(n).AddComponent<Sampler>(seen);
                return;
            }
            for (int i = 0; i < 3; ++i) g.random().Next();
            g.CreateObject("Wall").AddComponent<BoxCollider>();
        };
    }
};

Seen PlayLevel(Game& game, Seen& seen) {
    seen = {};
    game.LoadScene("Level");
    RunFrames(game, 20);
    return seen;
}

TEST(SceneRestart, ASceneDrawsAndStepsAlikeWhateverCameBefore) {
    Seen seen;
    Game fresh;
    fresh.SetRandomSeed(7);
    fresh.SetSceneSource(std::make_unique<Scenes>(&seen));
    const Seen alone = PlayLevel(fresh, seen);
    ASSERT_EQ(alone.draws.size(), 5u);
    ASSERT_FALSE(alone.stepFrames.empty());

    Game played;
    played.SetRandomSeed(7);
    played.SetSceneSource(std::make_unique<Scenes>(&seen));
    // Another scene first, left between two fixed steps, with draws of its own.
    played.LoadScene("Busy");
    RunFrames(played, 7);
    const Seen after = PlayLevel(played, seen);
    EXPECT_EQ(after.draws, alone.draws);
    EXPECT_EQ(after.stepFrames, alone.stepFrames);
    // And the same scene again in the same run.
    EXPECT_EQ(PlayLevel(played, seen).draws, alone.draws);

    // Another run's seed, other draws.
    Game other;
    other.SetRandomSeed(8);
    other.SetSceneSource(std::make_unique<Scenes>(&seen));
    EXPECT_NE(PlayLevel(other, seen).draws, alone.draws);
}

TEST(SceneRestart, APlayersRunDrawsAfreshOnEveryVisitOfAScene) {
    Seen seen;
    Game game;  // no fixed seed: a player's run
    game.SetSceneSource(std::make_unique<Scenes>(&seen));
    const Seen first = PlayLevel(game, seen);
    const Seen second = PlayLevel(game, seen);
    ASSERT_EQ(first.draws.size(), 5u);
    EXPECT_NE(second.draws, first.draws) << "another visit, another sky and other traffic";
}

TEST(SceneRestart, ThePhysicsWorldIsBuiltAnewOnlyWhenNothingIsInIt) {
    Game game;
    GameObject& wall = game.CreateObject("Wall");
    wall.transform().SetPosition({0, 0, 5});
    wall.AddComponent<BoxCollider>();
    game.Frame(kFrame);
    EXPECT_FALSE(game.physics().Restart()) << "a live collider keeps the world";
    ASSERT_TRUE(game.physics().Raycast({0, 0, 0}, {0, 0, 1}, 10));

    game.Destroy(wall);
    game.Frame(kFrame);
    EXPECT_TRUE(game.physics().Restart());
    EXPECT_FALSE(game.physics().Raycast({0, 0, 0}, {0, 0, 1}, 10));
    // The new world takes colliders as the old one did.
    GameObject& again = game.CreateObject("Again");
    again.transform().SetPosition({0, 0, 3});
    again.AddComponent<BoxCollider>();
    game.Frame(kFrame);
    const auto hit = game.physics().Raycast({0, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, &again);
}

TEST(SceneRestart, RangesStayWithinTheirBounds) {
    Random random(1);
    for (int i = 0; i < 1000; ++i) {
        const int drawn = random.Range(-3, 4);
        ASSERT_GE(drawn, -3);
        ASSERT_LT(drawn, 4);
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace ms::testing
