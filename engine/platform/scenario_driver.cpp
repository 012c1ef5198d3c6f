/*
 * Carries out scenario steps on a running game and answers questions about its state. Steps that
 * name an object resolve the REF through Object, and those that name a member of a component go on
 * through TargetOn; a failure comes back as a status with a message. Scene, Wait, Real, Frames,
 * Press and Touch advance the game through Frame, while the other steps change state at once and
 * leave the reaction to a later frame. The text variants parse their argument by the declared
 * type, then hand it to the variant that takes a Value. Between steps the driver remembers the
 * positions saved by Enter, which Leave uses up.
 */
#include "engine/platform/scenario_driver.hpp"

#include <array>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/scenario_refs.hpp"
#include "engine/platform/scenario_values.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ms {

namespace {

// Matches the frame loop's tolerance for "has this much time passed".
constexpr double kTimeEpsilon = 1e-6;
// A scene load lands at the end of the frame that asked for it; give it one frame of slack.
constexpr int kSceneLoadFrames = 2;
// Added to the y of the trigger's centre when Leave has no saved position: a centre of (2, 1, 0)
// sends the object to (2, 10001, 0).
constexpr float kLeaveDistance = 10000;

// Query checks the argument count against this table before it indexes the arguments, so a row and
// its branch in Query must agree. A name added here without a branch falls through to the `field`
// code at the end, which reads arguments[1]. The order of the rows is the order in WhatNames.
constexpr std::array kWhats{
    WhatInfo{"key", 1, false},          WhatInfo{"keys", 1, false},   WhatInfo{"active", 1, false},
    WhatInfo{"activeself", 1, false},   WhatInfo{"exists", 1, false}, WhatInfo{"text", 1, false},
    WhatInfo{"fill", 1, false},         WhatInfo{"interactable", 1, false}, WhatInfo{"field", 2, false},
    WhatInfo{"shared", 1, false},       WhatInfo{"pos", 1, false},    WhatInfo{"tagged", 1, false},
    WhatInfo{"timescale", 0, false},    WhatInfo{"scene", 0, false},  WhatInfo{"toasts", 0, false},
    WhatInfo{"log", 0, true},           WhatInfo{"time", 0, false},
};

// Shared by `pos` and `tagged`, so both give a position in the same [x, y, z] shape.
Value PositionValue(Vec3 p) { return Value(Value::List{Value(p.x), Value(p.y), Value(p.z)}); }

// Looks through lists to their element type: "list<object>" has 12 characters, so substr(5, 6)
// leaves "object", which is a reference. Any other name counts as a reference only if the registry
// knows it as a class.
bool IsReferenceType(std::string_view typeName) {
    if (typeName == "object") return true;
    if (typeName.rfind("list<", 0) == 0) return IsReferenceType(typeName.substr(5, typeName.size() - 6));
    return Registry::Instance().FindClass(typeName) != nullptr;
}

// Searches the children too, so a REF may name a parent of the element. className only serves the
// error message and has to be kept in step with T by the caller.
template <class T>
StepResult<T*> ElementOn(GameObject& object, const char* className) {
    if (T* element = object.GetComponentInChildren<T>(true)) return {element, {}};
    return {nullptr, StepStatus::Error(object.Path() + " has no " + className)};
}

}  // namespace

// Returns null for an unknown name. The pointer goes into a constant table, so it stays valid for
// the whole run.
const WhatInfo* FindWhat(std::string_view name) {
    for (const WhatInfo& what : kWhats)
        if (what.name == name) return &what;
    return nullptr;
}

std::string WhatNames() {
    std::string names;
    for (const WhatInfo& what : kWhats) {
        if (!names.empty()) names += ", ";
        names += what.name;
    }
    return names;
}

// Keeps a pointer to the game without owning it, so the game must outlive the driver. The step
// must be above zero, because Wait and Real loop until the game's clock has moved far enough.
ScenarioDriver::ScenarioDriver(Game& game, double stepSeconds) : game_(&game), step_(stepSeconds) {}

// The second argument is true once a screenshotter has been set; that alone decides it for each
// frame.
void ScenarioDriver::Frame() { game_->Frame(step_, static_cast<bool>(screenshotter_)); }

