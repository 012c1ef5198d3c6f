#pragma once
// The steps of a scenario as operations on a running game, and the questions
// a scenario can ask of it. The script runner and the test harness both drive
// games through this class, so a step means the same in a script and in C++.
//
// Frames always advance by the driver's fixed real step (1/60 s by default).
//   Wait(s)   frames until game time has advanced by s; while the game is
//             paused (time scale below 0.01) it ends once s seconds of real
//             time have passed instead, so a paused game never hangs a script.
//   Press, Touch  queue the player's click or touch, then run one frame so
//             that the next step sees its effect.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/value.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/scenario_refs.hpp"

namespace ms {

class Game;
class GameObject;

// Exit codes of a scenario run.
inline constexpr int kScenarioPassed = 0;
inline constexpr int kScenarioExpectFailed = 1;
inline constexpr int kScenarioScriptError = 2;  // unknown step, class or field, or a REF naming nothing

struct StepStatus {
    int code = kScenarioPassed;
    std::string message;

    bool ok() const { return code == kScenarioPassed; }
    static StepStatus Error(std::string message) { return {kScenarioScriptError, std::move(message)}; }
};

template <class T>
struct StepResult {
    T value{};
    StepStatus status;
};

// What `print` and `expect` can ask for, and the words each takes.
struct WhatInfo {
    std::string_view name;
    int words;      // REF, KEY, TAG or Class.field words after the name
    bool text;      // takes a text to the end of the line instead (log)
};
const WhatInfo* FindWhat(std::string_view name);
// "key, keys, active, ..." for messages.
std::string WhatNames();

class ScenarioDriver {
public:
    static constexpr double kDefaultStepSeconds = 1.0 / 60.0;
    // Below this time scale the game counts as paused for `Wait`.
    static constexpr float kPausedTimeScale = 0.01f;

    explicit ScenarioDriver(Game& game, double stepSeconds = kDefaultStepSeconds);

    Game& game() const { return *game_; }
    double stepSeconds() const { return step_; }
    // Draws every frame and lets `screenshot` steps save the picture (offscreen runs).
    using Screenshotter = std::function<bool(const std::string& file, std::string& error)>;
    void SetRendering(Screenshotter screenshotter) { screenshotter_ = std::move(screenshotter); }
    void SetStepSeconds(double seconds) { step_ = seconds; }

    // --- steps ---
    void SetKey(std::string_view key, int value);
    void SetKeyText(std::string_view key, std::string_view text);
    // Loads the scene and runs frames until it has started (its Start has run).
    StepStatus Scene(std::string_view name);
    void Wait(double seconds);
    void Real(double seconds);
    void Frames(int count);
    // Saves the last frame as a PNG file; headless runs draw nothing and only note it.
    StepStatus Screenshot(std::string_view file);
    StepStatus Press(std::string_view ref);
    StepStatus Touch(std::string_view ref);
    StepStatus Call(std::string_view ref, std::string_view classAndOperation, const Value& argument = {});
    // The argument as a script writes it, read as the operation's argument type.
    StepStatus CallWithText(std::string_view ref, std::string_view classAndOperation, std::string_view argument);
    StepStatus Put(std::string_view ref, Vec3 position);
    // Moves REF to the centre of TRIGGER's collider; Leave puts it back where
    // it was before Enter (10000 units above the trigger if it never entered).
    StepStatus Enter(std::string_view ref, std::string_view trigger);
    StepStatus Leave(std::string_view ref, std::string_view trigger);
    StepStatus SetField(std::string_view ref, std::string_view classAndField, const Value& value);
    StepStatus SetFieldText(std::string_view ref, std::string_view classAndField, std::string_view text);
    StepStatus SetShared(std::string_view classAndField, const Value& value);
    StepStatus SetSharedText(std::string_view classAndField, std::string_view text);
    // Runs the registered "Die" operation of the first component on REF that has one.
    StepStatus Kill(std::string_view ref);
    // A named axis takes the value; a button or key of that name is held while it is nonzero.
    void Input(std::string_view name, float value);

    // --- questions ---
    // `arguments` are the WHAT's words (or its text). Numbers, bools and texts
    // come as such; pos as [x, y, z]; toasts as a list of texts; tagged as a
    // list of [path, [x, y, z]].
    StepResult<Value> Query(std::string_view what, const std::vector<std::string>& arguments);

    // The object a REF names, or an error (code 2) saying why there is none.
    StepResult<GameObject*> Object(std::string_view ref);

private:
    void Frame();
    // The REF's object, then "Class.member" on it through `find`.
    template <class Target>
    StepResult<Target> TargetOn(std::string_view ref, std::string_view classAndMember,
                                Target (*find)(GameObject&, std::string_view, std::string&));
    // The objects of `enter` and `leave`: what moves, and the centre of the trigger's volume.
    StepStatus MoverAndTriggerCentre(std::string_view ref, std::string_view trigger, GameObject*& mover, Vec3& centre);

    Game* game_;
    double step_;
    Screenshotter screenshotter_;
    std::vector<std::pair<Ref<GameObject>, Vec3>> positionsBeforeEnter_;
};

}  // namespace ms
