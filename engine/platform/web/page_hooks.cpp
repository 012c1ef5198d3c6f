// What the page's glue (and the browser test through it) may ask of the game.
// Every hook takes the handle that main passed to Module.onGameReady.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/scenario_driver.hpp"
#include "engine/platform/web/web_app.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

using ms::WebApp;

extern "C" {

// The player tapped the start overlay.
EMSCRIPTEN_KEEPALIVE void ms_web_start(WebApp* app) { app->Start(); }

EMSCRIPTEN_KEEPALIVE const char* ms_web_scene(WebApp* app) { return app->game().sceneName().c_str(); }

EMSCRIPTEN_KEEPALIVE int ms_web_frame_count(WebApp* app) { return static_cast<int>(app->game().time().frameCount); }

// The text shown by the object at `path` ("/Canvas/Counter", or a name), or
// an empty text when there is no such object or it shows none.
EMSCRIPTEN_KEEPALIVE const char* ms_web_text(WebApp* app, const char* path) {
    const ms::GameObject* object = app->game().FindAny(path);
    const ms::Text* text = object ? object->GetComponent<ms::Text>() : nullptr;
    if (object && !text) text = object->GetComponentInChildren<ms::Text>();
    return app->Keep(text ? text->text : std::string());
}

// "x y width height" of a UI element in CSS pixels of the canvas, or an
// empty text when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* ms_web_rect(WebApp* app, const char* path) {
    const ms::GameObject* object = app->game().FindAny(path);
    if (!object) return app->Keep({});
    const ms::ScreenRect r = ms::LayoutRect(*object, app->canvas().size());
    const float css = app->canvas().pixelsPerCssPixel();
    char line[96];
    std::snprintf(line, sizeof line, "%.2f %.2f %.2f %.2f", r.x / css, r.y / css, r.width / css, r.height / css);
    return app->Keep(line);
}

// 1 when the object at `path` is active in the hierarchy, else 0 (also when there is none).
EMSCRIPTEN_KEEPALIVE int ms_web_active(WebApp* app, const char* path) {
    const ms::GameObject* object = app->game().FindAny(path);
    return object && object->activeInHierarchy() ? 1 : 0;
}

// The stored integer under `key` (0 when there is none).
EMSCRIPTEN_KEEPALIVE int ms_web_key(WebApp* app, const char* key) { return app->game().store().GetInt(key, 0); }

// Whether a log line containing `fragment` was written during this run.
EMSCRIPTEN_KEEPALIVE int ms_web_log_contains(WebApp* app, const char* fragment) {
    return app->game().log().Contains(fragment) ? 1 : 0;
}

// The page's safe-area insets (notches, rounded corners, the home bar) in CSS
// pixels; every canvas keeps its controls inside them.
EMSCRIPTEN_KEEPALIVE void ms_web_safe_area(WebApp* app, float left, float top, float right, float bottom) {
    const float css = app->canvas().pixelsPerCssPixel();
    app->game().Shared<ms::SafeAreaInsets>() = {left * css, top * css, right * css, bottom * css};
}

// What a scenario's `print` would show for "WHAT ARGUMENTS..." ("active /HUD",
// "field /MobileInput/Joystick Joystick.x", "timescale"), as JSON; an empty
// text when the question names nothing.
EMSCRIPTEN_KEEPALIVE const char* ms_web_ask(WebApp* app, const char* question) {
    std::istringstream words(question);
    std::string what, word;
    words >> what;
    std::vector<std::string> arguments;
    while (words >> word) arguments.push_back(word);
    ms::ScenarioDriver driver(app->game());
    const auto answer = driver.Query(what, arguments);
    return app->Keep(answer.status.ok() ? answer.value.ToJson() : std::string());
}

}  // extern "C"