StepStatus ScenarioDriver::Screenshot(std::string_view file) {
    // Checked before the headless case, so a step without a file fails with or without rendering.
    if (file.empty()) return StepStatus::Error("screenshot needs a file: usage screenshot FILE");
    // Without a screenshotter the step logs a note and succeeds, which lets the same script run
    // headless.
    if (!screenshotter_) {
        game_->log().Info("headless: no picture for " + std::string(file));
        return {};
    }
    std::string error;
    if (!screenshotter_(std::string(file), error)) return StepStatus::Error("screenshot " + std::string(file) + ": " + error);
    return {};
}

// Either value is set and the status is ok, or value is null and the status holds the reason.
// Callers therefore test value and pass the status on.
StepResult<GameObject*> ScenarioDriver::Object(std::string_view ref) {
    RefLookup lookup = ResolveRef(*game_, ref);
    if (lookup.object) return {lookup.object, {}};
    return {nullptr, StepStatus::Error(std::string(ref) + ": " + lookup.error)};
}

// ---------------------------------------------------------------- steps

void ScenarioDriver::SetKey(std::string_view key, int value) { game_->store().SetInt(key, value); }

void ScenarioDriver::SetKeyText(std::string_view key, std::string_view text) { game_->store().SetString(key, text); }

// Success is judged by the load counter, not by the scene's name, so loading the scene that is
// already running also counts.
StepStatus ScenarioDriver::Scene(std::string_view name) {
    const int loadsBefore = game_->sceneLoadCount();
    // Remembers where the log ends now, so that an older error is not reported as the reason for
    // this failure.
    const std::size_t logBefore = game_->log().Lines().size();
    game_->LoadScene(name);
    for (int i = 0; i < kSceneLoadFrames && game_->sceneLoadCount() == loadsBefore; ++i) Frame();
    if (game_->sceneLoadCount() == loadsBefore) {
        std::string reason = "no scene file?";
        const auto& lines = game_->log().Lines();
        // The min keeps the start index within the log should it hold fewer lines than before. The
        // first error since the request becomes the reason.
        for (std::size_t i = std::min(logBefore, lines.size()); i < lines.size(); ++i)
            if (lines[i].level == LogLevel::Error) {
                reason = lines[i].text;
                break;
            }
        return StepStatus::Error("scene " + std::string(name) + " did not load: " + reason);
    }
    Frame();  // the scene's Start runs in the frame after the load
    return {};
}

// At normal speed with a step of 1/60 s, Wait(0.1) runs 6 frames. The epsilon absorbs rounding in
// the summed steps; without it a total just under 0.1 would cost a seventh frame. Zero or negative
// seconds run no frame.
void ScenarioDriver::Wait(double seconds) {
    const double gameStart = game_->time().time;
    const double realStart = game_->time().unscaledTime;
    while (game_->time().time - gameStart + kTimeEpsilon < seconds) {
        // Read again before each frame, since the game may pause or resume during the wait. Real
        // time is counted from the start of the wait, not from the moment of the pause: if the
        // game pauses after 2 s of a 3 s wait at normal speed, about 1 s more ends it.
        bool paused = game_->time().timeScale < kPausedTimeScale;
        if (paused && game_->time().unscaledTime - realStart + kTimeEpsilon >= seconds) break;
        Frame();
    }
}

// Counts unscaled time only, so a paused or slowed game does not change how long this takes.
void ScenarioDriver::Real(double seconds) {
    const double realStart = game_->time().unscaledTime;
    while (game_->time().unscaledTime - realStart + kTimeEpsilon < seconds) Frame();
}

void ScenarioDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

StepStatus ScenarioDriver::Press(std::string_view ref) {
    // A REF that fails to resolve, or an object without a Button, returns before any frame runs,
    // so a failed step does not advance the game.
    auto object = Object(ref);
    if (!object.value) return object.status;
    auto* button = object.value->GetComponent<Button>();
    if (!button) return StepStatus::Error(std::string(ref) + " has no Button");
    button->Press();  // a hidden or non-interactable button ignores it, as it would the player
    Frame();
    return {};
}

