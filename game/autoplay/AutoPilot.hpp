#pragma once
// The autoplay bot's hands and eyes for one mission of the mission scene. It
// reads what the screen shows (the panels that are open, the buttons that are
// shown, where the player, the enemies and the objectives stand, the counter
// on the HUD) and acts only as a player can: it moves the stick and holds
// the fire, jump and descend buttons while they are shown, and presses shown buttons (skip, continue, the
// attack and power buttons, revive). It never sets a counter, a health or a
// position.
//
// Each frame: Tick() before the frame sets the inputs, Observe() after it
// notes what came of it (deaths, revives, the victory, the end).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/autoplay/MissionReport.hpp"
#include "game/autoplay/ShotAim.hpp"

namespace ms {

class Button;
class Joystick;
class TouchButton;
class Game;
class GameHandler;
class GameObject;
class Steering;

class AutoPilot {
public:
    enum class Outcome { Playing, Won, Lost, GaveUp };

    struct Limits {
        int maxRevives = 3;           // deaths beyond this many revives end in failure
        double giveUpSeconds = 300;   // game time without victory
        double stuckSeconds = 90;     // game time without the counter moving
        double reviveWaitSeconds = 20;  // real time a revive video may take
    };

    AutoPilot(Game& game, Steering& steering, Limits limits);
    ~AutoPilot();

    // At the start of the mission scene (its Start has run): finds the
    // controller, the buttons by what they do, and the level's objectives.
    // False with `error` set when the scene is not a mission. Once per pilot:
    // each mission gets a pilot of its own, and the steering's plan is
    // forgotten, so that a mission plays alike whatever was played before.
    bool Begin(int level, int robot, std::string& error);
    void Tick();
    void Observe();
    // Ends the mission as given up, for a reason from outside the game.
    void Stop(const std::string& reason) { Finish(Outcome::GaveUp, reason); }

    Outcome outcome() const { return outcome_; }
    const MissionReport& report() const { return report_; }

private:
    struct Target {
        Ref<GameObject> object;
        bool shoot = false;  // fight it; else walk into it
    };

    // The first of the buttons bound to "Class.Operation".
    static Button* FindButton(const std::vector<Button*>& buttons, const char* classAndOperation);
    // Adds the first button bound to each of `operations` to `found`.
    template <std::size_t N>
    static void FindButtons(const std::vector<Button*>& buttons, const char* const (&operations)[N],
                            std::vector<Ref<Button>>& found);
    bool Shown(const GameObject* object) const;
    bool PressShown(Button* button);
    // A named button of the touch controls and the hold buttons that give it.
    struct HoldControl {
        const char* name;
        std::vector<Ref<TouchButton>> buttons;
    };
    // Holds the button through one of its hold buttons that is shown; false when none is.
    bool Hold(const HoldControl& control);
    bool StickShown() const;
    ShotAim::Form& Aim();
    void Release();
    void HandleRevivePanel();
    void ChooseTarget(GameObject& player);
    bool Ignored(const GameObject& object) const;
    // Gives up on a pickup the player has stood in for a while without taking it.
    void NoteReached(const GameObject& player, GameObject& target);
    void Fight(GameObject& player, GameObject& target);
    void WalkTo(GameObject& player, Vec3 goal, const GameObject* goalObject, float speed);
    void Drive(GameObject& player, Vec3 goal, bool fight, const GameObject* goalObject);
    // Nothing solid stands between the muzzle and the target.
    bool InSight(const GameObject& player, const GameObject& target);
    // False while the bot closes in on a target its shots have not been hurting.
    bool Hitting(const GameObject& target);
    void AttackRun(GameObject& player, Vec3 targetPosition);
    // Where the current form's plain shot starts, as seen; the player's position until then.
    Vec3 Muzzle(const GameObject& player);
    void Stick(Vec3 worldDirection, float magnitude);
    void FireOnce(GameObject& player);
    void UsePowers(GameObject& target, float distance);
    void WatchShots(GameObject& player);
    void Unstick(GameObject& player, bool wantsToMove);
    void Finish(Outcome outcome, std::string reason);

    Game& game_;
    Steering& steering_;
    ShotAim aim_;  // learnt in this mission only
    Limits limits_;
    MissionReport report_;
    Outcome outcome_ = Outcome::Playing;

    Ref<GameHandler> handler_;
    Ref<GameObject> robot_;
    // Buttons by what they do.
    std::vector<Ref<Button>> dialogButtons_;  // skip, continue and the like: pressed when shown
    Ref<Button> revive_, declineRevive_;
    std::vector<Ref<Button>> shootButtons_;   // the plain shot of each form
    std::vector<Ref<Button>> robotFormButtons_;  // back to the robot from each form
    Ref<Button> missile_, power_, blast_;
    // Fire, jump, and the flying forms' button that sinks them.
    HoldControl fire_{"Fire1", {}}, jump_{"Jump", {}}, descend_{"Descend", {}};
    std::vector<Ref<Joystick>> sticks_;
    // Objectives the player walks into, and things to shoot that are not enemies.
    std::vector<Ref<GameObject>> walkTargets_, shootTargets_, healthPickups_;
    // Pickups and objectives it leaves alone, until a game time.
    std::vector<std::pair<Ref<GameObject>, double>> ignored_;
    Ref<GameObject> pursued_;  // the walk target it heads for, and since when
    double pursuedSince_ = 0;
    Ref<GameObject> reached_;
    Ref<GameObject> detour_;  // the pickup it went out of its way for, and since when
    double detourSince_ = 0;
    double reachedAt_ = 0;
    Vec3 roamPoint_;

    Target target_;
    int chooseCountdown_ = 0;
    int crowd_ = 0;  // alive enemies near the target, the target included
    double startTime_ = 0;
    double lastProgressTime_ = 0;
    int lastProgress_ = 0;
    int startCoins_ = 0;
    double nextShot_ = 0, nextPower_ = 0;
    // Shots to look at once they have flown a little: the player's facing when fired.
    double shotFiredAt_ = -1;
    Vec3 facingAtShot_, positionAtShot_;
    Quat rotationAtShot_;
    bool attackRun_ = false;
    int shotForm_ = 0;
    std::size_t objectsBeforeShot_ = 0;
    // Stuck detection.
    Vec3 lastPosition_;
    double stuckSince_ = -1;
    bool jumpHeld_ = false;
    // Vehicles: backing off to turn toward a target, and pulling out of where they got stuck.
    bool backingOff_ = false;
    double reverseUntil_ = -1;
    // The target's health as last seen changing.
    Ref<GameObject> tracked_;
    float trackedHealth_ = 0;
    double trackedSince_ = 0, approachUntil_ = -1;
    int strafeSide_ = 1;
    // The revive panel.
    bool panelOpen_ = false;
    double reviveAskedAt_ = -1;
    int revivesAsked_ = 0;
};

}  // namespace ms
