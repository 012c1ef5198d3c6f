// Frame time of the renderer offscreen at 1280x720 (Mesa's llvmpipe here):
// 2,000 models in view, the game's own mission scene in play (level 1, after
// the cutscene), and a mission-sized scene of 300 mixed models around
// the camera with sky, fog, particles and a heads-up display, alone and with
// a mirror and two light cones (parts 15 beside 7). Each frame is
// timed to the end of its drawing, or, in the pipelined runs (parts 23, and
// pipelined:1), as the game's offscreen loop ends frames, the next one built
// while the last is still drawn; the median is reported as median_ms, with
// the models drawn (instances), those skipped behind buildings (hidden) and
// the triangles they took at their level of detail; cpu_ms is the mean CPU
// time of a frame over all the process's threads, the software renderer's included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/mission_in_play.hpp"
#include "engine/content/content.hpp"
#include "engine/core/game.hpp"
#include "engine/fx/particle_system.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model_library.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/effects/LightCone.hpp"
#include "game/effects/MagicMirror.hpp"

namespace ms {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kStep = 1.0 / 60;

const std::vector<std::string> kMissionModels = {"robot_0",     "robot_1",       "car_0",        "police_car",
                                                 "enemy_robot", "enemy_tank",    "building_0",   "building_5",
                                                 "lamp_post",   "health_pickup", "fuel_barrel",  "traffic_car_0",
                                                 "tank_0",      "drone_0",       "power_pickup", "cube"};

struct Bench {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Game> game;
};

Bench Start(benchmark::State& state) {
    Bench b;
    std::string error;
    b.context = OffscreenContext::Create(kWidth, kHeight, error);
    if (b.context) b.renderer = Renderer::Create({MECHSHIFT_SOURCE_DIR "/content"}, error);
    if (!b.renderer) {
        state.SkipWithError(error.c_str());
        return b;
    }
    b.game = std::make_unique<Game>();
    b.game->log().SetEcho(false);
    b.game->SetRenderer([r = b.renderer.get()](Game& g) { r->Render(g, kWidth, kHeight); });
    return b;
}

void Model(Game& game, const std::string& model, Vec3 position, float yaw, const char* material = "default") {
    GameObject& o = game.CreateObject(model);
    o.transform().localPosition = position;
    o.transform().localRotation = Quat::Euler(0, yaw, 0);
    auto& r = o.AddComponent<MeshRenderer>();
    r.model = model;
    r.material = material;
}

void Lights(Game& game, bool fog) {
    GameObject& camera = game.CreateObject("Camera");
    camera.transform().localPosition = {0, 8, -20};
    camera.transform().localRotation = Quat::Euler(15, 0, 0);
    camera.AddComponent<Camera>();
    game.CreateObject("Sun").AddComponent<Light>().transform().localRotation = Quat::Euler(50, -30, 0);
    auto& sky = game.CreateObject("Sky").AddComponent<SkySettings>();
    sky.fog = fog;
}

void Hud(Game& game, int canvases) {
    for (int c = 0; c < canvases; ++c) {
        GameObject& canvas = game.CreateObject("Canvas");
        canvas.AddComponent<Canvas>().sortingOrder = c;
        for (int i = 0; i < 12; ++i) {
            GameObject& e = game.CreateObject("Element", &canvas.transform());
            auto& rect = e.AddComponent<RectTransform>();
            rect.anchorMin = rect.anchorMax = {0.1f + 0.07f * i, 0.9f - 0.3f * c, 0};
            rect.size = {80, 40, 0};
            auto& image = e.AddComponent<Image>();
            image.color = {0.2f, 0.4f, 0.9f};
            image.alpha = 0.8f;
            image.fillAmount = 0.3f + 0.05f * i;
            image.fillMethod = static_cast<FillMethod>(i % 3);
            if (i % 4 == 0) image.sprite = "round";
            auto& text = e.AddComponent<Text>();
            text.text = "Score " + std::to_string(1000 * i + c);
            text.fontSize = 20;
        }
    }
}

// CPU time of every thread of the process (the software renderer's too): steadier than the wall clock on a busy machine.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Whole frames, each finished before the next starts (latency); or, with
// `pipelined`, as the game's own offscreen loop ends them: one frame may still
// be drawing while the next is built, and a frame's time is the interval
// between the ends of two frames in a row.
void TimeFrames(benchmark::State& state, Bench& b, bool pipelined = false) {
    b.game->Frame(kStep, true);  // uploads the models, fills the glyph atlas
    b.context->Finish();
    std::vector<double> ms;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        b.game->Frame(kStep, true);
        if (pipelined)
            b.context->EndFrame();
        else
            b.context->Finish();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1000);
    }
    state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000 / static_cast<double>(ms.size());
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["instances"] = b.renderer->lastStats().instances;
    state.counters["triangles"] = b.renderer->lastStats().triangles;
    state.counters["hidden"] = b.renderer->lastStats().hidden;
    state.counters["draws"] = b.renderer->lastStats().meshDraws + b.renderer->lastStats().overlayDraws;
}