StepStatus ScenarioDriver::Touch(std::string_view ref) {
    auto object = Object(ref);
    if (!object.value) return object.status;
    game_->Touch(*object.value);
    Frame();
    return {};
}

// Target is deduced from the finder passed in: FindOperationOn gives an operation, FindFieldOn a
// field. On failure the returned target is empty and the status says whether the object or the
// member was at fault.
template <class Target>
StepResult<Target> ScenarioDriver::TargetOn(std::string_view ref, std::string_view classAndMember,
                                            Target (*find)(GameObject&, std::string_view, std::string&)) {
    auto object = Object(ref);
    if (!object.value) return {{}, object.status};
    std::string error;
    Target target = find(*object.value, classAndMember, error);
    if (!target.component) return {{}, StepStatus::Error(error)};
    return {target, {}};
}

// A null Value means that no argument was given. The two checks below compare that with the
// operation's declared type before the call, so an operation gets an argument exactly when it
// declares one.
StepStatus ScenarioDriver::Call(std::string_view ref, std::string_view classAndOperation, const Value& argument) {
    auto target = TargetOn(ref, classAndOperation, &FindOperationOn);
    if (!target.value.operation) return target.status;
    const OperationInfo& operation = *target.value.operation;
    if (operation.argType.empty() && !argument.IsNull())
        return StepStatus::Error(std::string(classAndOperation) + " takes no argument");
    if (!operation.argType.empty() && argument.IsNull())
        return StepStatus::Error(std::string(classAndOperation) + " needs an argument (" + operation.argType + ")");
    ScenarioRefResolver resolver(*game_);
    std::string error;
    if (!operation.call(*target.value.component, argument, resolver, error))
        return StepStatus::Error(std::string(classAndOperation) + ": " + error);
    return {};
}

// Finds the operation once here to learn its argument type, and Call finds it again to run it.
// Empty text counts as no argument.
StepStatus ScenarioDriver::CallWithText(std::string_view ref, std::string_view classAndOperation,
                                        std::string_view argument) {
    if (argument.empty()) return Call(ref, classAndOperation);
    auto target = TargetOn(ref, classAndOperation, &FindOperationOn);
    if (!target.value.operation) return target.status;
    const std::string& type = target.value.operation->argType;
    // The loose reading stands only when the operation declares no type; Call then decides whether
    // to refuse it. With a declared type the parse below sets the value or ends the step with an
    // error.
    Value value = ParseLooseValue(argument);
    std::string error;
    if (!type.empty() && !ParseValueOfType(type, IsReferenceType(type), argument, value, error))
        return StepStatus::Error(std::string(classAndOperation) + ": " + error);
    return Call(ref, classAndOperation, value);
}

StepStatus ScenarioDriver::Put(std::string_view ref, Vec3 position) {
    auto object = Object(ref);
    if (!object.value) return object.status;
    object.value->transform().SetPosition(position);
    return {};
}

// mover and centre are written only on success, so callers must check the status before using
// them.
StepStatus ScenarioDriver::MoverAndTriggerCentre(std::string_view ref, std::string_view trigger, GameObject*& mover,
                                                 Vec3& centre) {
    auto object = Object(ref);
    if (!object.value) return object.status;
    auto volume = Object(trigger);
    if (!volume.value) return volume.status;
    Collider* chosen = nullptr;
    // The first collider marked as a trigger wins, so an object that has both a solid collider and
    // a trigger volume yields the trigger. With none marked, the first lookup of any collider is
    // used.
    for (Collider* collider : volume.value->GetComponents<Collider>())
        if (collider->isTrigger) {
            chosen = collider;
            break;
        }
    if (!chosen) chosen = volume.value->GetComponent<Collider>();
    if (!chosen) return StepStatus::Error(volume.value->Path() + " has no collider");
    mover = object.value;
    // The collider's center is relative to its object, so it goes through the transform to become
    // a position the mover can be given.
    centre = volume.value->transform().TransformPoint(chosen->center);
    return {};
}

