/*
 * Lets the bot play a list of levels and reports how it went, drawing nothing, drawing offscreen
 * or showing a paced window. The run checks the robot, opens a drawing target if one is wanted,
 * sets up the game and hands the levels to the campaign, which calls back with mission reports.
 * The game's renderer callback draws through the same context that later supplies pictures for the
 * driver and the final screenshot, so that context is opened before the game and outlives it. The
 * number of wins, and whether the screenshot was written, decide the exit code.
 */
#include "app/autoplay/AutoplayRun.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "engine/core/game.hpp"
#include "engine/platform/headless.hpp"
#include "engine/platform/offscreen.hpp"
#include "engine/platform/scenario_driver.hpp"
#include "engine/platform/screenshot.hpp"
#include "engine/platform/window.hpp"
#include "engine/platform/window_game.hpp"
#include "engine/render/readback.hpp"
#include "engine/render/renderer.hpp"
#include "game/autoplay/Campaign.hpp"
#include "game/autoplay/NavSteering.hpp"

namespace ms {

namespace {

constexpr int kBarWidth = 30;

void DrawBar(std::ostream& err, int done, int total, const MissionReport& last, int won) {
    // Integer division rounds down, so the bar is full only when done reaches total: 7 of 40 gives
    // 210 / 40 = 5 marks. A total of 0 would divide by zero and shows a full bar instead.
    const int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    // The carriage return goes back over the previous bar, and the escape sequence at the end
    // erases what a longer line left behind. The flush is needed because no newline is written.
    err << "\r[" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] " << done << '/' << total
        << "  won " << won << "  level " << last.level << ' ' << (last.won ? "won " : "LOST") << "\x1b[K"
        << std::flush;
}

// Where the frames are drawn, if anywhere.
struct View {
    // After a successful Open exactly one of offscreen and window is set, and the other methods
    // choose their path by it. The renderer is declared after both, so it is destroyed while its
    // context still exists.
    std::unique_ptr<OffscreenContext> offscreen;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::chrono::steady_clock::time_point lastShown = std::chrono::steady_clock::now();

    // Creates the context first and the renderer second. On failure it prints the reason to err
    // and returns false, and the view must not be drawn with.
    bool Open(AutoplayView kind, const PlayOptions& options, std::ostream& err) {
        std::string error;
        if (kind == AutoplayView::Offscreen) {
            offscreen = OffscreenContext::Create(options.width, options.height, error);
        } else {
            WindowOptions windowOptions;
            windowOptions.width = options.width;
            windowOptions.height = options.height;
            windowOptions.title = "mechshift autoplay";
            window = Window::Open(windowOptions, error);
        }
        if (!offscreen && !window) {
            err << "mechshift: " << (kind == AutoplayView::Offscreen ? "offscreen rendering: " : "") << error << '\n';
            return false;
        }
        RendererOptions rendererOptions;
        rendererOptions.contentDir = options.game.contentDir;
        renderer = Renderer::Create(rendererOptions, error);
        if (!renderer) err << "mechshift: renderer: " << error << '\n';
        return renderer != nullptr;
    }

    // Called by the game as its renderer. Offscreen frames have the size from the options and run
    // as fast as they can; window frames take the current framebuffer size and wait for their
    // turn.
    void Draw(Game& game, const PlayOptions& options, double step) {
        if (offscreen) {
            renderer->Render(game, options.width, options.height);
            offscreen->EndFrame();
            return;
        }
        renderer->Render(game, window->framebufferWidth(), window->framebufferHeight());
        window->SwapBuffers();
        window->PollEvents();
        // Shown at the pace of play, so that it can be watched.
        const auto due = lastShown + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                         std::chrono::duration<double>(step));
        // Returns at once when the due time has already passed, so a late frame is not delayed
        // further.
        std::this_thread::sleep_until(due);
        // Keeping the due time rather than the present lets slightly late frames catch up, but by
        // 100 ms at most. After a stall of 2 s at 1/60 s per frame, about six frames are hurried
        // instead of some 120.
        lastShown = std::max(due, std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
    }

    RgbaImage Picture(const PlayOptions& options) const {
        if (offscreen) return offscreen->Read();
        (void)options;
        return ReadPixels(window->framebufferWidth(), window->framebufferHeight());
    }
};

}  // namespace

int RunAutoplay(const PlayOptions& options, AutoplayView view, const std::vector<int>& levels, int robot,
                bool progressBar, std::ostream& out, std::ostream& err) {
    if (robot < 0 || robot >= Campaign::kRobots) {
        err << "mechshift: --robot " << robot << ": expected a robot from 0 to " << Campaign::kRobots - 1 << '\n';
        return kScenarioScriptError;
    }
    // Declared before the game because the callbacks set below hold references to it.
    View drawn;
    if (view != AutoplayView::Headless && !drawn.Open(view, options, err)) return kScenarioScriptError;
    int code = 0;
    {
        Game game;
        if (!ConfigureGame(game, options.game, err)) return kScenarioScriptError;
        game.SetRandomSeed(Random::kDefaultSeed);  // every campaign plays alike
        // The table and the bar are what a campaign shows; the game's own log stays in memory.
        game.log().SetEcho(false);
        // Driver, steering and campaign are built on one another and on the game, so they are
        // declared in that order and destroyed in reverse.
        ScenarioDriver driver(game, options.game.stepSeconds);
        NavSteering steering;
        Campaign campaign(driver, steering);
        if (view != AutoplayView::Headless) {
            const double step = options.game.stepSeconds;
            // The step is captured by value because the local variable ends with this block, while
            // the callback is called later, during the campaign.
            game.SetRenderer([&drawn, &options, step](Game& g) { drawn.Draw(g, options, step); });
            driver.SetRendering([&drawn, &options](const std::string& file, std::string& why) {
                return WritePng(drawn.Picture(options), file, why);
            });
            // Only a window can be closed by the user, so an offscreen campaign gets no such
            // condition.
            if (drawn.window)
                campaign.SetKeepGoing([&drawn] { return !drawn.window->closeRequested(); }, "the window was closed");
        }
        int won = 0;
        const int total = static_cast<int>(levels.size());
        const std::vector<MissionReport> reports =
            campaign.Run(levels, robot, out, [&](int done, const MissionReport& report) {
                won += report.won ? 1 : 0;
                if (progressBar) DrawBar(err, done, total, report, won);
            });
        if (progressBar) err << '\n';
        err << CampaignSummary(reports);
        double gameSeconds = 0, wallSeconds = 0;
        for (const MissionReport& report : reports) {
            gameSeconds += report.seconds;
            wallSeconds += report.wallSeconds;
        }
        out << "{\"what\":\"campaign\",\"robot\":" << robot << ",\"missions\":" << total << ",\"won\":" << won
            << ",\"game_seconds\":" << gameSeconds << ",\"wall_seconds\":" << wallSeconds << "}" << std::endl;
        // The total is the number of levels asked for, so a level that never reported a win counts
        // against the result, even if it was not played.
        code = won == total ? 0 : 1;
        // A headless view was never opened and has neither context nor window to read from, so the
        // check on the view must stay.
        if (options.screenshot && view != AutoplayView::Headless) {
            std::string error;
            if (!WritePng(drawn.Picture(options), *options.screenshot, error)) {
                err << "mechshift: screenshot: " << error << '\n';
                code = 1;
            }
        }
    }
    return code;
}

}  // namespace ms
