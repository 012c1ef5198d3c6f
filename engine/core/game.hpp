#pragma once
// One run of the game: the scene and its objects, the frame loop, the clock,
// timed work, per-run shared state and the services behaviours use.
//
// One frame, in this order:
//   1. physics steps (FixedUpdate, simulate, trigger Enter/Stay/Exit), one per
//      0.02 s of game time that has passed
//   2. input and UI events (button clicks, touches on objects)
//   3. Start for behaviours that have not started, then Update
//   4. timed work whose time has come (routines, delayed calls, delayed removals)
//   5. LateUpdate
//   6. render and the OnGUI overlay (skipped headless)
//   7. pending removals, then a pending scene load
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_index.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/shared_state.hpp"
#include "engine/core/time.hpp"

namespace ms {

class Input;
class PhysicsWorld;
class Settings;
class Store;

// Turns a scene name into a builder. Validation happens in Prepare, before the
// current scene is cleared, so a broken scene file leaves the old scene alone.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Returns a builder, or nothing with `error` set.
    virtual std::function<void(Game&)> Prepare(std::string_view sceneName, std::string& error) = 0;
};

class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- services ---
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Store& store() { return *store_; }
    void SetStore(std::unique_ptr<Store> store);
    Settings& settings() { return *settings_; }
    Input& input() { return *input_; }
    // Made on first use: a run that loads a scene pays for one world, not two.
    PhysicsWorld& physics() { return physics_ ? *physics_ : MakePhysics(); }
    // Reseeded at every scene load (random.hpp). A new game draws its run's
    // seed at random and gives each visit of a scene its own draws (another
    // sky, other traffic). A run with a fixed seed (headless runs, the bot,
    // tests) draws the same for a scene on every visit, so that a scene plays
    // alike whatever the run played before it.
    Random& random() { return random_; }
    void SetRandomSeed(std::uint64_t seed);
    template <class T>
    T& Shared() {
        return shared_.Get<T>();
    }
    void SetSceneSource(std::unique_ptr<SceneSource> source) { sceneSource_ = std::move(source); }
    void SetRenderer(std::function<void(Game&)> renderer) { renderer_ = std::move(renderer); }

    // --- the frame ---
    void Frame(double realDeltaSeconds, bool render = false);
    // Queues work for the input and UI step of the next frame (clicks, touches).
    void QueueEvent(std::function<void()> event) { events_.push_back(std::move(event)); }
    // The player touches the object: OnPointerDown on its behaviours, next frame.
    void Touch(GameObject& object);
    // Runs OnGUI of every live behaviour; called by the renderer's overlay pass.
    void RunOnGUI();

    // --- objects ---
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A prefab template: kept outside the scene, never active, survives scene loads.
    GameObject& CreateAsset(std::string name);
    // Objects created between BeginBuild and EndBuild get their hooks only at
    // EndBuild, after every field and reference has been set.
    void BeginBuild() { ++building_; }
    void EndBuild(const std::vector<GameObject*>& roots);

    GameObject& Instantiate(const GameObject& original);
    GameObject& Instantiate(const GameObject& original, Transform* parent);
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // Removal at the end of this frame, or after `delaySeconds` of game time.
    void Destroy(GameObject& object, double delaySeconds = 0);
    void Destroy(Component& component, double delaySeconds = 0);
    void DontDestroyOnLoad(GameObject& object);

    // Active objects only, the first in creation order. A name with '/' is a
    // path from a root. None of them scans the scene.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Grows each time an active object changes its tag, so a cache of
    // anything that depends on tags knows when to look again.
    std::uint64_t tagChanges() const { return index_.retags(); }
    // Any object of the scene, active or not, by path ("/A/B") or by name.
    GameObject* FindAny(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o && (includeInactive || o->activeInHierarchy()))
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<GameObject*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

    // --- scenes ---
    void LoadScene(std::string_view name) { pendingScene_ = std::string(name); }
    // By position in the game's scene list (the setting "scenes.order"; 0 is the main menu).
    void LoadScene(int buildIndex);
    const std::string& sceneName() const { return sceneName_; }
    // Counts completed scene loads; a runner waits on it.
    int sceneLoadCount() const { return sceneLoads_; }

    // --- toasts (short on-screen messages) ---
    // Asks the window to close after this frame (headless runs go on).
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void ShowToast(std::string text);
    const std::vector<std::string>& toasts() const { return toasts_; }

    // --- used by Behaviour ---
    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(Behaviour& owner);
    void Invoke(Behaviour& owner, std::function<void()> call, double delaySeconds);
    void CancelInvoke(Behaviour& owner);
    std::size_t routineCount() const { return routines_.size(); }
    // --- used by Transform::SetParent and Behaviour::SetEnabled ---
    void ReparentObject(GameObject& object, Transform* parent);
    void RefreshBehaviour(Behaviour& behaviour);