StepStatus ScenarioDriver::Enter(std::string_view ref, std::string_view trigger) {
    GameObject* mover = nullptr;
    Vec3 centre;
    if (StepStatus status = MoverAndTriggerCentre(ref, trigger, mover, centre); !status.ok()) return status;
    // Drops entries whose object is gone, along with any earlier entry for this mover, so there is
    // at most one per object. Entering A and then B without leaving saves the spot inside A, and
    // Leave returns the mover there.
    std::erase_if(positionsBeforeEnter_, [&](const auto& entry) { return !entry.first || entry.first == mover; });
    positionsBeforeEnter_.emplace_back(mover, mover->transform().position());
    mover->transform().SetPosition(centre);
    return {};
}

// The saved position is looked up by mover alone, so it applies whichever trigger is named. The
// trigger must still resolve and have a collider, because its centre is worked out first.
StepStatus ScenarioDriver::Leave(std::string_view ref, std::string_view trigger) {
    GameObject* mover = nullptr;
    Vec3 centre;
    if (StepStatus status = MoverAndTriggerCentre(ref, trigger, mover, centre); !status.ok()) return status;
    Vec3 away = centre + Vec3(0, kLeaveDistance, 0);
    for (auto it = positionsBeforeEnter_.begin(); it != positionsBeforeEnter_.end(); ++it)
        if (it->first == mover) {
            away = it->second;
            // Each saved position serves one Leave; a second one without a new Enter uses the
            // fallback above the trigger.
            positionsBeforeEnter_.erase(it);
            break;
        }
    mover->transform().SetPosition(away);
    return {};
}

StepStatus ScenarioDriver::SetField(std::string_view ref, std::string_view classAndField, const Value& value) {
    auto target = TargetOn(ref, classAndField, &FindFieldOn);
    if (!target.value.field) return target.status;
    ScenarioRefResolver resolver(*game_);
    std::string error;
    if (!target.value.field->set(*target.value.component, value, resolver, error))
        return StepStatus::Error(std::string(classAndField) + ": " + error);
    return {};
}

// Finds the field for its declared type, parses the text by it, and lets SetField look it up again
// and store the value. A parse error leaves the field untouched.
StepStatus ScenarioDriver::SetFieldText(std::string_view ref, std::string_view classAndField, std::string_view text) {
    auto target = TargetOn(ref, classAndField, &FindFieldOn);
    if (!target.value.field) return target.status;
    Value value;
    std::string error;
    if (!ParseValueOfType(target.value.field->typeName, target.value.field->isReference, text, value, error))
        return StepStatus::Error(std::string(classAndField) + ": " + error);
    return SetField(ref, classAndField, value);
}

StepStatus ScenarioDriver::SetShared(std::string_view classAndField, const Value& value) {
    std::string error;
    const SharedFieldInfo* field = FindSharedField(classAndField, error);
    if (!field) return StepStatus::Error(error);
    if (!field->set(*game_, value, error)) return StepStatus::Error(std::string(classAndField) + ": " + error);
    return {};
}

// The false marks the field as no reference, so the text is parsed by the type name alone.
StepStatus ScenarioDriver::SetSharedText(std::string_view classAndField, std::string_view text) {
    std::string error;
    const SharedFieldInfo* field = FindSharedField(classAndField, error);
    if (!field) return StepStatus::Error(error);
    Value value;
    if (!ParseValueOfType(field->typeName, false, text, value, error))
        return StepStatus::Error(std::string(classAndField) + ": " + error);
    return SetShared(classAndField, value);
}

// Stops at the first component with a Die operation, whether or not the call succeeds, so at most
// one is run. No frame follows; later effects show once another step runs one.
StepStatus ScenarioDriver::Kill(std::string_view ref) {
    auto object = Object(ref);
    if (!object.value) return object.status;
    const Registry& registry = Registry::Instance();
    for (std::size_t i = 0; i < object.value->components().size(); ++i) {
        // An object marked for removal is still in the scene until the end of the frame, and can die again.
        Component* component = object.value->components()[i].get();
        if (!component) continue;
        const ClassInfo* info = registry.ClassOf(*component);
        const OperationInfo* die = info ? info->FindOperation("Die") : nullptr;
        if (!die) continue;
        ScenarioRefResolver resolver(*game_);
        std::string error;
        if (!die->call(*component, Value(), resolver, error))
            return StepStatus::Error(info->name + ".Die: " + error);
        return {};
    }
    return StepStatus::Error(std::string(ref) + " has no health status (no component with a Die operation)");
}

