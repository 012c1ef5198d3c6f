#include "game/autoplay/AutoPilot.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "game/autoplay/Steering.hpp"
#include "game/player/Transformation.hpp"
#include "game/state/GameHandler.hpp"
#include "game/state/level_setting.hpp"
#include "kit/character/character_motor.hpp"
#include "kit/character/health_status.hpp"
#include "kit/character/shot_hit_status.hpp"
#include "kit/minimap/mini_map.hpp"
#include "kit/navigation/nav_agent.hpp"
#include "kit/vehicles/drone_controller.hpp"

namespace ms {

namespace {

// Buttons a player presses whenever they are shown: they only stand between
// the player and the fight (the cutscene's skip, the briefing's continue, a
// level's "go on" canvas).
constexpr const char* kDialogOperations[] = {"GameHandler.SkipCutScene", "GameHandler.Continue",
                                             "level5condition.play", "story_can_enem_contr.story_continue"};
// The plain shot of each form.
constexpr const char* kShootOperations[] = {"Transformation.shooting",      "Transformation.Car_shooting",
                                            "Transformation.tank_shooting", "Transformation.bike_shooting",
                                            "Attacks.Robot_shoot",          "Attacks.UFO_shoot",
                                            "Attacks.Drone_shoot",          "Attacks.Heli_shoot",
                                            "Attacks.Dino_shoot",           "Attacks.Dino_shoot2"};
// The buttons that turn a vehicle or flying form back into the robot.
constexpr const char* kRobotFormOperations[] = {"Transformation.car_robot", "Transformation.tank_robot",
                                                "Transformation.UFO_Robot", "Transformation.Jet_Robot",
                                                "Transformation.Bike_Robot"};
// Objectives counted or released when the player walks into them.
constexpr const char* kWalkClasses[] = {"pick_meat", "keyy",       "level4rem", "REMOTE",         "missincom",
                                        "missinstate", "addEnemy", "Add_Enemy1", "offthis",       "mapbox",
                                        "keycatch",  "cube_testing", "mission_portal", "mission_portalNew"};
// Targets counted when they are shot down.
constexpr const char* kShootClasses[] = {"CarHealth_dec", "car_destroy_mission", "ambulansedetroy", "Shop_blaster"};
// Pickups worth a detour: bonus coins count toward the objective, coins pay,
// and a health pickup heals a hurt robot.
constexpr const char* kBonusCoinTag = "bonusCoins";
constexpr const char* kCoinTag = "coins";
constexpr const char* kHealthClass = "heathPlus";
constexpr float kPickupDetour = 12;   // a coin this near is taken when no enemy is near
constexpr float kHealthDetour = 40;
constexpr int kHurt = 60;             // health below which the bot goes for a health pickup
constexpr float kReached = 1.2f;      // a pickup this near that stays is not one
constexpr double kReachedSeconds = 3;

constexpr float kFlyingHeight = 1.2f;  // a flying form sinks to this to shoot at people on the ground

constexpr int kChooseEveryFrames = 6;
constexpr float kEngageRange = 30;   // an enemy this near comes before an objective
constexpr float kEngageKeep = 10;
constexpr float kObjectiveFirst = 15;
constexpr double kDetourSeconds = 12;
constexpr double kPursuitSeconds = 25;
constexpr double kSetAsideSeconds = 20;
constexpr double kForever = 1e300;
constexpr float kPointBlank = 3;
constexpr float kCloseIn = 8;  // closing in on a target stops here
constexpr double kNoHitSeconds = 2.5;   // firing this long without the target's health dropping: move
constexpr double kApproachSeconds = 2;  // and close in along the path for this long
constexpr float kCrowdRadius = 8;    // enemies this close together are worth an area power
constexpr float kFireRange = 16;     // where the bot stops to shoot
constexpr float kShotReach = 45;     // beyond this it does not fire
constexpr float kAimDegrees = 7;
constexpr float kHitHalfWidth = 0.3f;  // how far beside a body's middle a shot still hits it
constexpr float kTurnStick = 0.12f;  // just past the stick's dead zone: turns on the spot, barely walks
constexpr double kShotInterval = 0.15;   // a quick player's taps
constexpr double kPowerInterval = 3;
constexpr float kMuzzleTolerance = 0.3f;  // how far off the line a fixed-direction shot may start
// Attack runs of a vehicle with fixed-direction shots: metres from the target
// where a run starts and ends, how far off the line and how far turned from it
// a run may begin, and how far ahead it steers along the line.
constexpr float kRunStart = 24;
constexpr float kRunEnd = 5;
constexpr float kRunWidth = 2.5f;
constexpr float kRunHeading = 25;
constexpr float kRunLead = 6;
constexpr double kStuckAfter = 1.0;
constexpr double kPullOutSeconds = 1.2;
constexpr float kVehicleTooClose = 7;  // a vehicle this near its target backs off to aim

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

float Yaw(Vec3 v) { return std::atan2(v.x, v.z) * kRadToDeg; }

float YawDelta(float from, float to) { return std::fmod(to - from + 540.0f, 360.0f) - 180.0f; }

bool Alive(const GameObject& object) {
    if (!object.activeInHierarchy() || object.IsRemoved()) return false;
    const HealthStatus* health = object.GetComponent<HealthStatus>();
    return !health || !health->dead();
}

// The objects of `refs` still in the scene.
std::vector<GameObject*> Present(const std::vector<Ref<GameObject>>& refs) {
    std::vector<GameObject*> present;
    for (const Ref<GameObject>& ref : refs)
        if (ref) present.push_back(ref.get());
    return present;
}

bool HasTrigger(const GameObject& object) {
    for (const Collider* collider : object.GetComponents<Collider>())
        if (collider->isTrigger && collider->enabled()) return true;
    return false;
}

// An objective is waiting while it is shown and its trigger still takes the player.
bool Waiting(const GameObject& object) {
    if (!object.activeInHierarchy() || object.IsRemoved()) return false;
    for (const Collider* collider : object.GetComponents<Collider>())
        if (collider->isTrigger && collider->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

AutoPilot::AutoPilot(Game& game, Steering& steering, Limits limits)
    : game_(game), steering_(steering), limits_(limits) {}

AutoPilot::~AutoPilot() { Release(); }

Button* AutoPilot::FindButton(const std::vector<Button*>& buttons, const char* classAndOperation) {
    const std::string_view wanted = classAndOperation;
    for (Button* button : buttons)
        for (const ClickBinding& binding : button->onClick)
            if (wanted.size() == binding.className.size() + 1 + binding.operation.size() &&
                wanted.substr(0, binding.className.size()) == binding.className &&
                wanted.substr(binding.className.size() + 1) == binding.operation)
                return button;
    return nullptr;
}

template <std::size_t N>
void AutoPilot::FindButtons(const std::vector<Button*>& buttons, const char* const (&operations)[N],
                            std::vector<Ref<Button>>& found) {
    for (const char* operation : operations)
        if (Button* button = FindButton(buttons, operation)) found.emplace_back(button);
}

bool AutoPilot::Begin(int level, int robot, std::string& error) {
    report_ = MissionReport{};
    report_.level = level;
    report_.robot = robot;
    outcome_ = Outcome::Playing;
    steering_.Reset();
    GameHandler* handler = game_.FindObjectOfType<GameHandler>();
    if (!handler) {
        error = "no mission controller in scene " + game_.sceneName();
        return false;
    }
    handler_ = handler;
    robot_ = handler->Player;
    // The controls, once: buttons by what they do, hold buttons by the button they hold.
    std::vector<Button*> buttons;
    for (const auto& object : game_.objects()) {
        if (!object || object->IsAsset()) continue;
        if (Button* button = object->GetComponent<Button>()) buttons.push_back(button);
        if (TouchButton* hold = object->GetComponent<TouchButton>())
            for (HoldControl* control : {&fire_, &jump_, &descend_})
                if (hold->button == control->name) control->buttons.emplace_back(hold);
        if (Joystick* stick = object->GetComponent<Joystick>()) sticks_.emplace_back(stick);
    }
    FindButtons(buttons, kDialogOperations, dialogButtons_);
    FindButtons(buttons, kShootOperations, shootButtons_);
    FindButtons(buttons, kRobotFormOperations, robotFormButtons_);
    revive_ = FindButton(buttons, "GameHandler.PlayerRestore");
    declineRevive_ = FindButton(buttons, "GameHandler.CancelRestore");
    missile_ = FindButton(buttons, "Attacks.specialattack");
    power_ = FindButton(buttons, "Attacks.Power1");
    blast_ = FindButton(buttons, "Attacks.power2");

    // The level's objectives, by the scripts they carry (only those the game has).
    const Registry& registry = Registry::Instance();
    std::vector<const ClassInfo*> walkClasses, shootClasses;
    for (const char* name : kWalkClasses)
        if (const ClassInfo* info = registry.FindClass(name)) walkClasses.push_back(info);
    const ClassInfo* healthClass = registry.FindClass(kHealthClass);
    for (const char* name : kShootClasses)
        if (const ClassInfo* info = registry.FindClass(name)) shootClasses.push_back(info);
    const GameObject* levelRoot =
        level >= 1 && level <= static_cast<int>(handler->Levels.size()) ? handler->Levels[level - 1].get() : nullptr;
    Vec3 sum;
    int places = 0;
    for (const auto& object : game_.objects()) {
        if (!object || object->IsAsset() || !levelRoot || !object->transform().IsChildOf(levelRoot->transform()))
            continue;
        if (healthClass && healthClass->FindOn(*object)) healthPickups_.emplace_back(object.get());
        bool marked = object->CompareTag("Enemy");
        bool shoot = false;
        for (const ClassInfo* info : shootClasses) shoot = shoot || info->FindOn(*object) != nullptr;
        if (shoot) {
            shootTargets_.emplace_back(object.get());
            marked = true;
        }
        // A trigger the mini-map points at is a place to reach, whatever script it carries; a target that is
        // shot (a hunted car with its marker and hit box) is not one.
        bool reach = !marked && object->GetComponent<MiniMapMarker>() && HasTrigger(*object);
        for (const ClassInfo* info : walkClasses) reach = reach || info->FindOn(*object) != nullptr;
        if (reach) {
            walkTargets_.emplace_back(object.get());
            marked = true;
        }
        if (marked) {
            sum += Flat(object->transform().position());
            ++places;
        }
    }
    roamPoint_ = places > 0 ? sum / static_cast<float>(places) : Vec3{};

    startTime_ = lastProgressTime_ = game_.time().time;
    startCoins_ = game_.store().GetInt("Score", 0);
    report_.target = game_.Shared<level_settingShared>().enemies_count;
    return true;
}

bool AutoPilot::StickShown() const {
    for (const Ref<Joystick>& stick : sticks_)
        if (stick && Shown(&stick->gameObject())) return true;
    return false;
}

bool AutoPilot::Shown(const GameObject* object) const { return object && object->activeInHierarchy(); }

bool AutoPilot::PressShown(Button* button) { return button && Shown(&button->gameObject()) && button->Press(); }

void AutoPilot::Release() {
    Input& input = game_.input();
    input.SetAxis("Horizontal", 0);
    input.SetAxis("Vertical", 0);
    for (const HoldControl* control : {&fire_, &jump_, &descend_}) input.SetButton(control->name, false);
}

void AutoPilot::Stick(Vec3 worldDirection, float magnitude) {
    if (!StickShown()) return;
    // The stick moves the player relative to the camera's view.
    float viewYaw = 0;
    if (Camera* camera = Camera::Active(game_)) {
        const Vec3 f = camera->transform().forward();
        if (std::fabs(f.x) + std::fabs(f.z) > 1e-4f) viewYaw = Yaw(f);
    }
    const Vec3 stick = Quat::Euler(0, -viewYaw, 0) * (Flat(worldDirection).Normalized() * magnitude);
    game_.input().SetAxis("Horizontal", std::clamp(stick.x, -1.0f, 1.0f));
    game_.input().SetAxis("Vertical", std::clamp(stick.z, -1.0f, 1.0f));
}

void AutoPilot::HandleRevivePanel() {
    const double now = game_.time().unscaledTime;
    if (!panelOpen_) {
        panelOpen_ = true;
        ++report_.deaths;
        reviveAskedAt_ = -1;
    }
    if (reviveAskedAt_ >= 0 && !Elapsed(now, reviveAskedAt_, limits_.reviveWaitSeconds)) return;  // the video plays
    if (revivesAsked_ < limits_.maxRevives && reviveAskedAt_ < 0 && PressShown(revive_.get())) {
        ++revivesAsked_;
        reviveAskedAt_ = now;
        return;
    }
    const int deaths = report_.deaths;
    report_.reason = reviveAskedAt_ >= 0
                         ? "the revive video was not granted"
                         : "no revive left after " + std::to_string(deaths) + (deaths == 1 ? " death" : " deaths");
    PressShown(declineRevive_.get());
}

void AutoPilot::Tick() {
    if (outcome_ != Outcome::Playing) return;
    Release();
    GameHandler* handler = handler_.get();
    if (!handler) return;
    if (Shown(handler->restorePanel.get())) {
        HandleRevivePanel();
        return;
    }
    for (const Ref<Button>& button : dialogButtons_) PressShown(button.get());
    // The cutscene and the briefing stand between the player and the controls; the end panels end them.
    if (Shown(handler->CutSceneCanvas.get()) || Shown(handler->InstructionPanel.get()) ||
        Shown(handler->MC_Canvas.get()) || Shown(handler->MF_Canvas.get()) || Shown(handler->Pause_panel.get()))
        return;
    GameObject* player = game_.FindWithTag("Player");
    if (!player) return;

    WatchShots(*player);
    // A form whose shots fly one fixed way cannot be aimed by steering it: back to
    // the robot, when the level lets the player go back.
    if (!player->GetComponent<CharacterMotor>() && !Aim().followsFacing)
        for (const Ref<Button>& button : robotFormButtons_)
            if (PressShown(button.get())) return;
    if (--chooseCountdown_ <= 0 || !target_.object ||
        !(target_.shoot ? Alive(*target_.object) : Waiting(*target_.object))) {
        ChooseTarget(*player);
        chooseCountdown_ = kChooseEveryFrames;
    }
    if (!target_.object) {
        WalkTo(*player, roamPoint_, nullptr, 1);
        return;
    }
    GameObject& target = *target_.object;
    if (!target_.shoot) NoteReached(*player, target);
    if (target_.shoot)
        Fight(*player, target);
    else
        WalkTo(*player, target.transform().position(), &target, 1);
}

void AutoPilot::ChooseTarget(GameObject& player) {
    const Vec3 at = Flat(player.transform().position());
    auto nearest = [&](const auto& candidates, auto&& usable) {
        GameObject* best = nullptr;
        float bestDistance = 0;
        for (const auto& candidate : candidates) {
            GameObject* object = &*candidate;
            if (!object || !usable(*object)) continue;
            const float distance = (Flat(object->transform().position()) - at).Length();
            if (!best || distance < bestDistance) {
                best = object;
                bestDistance = distance;
            }
        }
        return std::pair{best, bestDistance};
    };
    std::vector<GameObject*> enemies = game_.FindGameObjectsWithTag("Enemy");
    std::vector<GameObject*> walkTargets = Present(walkTargets_);
    const std::vector<GameObject*> shootTargets = Present(shootTargets_);
    for (GameObject* bonus : game_.FindGameObjectsWithTag(kBonusCoinTag)) walkTargets.push_back(bonus);
    const std::vector<GameObject*> healthPickups = Present(healthPickups_);
    auto reachable = [this](const GameObject& object) { return Waiting(object) && !Ignored(object); };
    const auto [enemy, enemyDistance] = nearest(enemies, Alive);
    const auto [objective, objectiveDistance] = nearest(walkTargets, reachable);
    const auto [shootable, shootDistance] = nearest(shootTargets, Alive);
    const auto [coin, coinDistance] = nearest(game_.FindGameObjectsWithTag(kCoinTag), reachable);
    const auto [health, healthDistance] = nearest(healthPickups, reachable);
    const HealthStatus* own = player.GetComponent<HealthStatus>();
    // An enemy it already fights stays engaged a little farther, so that it does not turn back and forth.
    const float engage = kEngageRange + (target_.shoot && target_.object.get() == enemy ? kEngageKeep : 0);
    const bool enemyNear = enemy && enemyDistance < engage;
    crowd_ = 0;
    if (enemy)
        for (GameObject* other : enemies) {
            const float apart = Flat(other->transform().position() - enemy->transform().position()).Length();
            if (Alive(*other) && apart < kCrowdRadius) ++crowd_;
        }
    // A detour for a pickup that takes too long (it lies out of reach) is given up.
    const double now = game_.time().time;
    if (detour_ && Elapsed(now, detourSince_, kDetourSeconds)) {
        ignored_.push_back({detour_.get(), kForever});
        detour_ = nullptr;
    }
    GameObject* pickup = nullptr;
    if (health && own && own->health < kHurt && healthDistance < kHealthDetour && !Ignored(*health))
        pickup = health;
    else if (coin && !enemyNear && coinDistance < kPickupDetour)
        pickup = coin;
    if (pickup && detour_.get() != pickup) {
        detour_ = pickup;
        detourSince_ = now;
    }
    if (!pickup) detour_ = nullptr;
    if (pickup)
        target_ = {pickup, false};
    else if (objective && objectiveDistance < kObjectiveFirst && (!enemy || enemyDistance > kFireRange))
        target_ = {objective, false};  // a few steps away: taken before the fight goes on
    else if (enemy && (enemyNear || !objective))
        target_ = {enemy, true};
    else if (objective)
        target_ = {objective, false};
    else if (shootable)
        target_ = {shootable, true};
    else
        target_ = {};
}

bool AutoPilot::Ignored(const GameObject& object) const {
    const double now = game_.time().time;
    for (const auto& [ref, until] : ignored_)
        if (ref.get() == &object && !Elapsed(now, until, 0)) return true;
    return false;
}

void AutoPilot::NoteReached(const GameObject& player, GameObject& target) {
    const double now = game_.time().time;
    // An objective it has walked toward this long without taking it is set aside for a while.
    if (pursued_.get() != &target) {
        pursued_ = &target;
        pursuedSince_ = now;
    } else if (Elapsed(now, pursuedSince_, kPursuitSeconds)) {
        ignored_.push_back({&target, now + kSetAsideSeconds});
        pursued_ = nullptr;
        chooseCountdown_ = 0;
        return;
    }
    const bool there = Flat(target.transform().position() - player.transform().position()).Length() < kReached;
    if (!there || reached_.get() != &target) {
        reached_ = there ? &target : nullptr;
        reachedAt_ = now;
    } else if (Elapsed(now, reachedAt_, kReachedSeconds)) {
        // Walked into and still there: nothing takes it (or not from this form).
        ignored_.push_back({&target, kForever});
        reached_ = nullptr;
        chooseCountdown_ = 0;
    }
}

void AutoPilot::WalkTo(GameObject& player, Vec3 goal, const GameObject* goalObject, float speed) {
    if (!player.GetComponent<CharacterMotor>()) {
        Drive(player, goal, false, goalObject);
        return;
    }
    const Vec3 direction = steering_.Direction(player, goal, goalObject);
    const bool moving = direction.SqrLength() > 0;
    if (moving) Stick(direction, speed);
    Unstick(player, moving);
}

void AutoPilot::Drive(GameObject& player, Vec3 goal, bool fight, const GameObject* goalObject) {
    // Vehicles steer with the stick's sideways axis and drive with its forward one,
    // and turn only while they roll: to face a target close by they back off.
    const double now = game_.time().time;
    const Vec3 position = player.transform().position();
    Vec3 offset = Flat(goal - position);
    const float distance = offset.Length();
    // Without a clear shot it drives on to the target as to any goal.
    // A parked target that takes no damage is closed in on; one that walks and shoots back is
    // not rammed (that costs a vehicle dearly), only shot at while it is in sight.
    if (fight && goalObject &&
        !((goalObject->GetComponent<NavAgent>() || Hitting(*goalObject)) && InSight(player, *goalObject)))
        fight = false;
    // On the way (or without a clear shot) it follows the mesh's path; the last stretch goes straight.
    if (!fight && distance > kRunEnd) {
        const Vec3 along = steering_.Direction(player, goal, goalObject);
        if (along.SqrLength() > 0) offset = along * distance;
    }
    const float turn = YawDelta(Yaw(player.transform().forward()), Yaw(offset));
    if (fight) {
        if (distance < kVehicleTooClose || (std::fabs(turn) > 100 && distance < kFireRange)) backingOff_ = true;
        if (distance > kVehicleTooClose + 4 && std::fabs(turn) < 60) backingOff_ = false;
    } else {
        backingOff_ = std::fabs(turn) > 110 && distance < 12;
    }
    bool reverse = backingOff_;
    if (!Elapsed(now, reverseUntil_, 0)) reverse = !reverse;  // pulling out of where it got stuck
    const float steer = std::clamp(turn / 35.0f, -1.0f, 1.0f);
    float throttle = 1;
    if (fight && !reverse && distance < kFireRange) throttle = std::fabs(turn) < kAimDegrees ? 0.0f : 0.5f;
    if (reverse) throttle = -1;
    if (StickShown()) {
        game_.input().SetAxis("Horizontal", reverse ? -steer : steer);
        game_.input().SetAxis("Vertical", throttle);
    }
    if (player.GetComponent<DroneController>() && position.y > kFlyingHeight) Hold(descend_);
    if (fight && std::fabs(turn) < kAimDegrees * 2 && distance < kShotReach) FireOnce(player);
    // A vehicle that does not move for all its throttle backs out (or pulls out) for a moment.
    if (throttle == 0 || Flat(position - lastPosition_).Length() > 0.02f) {
        stuckSince_ = -1;
    } else if (stuckSince_ < 0) {
        stuckSince_ = now;
    } else if (Elapsed(now, stuckSince_, kStuckAfter)) {
        reverseUntil_ = now + kPullOutSeconds;
        stuckSince_ = -1;
    }
    lastPosition_ = position;
}

bool AutoPilot::Hitting(const GameObject& target) {
    // Something the line of sight does not show may take the shots (a corner by the muzzle):
    // when the target's health has not dropped for a while, the bot closes in.
    const double now = game_.time().time;
    const HealthStatus* health = target.GetComponent<HealthStatus>();
    const float left = health ? health->health : 0;
    if (tracked_.get() != &target || left != trackedHealth_) {
        tracked_ = const_cast<GameObject*>(&target);
        trackedHealth_ = left;
        trackedSince_ = now;
    } else if (Elapsed(now, trackedSince_, kNoHitSeconds)) {
        approachUntil_ = now + kApproachSeconds;
        trackedSince_ = now + kApproachSeconds;
    }
    return Elapsed(now, approachUntil_, 0);
}

bool AutoPilot::InSight(const GameObject& player, const GameObject& target) {
    // The shot's own line: from the body out to the muzzle (which may poke through a wall the
    // body stands against), then level on to the target.
    // Until a shot of this form has been seen it fires to learn where its shots fly.
    if (!Aim().muzzleKnown) return true;
    const float height = Aim().muzzle.y;
    const Vec3 body = player.transform().position() + Vec3{0, height, 0};
    const Vec3 muzzle = Muzzle(player);
    const Vec3 end = target.transform().position() + Vec3{0, height, 0};
    auto clear = [&](Vec3 from, Vec3 to) {
        const Vec3 line = to - from;
        const float length = line.Length();
        if (length < 1e-3f) return true;
        const auto hit = game_.physics().Raycast(from, line / length, length);
        if (!hit || !hit->gameObject) return true;
        const GameObject& struck = *hit->gameObject;
        auto partOf = [&struck](const GameObject& root) {
            return &struck == &root || struck.transform().IsChildOf(root.transform());
        };
        return partOf(target) || partOf(player) || struck.CompareTag("Enemy");
    };
    return clear(body, muzzle) && clear(muzzle, end);
}

void AutoPilot::Fight(GameObject& player, GameObject& target) {
    const Vec3 targetPosition = target.transform().position();
    if (!player.GetComponent<CharacterMotor>()) {
        if (Aim().followsFacing)
            Drive(player, targetPosition, true, &target);
        else
            AttackRun(player, targetPosition);
        return;
    }
    const Vec3 offset = Flat(targetPosition - player.transform().position());
    const float distance = offset.Length();
    const bool sight = Hitting(target) && InSight(player, target);
    if (Aim().followsFacing) {
        // A muzzle off the body's middle fires along a line beside it: turn so that the line meets the target.
        const float side = Aim().muzzleKnown && distance > 1 ? std::clamp(Aim().muzzle.x / distance, -0.5f, 0.5f) : 0;
        const float aimYaw = Yaw(offset) - std::asin(side) * kRadToDeg;
        const float turn = YawDelta(Yaw(player.transform().forward()), aimYaw);
        // Within this the shot passes through the target's body.
        const float tolerance = std::min(kAimDegrees, std::atan2(kHitHalfWidth, distance) * kRadToDeg);
        if (distance < kPointBlank) {
            Stick(offset * -1.0f, 1);  // too close for the muzzle ahead of the body: step back
        } else if (!sight && distance < kCloseIn) {
            // Near enough and still not hurting it: sidestep round it for another line.
            // It keeps to one side, and turns to the other where it runs into something.
            if (Flat(player.transform().position() - lastPosition_).Length() < 0.01f) strafeSide_ = -strafeSide_;
            lastPosition_ = player.transform().position();
            Stick(Vec3{offset.z, 0, -offset.x} * static_cast<float>(strafeSide_), 1);
        } else if (distance > kFireRange || !sight) {
            WalkTo(player, targetPosition, &target, 1);
        } else if (std::fabs(turn) > tolerance * 0.5f) {
            Stick(Quat::Euler(0, aimYaw, 0) * Vec3{0, 0, 1}, kTurnStick);
        }
        if (sight && std::fabs(turn) < tolerance && distance < kShotReach) FireOnce(player);
        if (std::fabs(turn) < kAimDegrees) UsePowers(target, distance);
        return;
    }
    // Shots that keep one world direction: stand where the target lies on that line from the muzzle.
    const Vec3 line = Aim().fixedDirection;
    // Through the muzzle a shot was seen to start from, not between two muzzles.
    const Vec3 muzzle = Muzzle(player);
    const Vec3 fromMuzzle = Flat(targetPosition - muzzle);
    const float along = fromMuzzle.x * line.x + fromMuzzle.z * line.z;
    const Vec3 across = fromMuzzle - line * along;
    const float wantedAlong = std::clamp(along, 6.0f, kFireRange - 4);
    const Vec3 stand = player.transform().position() + across + line * (along - wantedAlong);
    const float off = Flat(stand - player.transform().position()).Length();
    if (!sight && distance > kRunEnd) {
        WalkTo(player, targetPosition, &target, 1);
    } else if (off > kMuzzleTolerance) {
        const float speed = off > 3 ? 1.0f : std::max(kTurnStick, off / 3);
        WalkTo(player, stand, &target, speed);
    }
    if (across.Length() < kMuzzleTolerance + 0.15f && along > 0.5f && along < kShotReach) FireOnce(player);
    // The powers go where the robot faces, whatever the plain shots do.
    if (std::fabs(YawDelta(Yaw(player.transform().forward()), Yaw(offset))) < kAimDegrees) UsePowers(target, distance);
}

Vec3 AutoPilot::Muzzle(const GameObject& player) {
    const ShotAim::Form& aim = Aim();
    const Transform& body = player.transform();
    return aim.muzzleKnown ? body.position() + body.rotation() * aim.muzzle : body.position();
}

void AutoPilot::AttackRun(GameObject& player, Vec3 targetPosition) {
    // A vehicle whose shots keep one world direction drives runs along that
    // direction at the target, firing while the muzzle's line passes through it;
    // between runs it drives round to where the next run starts.
    const Vec3 line = Aim().fixedDirection;
    const Vec3 position = player.transform().position();
    const Vec3 muzzleOffset = Flat(Muzzle(player) - position);
    const Vec3 fromMuzzle = Flat(targetPosition - position - muzzleOffset);
    const float along = fromMuzzle.x * line.x + fromMuzzle.z * line.z;
    const Vec3 across = fromMuzzle - line * along;
    const float heading = std::fabs(YawDelta(Yaw(player.transform().forward()), Yaw(line)));
    if (attackRun_ && (along < kRunEnd || across.Length() > kRunWidth * 2)) attackRun_ = false;
    if (!attackRun_ && along > kRunEnd * 2 && along < kShotReach && across.Length() < kRunWidth &&
        heading < kRunHeading)
        attackRun_ = true;
    Vec3 goal;
    if (attackRun_) {
        goal = position + across + line * kRunLead;
    } else {
        const Vec3 start = position + across + line * (along - kRunStart);
        // At the start, head on along the line so that the run can begin.
        goal = Flat(start - position).Length() < kRunStart * 0.25f ? start + line * kRunStart : start;
    }
    Drive(player, goal, false, nullptr);
    if (attackRun_ && across.Length() < kMuzzleTolerance + 0.15f) FireOnce(player);
}

void AutoPilot::FireOnce(GameObject& player) {
    const double now = game_.time().time;
    if (!Elapsed(now, nextShot_, 0)) return;
    bool fired = false;
    for (const Ref<Button>& button : shootButtons_)
        if (PressShown(button.get())) {
            fired = true;
            break;
        }
    // A form without a shot button of its own fires with the fire button.
    if (!fired) fired = Hold(fire_);
    if (!fired) return;
    nextShot_ = now + kShotInterval;
    if (shotFiredAt_ < 0) {
        shotFiredAt_ = now;
        shotForm_ = game_.Shared<TransformationShared>().vehicleNumber;
        facingAtShot_ = Flat(player.transform().forward()).Normalized();
        positionAtShot_ = player.transform().position();
        rotationAtShot_ = player.transform().rotation();
        objectsBeforeShot_ = game_.objects().size();
    }
}

ShotAim::Form& AutoPilot::Aim() { return aim_.Of(game_.Shared<TransformationShared>().vehicleNumber); }

bool AutoPilot::Hold(const HoldControl& control) {
    for (const Ref<TouchButton>& button : control.buttons)
        if (button && Shown(&button->gameObject())) {
            game_.input().SetButton(control.name, true);
            return true;
        }
    return false;
}

void AutoPilot::UsePowers(GameObject& target, float distance) {
    const double now = game_.time().time;
    if (!Elapsed(now, nextPower_, 0) || !target.CompareTag("Enemy") || distance > kFireRange) return;
    // The charge buttons are hidden while their charge is spent; the area powers wait for a crowd.
    const bool crowd = crowd_ >= 2;
    if ((crowd && PressShown(power_.get())) || PressShown(missile_.get()) || (crowd && PressShown(blast_.get()))) {
        nextPower_ = now + kPowerInterval;
        ++report_.powers;
    }
}

void AutoPilot::WatchShots(GameObject& player) {
    (void)player;
    // A shot fired a few frames ago has flown long enough for its heading to show.
    if (shotFiredAt_ < 0 || !Elapsed(game_.time().time, shotFiredAt_, 0.05)) return;
    const auto& objects = game_.objects();
    for (std::size_t i = objectsBeforeShot_; i < objects.size(); ++i) {
        const GameObject* object = objects[i].get();
        if (!object || object->IsRemoved() || !object->activeInHierarchy()) continue;
        const ShotHitStatus* shot = object->GetComponent<ShotHitStatus>();
        if (!shot || shot->side == "Enemy") continue;
        const Vec3 heading = Flat(object->transform().forward()).Normalized();
        if (heading.SqrLength() == 0) continue;
        const float dot = heading.x * facingAtShot_.x + heading.z * facingAtShot_.z;
        ShotAim::Form& aim = aim_.Of(shotForm_);
        aim.followsFacing = dot > 0.97f;
        if (!aim.followsFacing) aim.fixedDirection = heading;
        // Where it started, in the shooter's own space: back along its flight.
        const Vec3 start = object->transform().position() - object->transform().forward() * (shot->speed * shot->age());
        aim.muzzle = rotationAtShot_.Inverse() * (start - positionAtShot_);
        aim.muzzleKnown = true;
        ++aim.sightings;
        break;
    }
    shotFiredAt_ = -1;
}

void AutoPilot::Unstick(GameObject& player, bool wantsToMove) {
    const double now = game_.time().time;
    const Vec3 position = player.transform().position();
    if (jumpHeld_) {
        game_.input().SetButton(jump_.name, false);
        jumpHeld_ = false;
    }
    if (!wantsToMove || (Flat(position - lastPosition_)).Length() > 0.02f) {
        stuckSince_ = -1;
    } else if (stuckSince_ < 0) {
        stuckSince_ = now;
    } else if (Elapsed(now, stuckSince_, kStuckAfter)) {
        jumpHeld_ = Hold(jump_);
        stuckSince_ = -1;
    }
    lastPosition_ = position;
}

void AutoPilot::Observe() {
    if (outcome_ != Outcome::Playing) return;
    ++report_.frames;
    GameHandler* handler = handler_.get();
    if (!handler) {
        Finish(Outcome::GaveUp, "the mission scene went away");
        return;
    }
    const double now = game_.time().time;
    const GameHandlerShared& shared = game_.Shared<GameHandlerShared>();
    if (panelOpen_ && !Shown(handler->restorePanel.get()) && !Shown(handler->MF_Canvas.get())) {
        panelOpen_ = false;
        if (reviveAskedAt_ >= 0) ++report_.revives;
        reviveAskedAt_ = -1;
    }
    // Time behind the cutscene and the briefing is not time the bot could make progress in.
    if (shared.NOK != lastProgress_ || Shown(handler->CutSceneCanvas.get()) || Shown(handler->InstructionPanel.get())) {
        lastProgress_ = shared.NOK;
        lastProgressTime_ = now;
    }
    if (shared.condition_checker && report_.seconds == 0) report_.seconds = now - startTime_;
    if (Shown(handler->MC_Canvas.get())) {
        Finish(Outcome::Won, "");
    } else if (Shown(handler->MF_Canvas.get())) {
        Finish(Outcome::Lost, report_.reason.empty() ? "the mission failed" : report_.reason);
    } else if (Elapsed(now, startTime_, limits_.giveUpSeconds)) {
        Finish(Outcome::GaveUp, "no victory after " + std::to_string(static_cast<int>(limits_.giveUpSeconds)) + " s");
    } else if (Elapsed(now, lastProgressTime_, limits_.stuckSeconds)) {
        std::string what = "nothing left to find";
        if (const GameObject* target = target_.object.get())
            what = std::string(target_.shoot ? "could not bring down " : "could not reach ") + target->Path();
        Finish(Outcome::GaveUp, "no progress for " + std::to_string(static_cast<int>(limits_.stuckSeconds)) +
                                    " s: " + what);
    }
}

void AutoPilot::Finish(Outcome outcome, std::string reason) {
    outcome_ = outcome;
    Release();
    const double now = game_.time().time;
    const GameHandlerShared& shared = game_.Shared<GameHandlerShared>();
    report_.won = outcome == Outcome::Won;
    if (!report_.won) report_.seconds = now - startTime_;
    report_.reason = std::move(reason);
    report_.progress = shared.NOK;
    report_.target = game_.Shared<level_settingShared>().enemies_count;
    if (GameObject* robot = robot_.get())
        if (const HealthStatus* health = robot->GetComponent<HealthStatus>()) report_.health = health->health;
    report_.stars = report_.won ? game_.store().GetInt("Stars" + std::to_string(report_.level), 0) : 0;
    report_.coins = game_.store().GetInt("Score", 0) - startCoins_;
}

}  // namespace ms