private:
    friend class GameObject;
    friend class Behaviour;

    PhysicsWorld& MakePhysics();

    struct RoutineEntry {
        Ref<Behaviour> owner;
        std::uint32_t epoch;
        Routine::Handle handle;
        bool cancelled = false;
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        std::function<void()> call;
        double due;
        std::int64_t armedFrame;
    };
    struct DelayedRemoval {
        Ref<Object> target;
        double due;
    };
    // The live behaviours of one hook in registration order, the order the
    // hook runs in. A behaviour joins when it goes live; one that goes off is
    // skipped and stays until the list is next compacted, so nothing moves
    // under an iteration except for a behaviour that joins before its end.
    struct HookList {
        std::uint8_t bit;
        std::vector<Behaviour*> items;
        std::uint32_t insertions = 0;  // joins before the end, counted
        bool holdsOff = false;         // some behaviour in it has gone off
    };

    void RegisterObject(GameObject& object, Transform* parent);
    void AddRoot(GameObject& object);
    // Lists or unlists an object whose activeInHierarchy has just changed.
    void IndexActivation(GameObject& object);
    void RegisterBehaviour(Behaviour& behaviour);
    void GoLive(Behaviour& behaviour);
    void GoOff(Behaviour& behaviour);
    static void Join(HookList& list, Behaviour& behaviour);
    // Where the behaviours after `behaviour` (in registration order) begin.
    static std::size_t PositionAfter(const HookList& list, const Behaviour& behaviour);
    // Drops the behaviours for which `drop` holds.
    template <class Drop>
    static void Compact(HookList& list, Drop&& drop);
    GameObject& InstantiatePosed(const GameObject& original, Transform* parent, const Vec3* position,
                                 const Quat* rotation);
    GameObject& CloneTree(const GameObject& original, Transform* parent, RefRemap& remap);
    void MarkRemoved(GameObject& object);
    void RunFixedStep();
    void RunStarts();
    void RunTimedWork();
    void ProcessRemovals();
    void LoadPendingScene();
    void ClearScene();
    void Arm(Routine::Handle h);
    bool Ready(Routine::promise_type& p) const;
    bool Advance(Routine::Handle h);  // true once finished
    template <class F>
    void ForEachLive(HookList& list, F&& call);

    Time time_;
    Log log_;
    SharedState shared_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::uint64_t randomSeed_;
    bool fixedSeed_ = false;
    Random random_;
    std::unique_ptr<SceneSource> sceneSource_;
    std::function<void(Game&)> renderer_;

    // Declared after the services so objects are deleted first.
    std::vector<std::unique_ptr<GameObject>> assets_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // scene objects in creation order
    std::vector<GameObject*> roots_;
    ObjectIndex index_;
    std::uint64_t creations_ = 0;
    std::uint64_t rootAdditions_ = 0;
    HookList update_{1u << 0, {}}, lateUpdate_{1u << 1, {}}, fixedUpdate_{1u << 2, {}}, onGUI_{1u << 3, {}};
    HookList pendingStart_{1u << 4, {}};  // live and not started yet
    std::uint64_t registrations_ = 0;

    std::vector<std::function<void()>> events_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<DelayedRemoval> delayedRemovals_;
    std::vector<Ref<Object>> pendingRemovals_;
    double fixedAccumulator_ = 0;
    double frameAdvance_ = 0;  // game time this frame added
    int building_ = 0;
    std::vector<Ref<GameObject>> pendingBuildRoots_;

    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    int sceneLoads_ = 0;
    std::vector<std::string> toasts_;
    bool quitRequested_ = false;
};

}  // namespace ms