// Sets the axis and the button under the same name, so the script need not say which one the game
// reads. A value of -1 gives an axis of -1 and a held button; 0 releases it.
void ScenarioDriver::Input(std::string_view name, float value) {
    game_->input().SetAxis(name, value);
    game_->input().SetButton(name, value != 0);
}

// ---------------------------------------------------------------- questions

StepResult<Value> ScenarioDriver::Query(std::string_view what, const std::vector<std::string>& arguments) {
    const WhatInfo* info = FindWhat(what);
    if (!info) return {{}, StepStatus::Error("unknown WHAT '" + std::string(what) + "'")};
    // A text WHAT such as `log` has 0 words in the table but takes its whole text as one argument.
    const std::size_t wanted = info->text ? 1 : static_cast<std::size_t>(info->words);
    if (arguments.size() != wanted)
        return {{}, StepStatus::Error(std::string(what) + " takes " + std::to_string(wanted) + " argument(s)")};

    if (what == "key") return {Value(game_->store().GetInt(arguments[0], 0)), {}};
    if (what == "keys") return {Value(game_->store().GetString(arguments[0], "")), {}};
    if (what == "timescale") return {Value(game_->time().timeScale), {}};
    if (what == "time") return {Value(game_->time().time), {}};
    if (what == "scene") return {Value(game_->sceneName()), {}};
    if (what == "log") return {Value(game_->log().Contains(arguments[0])), {}};
    if (what == "toasts") {
        Value::List toasts;
        for (const std::string& t : game_->toasts()) toasts.push_back(Value(t));
        return {Value(std::move(toasts)), {}};
    }
    if (what == "tagged") {
        Value::List tagged;
        for (GameObject* o : game_->FindGameObjectsWithTag(arguments[0]))
            tagged.push_back(Value(Value::List{Value(o->Path()), PositionValue(o->transform().position())}));
        return {Value(std::move(tagged)), {}};
    }
    if (what == "shared") {
        std::string error;
        const SharedFieldInfo* field = FindSharedField(arguments[0], error);
        if (!field) return {{}, StepStatus::Error(error)};
        return {field->get(*game_), {}};
    }
    // An object that does not exist is an answer here, false, not an error. Only a REF that is
    // itself invalid fails the step, unlike the questions below, where a missing object is an
    // error.
    if (what == "exists") {
        RefLookup lookup = ResolveRef(*game_, arguments[0]);
        if (lookup.status == RefStatus::Invalid) return {{}, StepStatus::Error(arguments[0] + ": " + lookup.error)};
        return {Value(lookup.object != nullptr), {}};
    }

    // The rest ask about one object.
    auto object = Object(arguments[0]);
    if (!object.value) return {{}, object.status};
    GameObject& o = *object.value;
    if (what == "active") return {Value(o.activeInHierarchy()), {}};
    if (what == "activeself") return {Value(o.activeSelf()), {}};
    if (what == "pos") return {PositionValue(o.transform().position()), {}};
    if (what == "text") {
        auto text = ElementOn<Text>(o, "Text");
        if (!text.value) return {{}, text.status};
        return {Value(text.value->text), {}};
    }
    if (what == "fill") {
        auto image = ElementOn<Image>(o, "Image");
        if (!image.value) return {{}, image.status};
        return {Value(image.value->fillAmount), {}};
    }
    if (what == "interactable") {
        auto button = ElementOn<Button>(o, "Button");
        if (!button.value) return {{}, button.status};
        return {Value(button.value->interactable), {}};
    }
    // field REF Class.field
    std::string error;
    // Reached by `field` alone, the one WHAT with two words, which makes arguments[1] present
    // here.
    FieldTarget target = FindFieldOn(o, arguments[1], error);
    if (!target.field) return {{}, StepStatus::Error(error)};
    return {target.field->get(*target.component), {}};
}

}  // namespace ms