void BM_Render2000Models(benchmark::State& state) {
    Bench b = Start(state);
    if (!b.game) return;
    Lights(*b.game, false);
    // 50 x 40 models on the ground ahead, every one of them in view.
    for (int i = 0; i < 2000; ++i) {
        const std::string& model = kMissionModels[static_cast<std::size_t>(i) % 4 * 2 % kMissionModels.size()];
        Model(*b.game, model, {(i % 50 - 25) * 1.6f, 0, 5 + (i / 50) * 2.0f}, float(i * 37 % 360));
    }
    TimeFrames(state, b);
}
BENCHMARK(BM_Render2000Models)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Parts of the mission scene, as a mask in the benchmark's argument.
// kPipelined times the frames as the game's loop ends them (see TimeFrames).
enum Parts { kModels = 1, kHud = 2, kParticles = 4, kAll = 7, kEffects = 8, kPipelined = 16 };

// A mirror ahead of the camera and two light cones shining down on the ground.
void Effects(Game& game) {
    GameObject& mirror = game.CreateObject("Mirror");
    mirror.transform().localPosition = {0, 3, 15};
    mirror.transform().localRotation = Quat::Euler(-90, 0, 0);
    mirror.transform().localScale = {0.6f, 1, 0.4f};
    auto& surface = mirror.AddComponent<MeshRenderer>();
    surface.model = "plane";
    surface.material = "mirror";
    mirror.AddComponent<MagicMirror>();
    for (float side : {-1.0f, 1.0f}) {
        GameObject& lamp = game.CreateObject("Lamp");
        lamp.transform().localPosition = {side * 7, 6, 4};
        lamp.transform().localRotation = Quat::Euler(70, -side * 20, 0);
        auto& cone = lamp.AddComponent<LightCone>();
        cone.dist = 12;
        cone.width = cone.height = 3;
        cone._color = {1, 0.9f, 0.6f, 0.3f};
    }
}

void BM_RenderMissionScene(benchmark::State& state) {
    Bench b = Start(state);
    if (!b.game) return;
    const auto parts = static_cast<int>(state.range(0));
    Lights(*b.game, true);
    if (parts & kModels) {
        GameObject& ground = b.game->CreateObject("Ground");
        ground.transform().localScale = {30, 1, 30};
        ground.AddComponent<MeshRenderer>().model = "plane";
        // 300 models in rings around the player's spot; those behind the camera are culled.
        for (int i = 0; i < 300; ++i) {
            const float angle = float(i) * 2.39996f, radius = 6 + float(i % 60) * 1.3f;
            const std::string& model = kMissionModels[static_cast<std::size_t>(i) % kMissionModels.size()];
            const char* material = model == "health_pickup" ? "glow" : model == "fuel_barrel" ? "blink" : "default";
            Model(*b.game, model, {radius * std::cos(angle), 0, radius * std::sin(angle)}, float(i * 53 % 360), material);
        }
    }
    for (int i = 0; i < ((parts & kParticles) ? 3 : 0); ++i) {
        GameObject& fx = b.game->CreateObject("Smoke");
        fx.transform().localPosition = {float(i * 6 - 6), 1, 8};
        auto& p = fx.AddComponent<ParticleSystem>();
        p.loop = true;
        p.rate = 60;
    }
    if (parts & kHud) Hud(*b.game, 3);
    if (parts & kEffects) Effects(*b.game);
    TimeFrames(state, b, (parts & kPipelined) != 0);
}
BENCHMARK(BM_RenderMissionScene)
    ->ArgName("parts")
    ->Arg(kAll)
    ->Arg(kAll | kEffects)
    ->Arg(kAll | kPipelined)
    ->Arg(kModels)
    ->Arg(kHud)
    ->Arg(kParticles)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The game's mission scene as the player sees it: level 1 after the cutscene,
// every behaviour running, each frame drawn and finished; with the argument
// 1, ended as the game's offscreen loop ends them.
void BM_RenderMainScene(benchmark::State& state) {
    Bench b = Start(state);
    if (!b.game) return;
    InstallContent(*b.game, DefaultContentDir());
    b.game->SetRandomSeed(Random::kDefaultSeed);  // the same sky and traffic every run
    ScenarioDriver driver(*b.game, kStep);
    driver.SetRendering([](const std::string&, std::string&) { return true; });
    if (!StartMissionInPlay(driver)) {
        state.SkipWithError("the mission did not reach play");
        return;
    }
    TimeFrames(state, b, state.range(0) == 1);
    state.counters["objects"] = static_cast<double>(b.game->objectCount());
}
BENCHMARK(BM_RenderMainScene)
    ->ArgName("pipelined")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The same two scenes for a fixed number of frames, whatever the load, so an
// instruction count (valgrind --tool=callgrind --benchmark_filter=iterations)
// compares like with like between builds.
BENCHMARK(BM_RenderMissionScene)
    ->ArgName("parts")
    ->Arg(kAll)
    ->Arg(kAll | kEffects)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_RenderMainScene)->ArgName("pipelined")->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// Each part of the mission scene alone, at two frame counts: the difference of
// two counts is the cost of the extra frames, without the scene's setup.
BENCHMARK(BM_RenderMissionScene)
    ->ArgName("parts")
    ->Arg(0)
    ->Arg(kModels)
    ->Arg(kHud)
    ->Arg(kParticles)
    ->Arg(kAll)
    ->Arg(kAll | kEffects)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK(BM_RenderMainScene)->ArgName("pipelined")->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace ms
