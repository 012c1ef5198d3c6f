// Navigation: building the mesh of the biggest level of the mission scene, a
// path query across that level, and 100 agents walking on it for one frame.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/store/store.hpp"
#include "kit/navigation/nav_agent.hpp"
#include "kit/navigation/nav_surface.hpp"

namespace ms {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The mission scene with its biggest level switched on (the one whose mesh covers the most ground).
struct BiggestLevel {
    // Owns all the objects of the scene. The surface below is a plain pointer to one of its
    // components and is valid only as long as this game.
    Game game;
    NavSurface* surface = nullptr;

    // Loads the mission scene, measures the surface of each level, and leaves only the largest one
    // active.
    BiggestLevel() {
        game.log().SetEcho(false);
        InstallContent(game, DefaultContentDir());
        game.store().SetInt("CurrentLevel", 1);
        game.LoadScene("Main_Scene");
        game.Frame(kFrame);
        // Starts below zero so that even a surface of size 0 is accepted.
        float biggest = -1;
        for (int n = 1; n <= 40; ++n) {
            GameObject* level = game.FindAny("/Levels/Level" + std::to_string(n));
            NavSurface* s = level ? level->GetComponent<NavSurface>() : nullptr;
            // A level that is missing or has no surface is passed over.
            if (!s) continue;
            std::vector<NavBox> boxes;
            NavBounds area;
            s->Gather(boxes, area);
            // Ground area in x and z plus the number of boxes: 200 by 150 with 300 boxes gives
            // 30300. On a tie the lower level number stays.
            const float size = (area.max.x - area.min.x) * (area.max.z - area.min.z) + boxes.size();
            if (size > biggest) {
                biggest = size;
                surface = s;
            }
        }
        // All levels go off first and the chosen one comes on afterwards; in the other order this
        // loop would switch it off again.
        for (GameObject* root : game.roots())
            if (root->name == "Levels")
                for (Transform* level : root->transform().children()) level->gameObject().SetActive(false);
        surface->gameObject().SetActive(true);
        game.Frame(kFrame);
    }

    // Points on the mesh, spread over the level's area.
    std::vector<Vec3> PointsOnMesh(int count, unsigned seed) const {
        // A fixed seed gives the same points on every run with the same library, so timings can be
        // compared.
        std::mt19937 random(seed);
        const NavBounds& b = surface->mesh().bounds();
        std::uniform_real_distribution<float> x(b.min.x, b.max.x), z(b.min.z, b.max.z);
        std::vector<Vec3> points;
        // Draws until enough samples have found the mesh, so the mesh must be built before this is
        // called. What is kept is the point on the mesh, not the sample at height 0.
        while (static_cast<int>(points.size()) < count) {
            Vec3 p;
            if (surface->mesh().NearestPoint({x(random), 0, z(random)}, p)) points.push_back(p);
        }
        return points;
    }
};

// Finding and loading the level stays outside the timed loop; only the rebuild is measured.
void BM_NavMeshBuildBiggestLevel(benchmark::State& state) {
    BiggestLevel level;
    for (auto _ : state) {
        level.surface->Rebuild();
        benchmark::DoNotOptimize(level.surface->polygonCount());
    }
    state.counters["polygons"] = level.surface->polygonCount();
    // Names the level that was chosen, since the choice depends on the content.
    state.SetLabel(level.surface->gameObject().Path());
}
BENCHMARK(BM_NavMeshBuildBiggestLevel)->Unit(benchmark::kMillisecond);

void BM_NavPathQuery(benchmark::State& state) {
    BiggestLevel level;
    const std::vector<Vec3> points = level.PointsOnMesh(256, 7);
    std::vector<Vec3> corners;
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const Vec3& from = points[i % points.size()];
        // Spreads the pairs over the level: query 0 goes from point 0 to 3, query 1 from 1 to 10,
        // query 100 from 100 to 703 % 256 = 191. The two indices differ by 6i + 3, which is odd,
        // so they never coincide modulo 256.
        const Vec3& to = points[(i * 7 + 3) % points.size()];
        found += level.surface->mesh().FindPath(from, to, corners) == NavPathStatus::Ok;
        ++i;
    }
    // The share of queries that found a path, from 0 to 1.
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(i));
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

// One frame of 100 agents stepping along their paths; each one that arrives takes a new destination.
void BM_NavHundredAgentsStep(benchmark::State& state) {
    BiggestLevel level;
    // Points 0 to 99 are the starting places, 100 to 199 the first destinations, and later
    // destinations are taken from 200 onwards.
    const std::vector<Vec3> points = level.PointsOnMesh(400, 11);
    std::vector<NavAgent*> agents;
    for (int a = 0; a < 100; ++a) {
        GameObject& o = level.game.CreateObject("Agent" + std::to_string(a), &level.surface->transform());
        o.transform().SetPosition(points[a]);
        auto& agent = o.AddComponent<NavAgent>();
        agent.speed = 4;
        agent.SetDestination(points[100 + a]);
        agents.push_back(&agent);
    }
    std::size_t next = 200;
    Time& clock = level.game.time();
    for (auto _ : state) {
        // The game clock of a frame, without the rest of the frame.
        clock.time += kFrame;
        clock.deltaTime = static_cast<float>(kFrame);
        for (NavAgent* agent : agents) {
            agent->Update();
            // Keeps the agents busy however long the benchmark runs, so the cost of these new path
            // requests is part of the measured time. The index wraps at 400 and goes on from point
            // 0.
            if (agent->arrived() || !agent->hasPath()) agent->SetDestination(points[next++ % points.size()]);
        }
    }
    int walking = 0;
    // Counted after the last frame, to show that the agents were still moving and not standing
    // idle.
    for (NavAgent* agent : agents) walking += agent->hasPath() && !agent->arrived();
    state.counters["walking"] = walking;
    state.counters["frames"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_NavHundredAgentsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ms
