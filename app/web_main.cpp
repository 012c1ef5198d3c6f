// The mechshift page: the game driven by the browser's animation frames.
#include <emscripten/emscripten.h>

#include <memory>

#include "engine/content/registry.hpp"
#include "engine/platform/web/web_app.hpp"
#include "game/game_types.hpp"

namespace {

void RunFrame(void* app) { static_cast<ms::WebApp*>(app)->Frame(); }

}  // namespace

int main(int argc, char** argv) {
    ms::RegisterGameTypes(ms::Registry::Instance());
    ms::SendLogToConsole();
    ms::Log argumentLog;
    const ms::WebOptions options = ms::ParseWebArguments(argc, argv, argumentLog);
    // The page owns the game for as long as it is open; the browser frees it
    // with the page, so it is never deleted here.
    ms::WebApp* app = std::make_unique<ms::WebApp>(options).release();
    // The page's glue and its test reach the game through this handle.
    EM_ASM({ if (Module.onGameReady) Module.onGameReady($0); }, app);
    emscripten_set_main_loop_arg(RunFrame, app, 0, true);
    return 0;
}
