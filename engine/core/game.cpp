/*
 * Runs a scene frame by frame and owns its objects, templates, routines and delayed calls. Frame
 * takes fixed steps, queued events, Start, Update, timed work, LateUpdate and rendering in that
 * order, then deletes what was marked and loads a requested scene. Activation changes go through
 * RefreshBehaviour, which enters behaviours in hook lists sorted by registration order; going off
 * only flags the list, so a pass can walk it while hooks change it. Destroy likewise only marks,
 * and ProcessRemovals deletes later, so pointers stay usable within the frame. Builds hold
 * behaviours back until EndBuild wakes the finished trees.
 */
#include "engine/core/game.hpp"

#include <algorithm>
#include <random>

#include "engine/core/printable_text.hpp"
#include "engine/content/settings.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/store/sqlite_store.hpp"

namespace ms {

namespace {
// Waits compare accumulated float time; this keeps `Wait(4)` from slipping a
// frame after 240 frames of 1/60 s.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kMaxFixedStepsPerFrame = 20;
constexpr int kMaxRemovalPasses = 16;

// Takes off `accumulated` the fixed steps it holds, as many as a frame may run; returns how many.
int TakeFixedSteps(double& accumulated, double step) {
    // With a step of 0.02, an accumulated 0.05 gives 2 steps and leaves 0.01. The epsilon lets a
    // sum just short of a step count as one, so the remainder can end slightly below zero.
    int steps = 0;
    for (; accumulated + kTimeEpsilon >= step && steps < kMaxFixedStepsPerFrame; ++steps) accumulated -= step;
    // When the cap is hit, the backlog is cut to one step: 1.0 at a step of 0.02 runs 20 steps and
    // keeps 0.02 instead of 0.6, so later frames don't have to catch up.
    accumulated = std::min(accumulated, step);
    return steps;
}
}  // namespace

Game::Game()
    : store_(OpenMemoryStore()),
      settings_(std::make_unique<Settings>()),
      input_(std::make_unique<Input>()),
      randomSeed_((std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()),
      random_(randomSeed_) {}

// Takes effect at once for the current scene, and fixedSeed_ makes LoadPendingScene leave the
// visit count out, so a scene repeats its draws on each load.
void Game::SetRandomSeed(std::uint64_t seed) {
    randomSeed_ = seed;
    fixedSeed_ = true;
    random_.Seed(Random::SceneSeed(seed, sceneName_));
}

Game::~Game() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    invokes_.clear();
    // No hooks run at shutdown: objects simply go.
    objects_.clear();
    assets_.clear();
}

PhysicsWorld& Game::MakePhysics() {
    physics_ = std::make_unique<PhysicsWorld>(*this);
    return *physics_;
}

void Game::SetStore(std::unique_ptr<Store> store) { store_ = std::move(store); }

// ---------------------------------------------------------------- objects

void Game::RegisterObject(GameObject& object, Transform* parent) {
    object.creationOrder_ = ++creations_;
    if (parent) {
        object.asset_ = parent->gameObject().asset_;
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    } else if (!object.asset_) {
        AddRoot(object);
    }
    // An object made during a build, or under a parent still being built, is held back:
    // RefreshBehaviour won't let its behaviours go live until EndBuild has cleared this flag.
    object.building_ = building_ > 0 || (parent && parent->gameObject().building_);
}

void Game::AddRoot(GameObject& object) {
    // The number is renewed whenever an object becomes a root, so rootOrder_ keeps matching the
    // order of roots_ after reparenting; Find relies on that.
    object.rootOrder_ = ++rootAdditions_;
    roots_.push_back(&object);
}

void Game::IndexActivation(GameObject& object) {
    if (object.activeInHierarchy_ == object.indexed_) return;
    object.indexed_ = object.activeInHierarchy_;
    if (object.indexed_)
        index_.Add(object);
    else
        index_.Remove(object);
}

GameObject& Game::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    bool asset = parent && parent->gameObject().asset_;
    (asset ? assets_ : objects_).push_back(std::move(owned));
    RegisterObject(object, parent);
    object.RefreshActivation(parent ? parent->gameObject().activeInHierarchy_ : true, false);
    return object;
}

GameObject& Game::CreateAsset(std::string name) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    object.asset_ = true;
    assets_.push_back(std::move(owned));
    RegisterObject(object, nullptr);
    object.RefreshActivation(true, false);
    return object;
}

// Nested builds wait for the outermost: with building_ at 2, the inner call queues its roots and
// lowers it to 1; the outer call lowers it to 0 and wakes both sets.
void Game::EndBuild(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) pendingBuildRoots_.emplace_back(root);
    if (building_ > 0) --building_;
    if (building_ > 0) return;  // the outermost build wakes everything at once
    // Swapped into a local because Awake and OnEnable may run builds of their own, which queue
    // into pendingBuildRoots_ and finish before this loop goes on.
    std::vector<Ref<GameObject>> finished;
    finished.swap(pendingBuildRoots_);
    auto clear = [](auto& self, GameObject& o) -> void {
        o.building_ = false;
        for (Transform* c : o.transform_.children()) self(self, c->gameObject());
    };
    for (auto& root : finished)
        if (root) clear(clear, *root);
    for (auto& root : finished) {
        if (!root) continue;
        const Transform* parent = root->transform_.parent();
        root->RefreshActivation(parent ? parent->gameObject().activeInHierarchy_ : true, true);
    }
}

void Game::RegisterBehaviour(Behaviour& b) { b.order_ = ++registrations_; }

// Needs the list sorted by order_. With orders 3, 5, 9 and b of order 5 the result is 2, the place
// just behind b, whether or not b is in the list.
std::size_t Game::PositionAfter(const HookList& list, const Behaviour& b) {
    auto at = std::upper_bound(list.items.begin(), list.items.end(), b.order_,
                               [](std::uint64_t order, const Behaviour* x) { return order < x->order_; });
    return static_cast<std::size_t>(at - list.items.begin());
}

// The bit in listed_ answers membership without a search. A behaviour switched off and on again
// before the next Compact still has its entry, so it isn't entered twice.
void Game::Join(HookList& list, Behaviour& b) {
    if (b.listed_ & list.bit) return;
    b.listed_ |= list.bit;
    std::vector<Behaviour*>& items = list.items;
    // A behaviour with the highest order so far is appended, which shifts nothing. An insertion
    // further forward moves later entries and is counted, so a running pass knows it must look up
    // its position again.
    if (items.empty() || items.back()->order_ < b.order_) {
        items.push_back(&b);
        return;
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(PositionAfter(list, b)), &b);
    ++list.insertions;
}

template <class Drop>
void Game::Compact(HookList& list, Drop&& drop) {
    std::erase_if(list.items, [&](Behaviour* b) {
        if (!drop(b)) return false;
        b->listed_ &= ~list.bit;
        return true;
    });
    list.holdsOff = false;
}

// A behaviour enters only the lists of hooks its class overrides. One that is switched on again
// after it has started gets OnEnable but no second Start.
void Game::GoLive(Behaviour& b) {
    b.live_ = true;
    const std::uint32_t hooks = b.type_->hooks;
    if (hooks & kHookUpdate) Join(update_, b);
    if (hooks & kHookLateUpdate) Join(lateUpdate_, b);
    if (hooks & kHookFixedUpdate) Join(fixedUpdate_, b);
    if (hooks & kHookOnGUI) Join(onGUI_, b);
    if (!b.started_) Join(pendingStart_, b);
}

// The entries stay where they are because a pass may be walking the list right now; it skips them
// by live_ and compacts afterwards.
void Game::GoOff(Behaviour& b) {
    b.live_ = false;
    for (HookList* list : {&update_, &lateUpdate_, &fixedUpdate_, &onGUI_, &pendingStart_})
        if (b.listed_ & list->bit) list->holdsOff = true;
}

void Game::RefreshBehaviour(Behaviour& b) {
    const GameObject& o = b.gameObject();
    auto shouldLive = [&] { return b.enabled_ && o.activeInHierarchy_ && !o.asset_ && !o.building_; };
    if (shouldLive() == b.live_) return;
    if (b.live_) {
        // live_ is cleared before the hook, so a refresh made from inside OnDisable sees the new
        // state and doesn't call OnDisable again.
        GoOff(b);
        b.OnDisable();
        return;
    }
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
        // Awake may have switched its own object off, or on again through a nested refresh.
        if (b.live_ || !shouldLive()) return;
    }
    GoLive(b);
    b.OnEnable();
}

void Game::ReparentObject(GameObject& object, Transform* parent) {
    // Templates and scene objects are owned by separate lists and asset_ isn't changed here, so
    // the two can't mix. A template may still lose its parent; it then joins no root list.
    if (parent && parent->gameObject().asset_ != object.asset_) {
        log_.Error("Cannot move \"" + object.name + "\" between a template and the scene");
        return;
    }
    if (object.transform_.parent_)
        object.transform_.DetachFromParent();
    else
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
    if (parent) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    } else if (!object.asset_) {
        AddRoot(object);
    }
    object.RefreshActivation(parent ? parent->gameObject().activeInHierarchy_ : true, false);
}

// Copies the parent before its children and records each object and component pair in remap. The
// caller must have raised building_, or attached behaviours could wake while their references
// still lead into the original. References are re-pointed only after the whole tree exists.
GameObject& Game::CloneTree(const GameObject& original, Transform* parent, RefRemap& remap) {
    auto owned = std::make_unique<GameObject>(*this, original.name);
    GameObject& copy = *owned;
    objects_.push_back(std::move(owned));
    RegisterObject(copy, parent);
    copy.SetTag(original.tag);
    index_.Prepare(original);
    copy.nameList_ = original.nameList_;
    copy.tagList_ = original.tagList_;
    copy.isStatic = original.isStatic;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition = original.transform_.localPosition;
    copy.transform_.localRotation = original.transform_.localRotation;
    copy.transform_.localScale = original.transform_.localScale;
    remap[&original] = &copy;
    for (auto& c : original.components_) {
        if (c->removed_) continue;
        if (!c->type_->clone) {
            log_.Error("Cannot copy component " + c->type_->name + " of \"" + original.name + "\"");
            continue;
        }
        // The copy constructor of Behaviour takes over only enabled_, so the clone begins as not
        // awoken, not started and in no hook list.
        Component* clone = c->type_->clone(*c);
        copy.AttachComponent(clone, *c->type_);
        remap[c.get()] = clone;
    }
    for (Transform* child : original.transform_.children())
        CloneTree(child->gameObject(), &copy.transform_, remap);
    return copy;
}

namespace {
void ApplyRemappers(const ComponentType& type, Component& c, const RefRemap& remap) {
    for (auto& remapper : type.remappers) remapper(c, remap);
    for (const ComponentType* base : type.bases) ApplyRemappers(*base, c, remap);
}
}  // namespace

GameObject& Game::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return InstantiatePosed(original, parent, &position, &rotation);
}

GameObject& Game::Instantiate(const GameObject& original) { return InstantiatePosed(original, nullptr, nullptr, nullptr); }

GameObject& Game::Instantiate(const GameObject& original, Transform* parent) {
    return InstantiatePosed(original, parent, nullptr, nullptr);
}

GameObject& Game::InstantiatePosed(const GameObject& original, Transform* parent, const Vec3* position,
                                   const Quat* rotation) {
    RefRemap remap;
    ++building_;
    GameObject& copy = CloneTree(original, parent, remap);
    // Remapping has to wait for the complete tree, since a component may refer to an object that
    // was copied after it.
    for (auto& [from, to] : remap)
        if (auto* c = dynamic_cast<Component*>(to)) ApplyRemappers(*c->type_, *c, remap);
    // The pose is in place before the copy's Awake.
    if (position) copy.transform_.SetPosition(*position);
    if (rotation) copy.transform_.SetRotation(*rotation);
    EndBuild({&copy});
    return copy;
}

void Game::MarkRemoved(GameObject& object) {
    // An object is queued once however often it is destroyed, but the walk goes on to the children
    // even if it was marked before, so children attached since then are caught.
    if (!object.removed_) pendingRemovals_.emplace_back(&object);
    // Its components stay reachable until the end of the frame, as the object stays in the scene.
    object.removed_ = true;
    for (Transform* child : object.transform_.children()) MarkRemoved(child->gameObject());
}

void Game::Destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds > 0) {
        delayedRemovals_.push_back({Ref<Object>(&object), time_.time + delaySeconds});
        return;
    }
    if (object.asset_) {
        log_.Error("Templates are not removed: \"" + object.name + "\"");
        return;
    }
    MarkRemoved(object);
}

void Game::Destroy(Component& component, double delaySeconds) {
    if (delaySeconds > 0) {
        delayedRemovals_.push_back({Ref<Object>(&component), time_.time + delaySeconds});
        return;
    }
    if (!component.removed_) pendingRemovals_.emplace_back(&component);
    component.removed_ = true;
}

// The flag goes on the root because ClearScene looks at roots only; the whole tree therefore
// survives.
void Game::DontDestroyOnLoad(GameObject& object) { object.transform_.root()->gameObject().survivesSceneLoad_ = true; }

// ---------------------------------------------------------------- finding

namespace {
// "/A/B/C" or "A/B/C" as the root's name and the path below it.
void SplitPath(std::string_view path, std::string_view& first, std::string_view& rest) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    first = path.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}

GameObject* WalkFrom(GameObject& root, std::string_view rest) {
    Transform* t = rest.empty() ? &root.transform() : root.transform().Find(rest);
    return t ? &t->gameObject() : nullptr;
}
}  // namespace

GameObject* Game::Find(std::string_view nameOrPath) const {
    const bool path = nameOrPath.find('/') != std::string_view::npos;
    if (!path) {
        const auto& named = index_.Named(nameOrPath);
        return named.empty() ? nullptr : named.front();
    }
    std::string_view first, rest;
    SplitPath(nameOrPath, first, rest);
    // Only an active root leads to an active object: the active roots of that
    // name, tried in the order of the root list, as a walk over it would.
    const auto& named = index_.Named(first);
    // Each round takes the lowest rootOrder_ above the last one tried: with two roots of that name
    // at 2 and 7, it walks from 2, then from 7, then returns null.
    std::uint64_t tried = 0;
    for (;;) {
        GameObject* root = nullptr;
        for (GameObject* o : named)
            if (!o->transform_.parent_ && o->rootOrder_ > tried && (!root || o->rootOrder_ < root->rootOrder_)) root = o;
        if (!root) return nullptr;
        tried = root->rootOrder_;
        GameObject* found = WalkFrom(*root, rest);
        if (found && found->activeInHierarchy_) return found;
    }
}

GameObject* Game::FindAny(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view first, rest;
        SplitPath(nameOrPath, first, rest);
        for (GameObject* root : roots_)
            if (root->name == first)
                if (GameObject* found = WalkFrom(*root, rest)) return found;
        return nullptr;
    }
    for (auto& o : objects_)
        if (o->name == nameOrPath) return o.get();
    return nullptr;
}

GameObject* Game::FindWithTag(std::string_view tag) const {
    const auto& tagged = index_.WithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<GameObject*> Game::FindGameObjectsWithTag(std::string_view tag) const { return index_.WithTag(tag); }

// ---------------------------------------------------------------- timed work

void Game::StartRoutine(Behaviour& owner, Routine routine) {
    if (routine.done()) return;
    if (!owner.gameObject().activeInHierarchy_ || owner.gameObject().asset_) {
        log_.Warning("Routine not started: \"" + owner.gameObject().name + "\" is inactive");
        return;
    }
    Routine::Handle h = routine.release();
    Arm(h);
    // The epoch is noted at the start. Deactivating the object moves the owner's count on, so
    // RunTimedWork ends this routine even if the object is active again by then.
    routines_.push_back({Ref<Behaviour>(&owner), owner.epoch_, h});
}

void Game::StopRoutines(Behaviour& owner) {
    // Marked only: a routine may stop its own owner's routines while it runs.
    for (auto& r : routines_)
        if (r.owner.get() == &owner) r.cancelled = true;
}

void Game::Invoke(Behaviour& owner, std::function<void()> call, double delaySeconds) {
    // The frame number is kept so that a call with zero delay still waits for a later frame
    // instead of running in this one.
    invokes_.push_back({Ref<Behaviour>(&owner), std::move(call), time_.time + delaySeconds, time_.frameCount});
}

void Game::CancelInvoke(Behaviour& owner) {
    for (auto& i : invokes_)
        if (i.owner.get() == &owner) i.owner = nullptr;
}

// Starts the clock of the innermost wait. A routine waiting on a child has no deadline of its own,
// so the call passes down; armed keeps a wait already under way from starting over.
void Game::Arm(Routine::Handle h) {
    auto& p = h.promise();
    if (p.kind == Routine::WaitKind::Child) {
        if (p.child) Arm(p.child);
        return;
    }
    if (p.armed) return;
    p.armed = true;
    p.armedFrame = time_.frameCount;
    if (p.kind == Routine::WaitKind::Seconds) p.resumeAt = time_.time + p.seconds;
    if (p.kind == Routine::WaitKind::RealSeconds) p.resumeAt = time_.unscaledTime + p.seconds;
}

bool Game::Ready(Routine::promise_type& p) const {
    if (time_.frameCount <= p.armedFrame) return false;  // never in the frame the wait began
    switch (p.kind) {
        case Routine::WaitKind::Seconds: return time_.time + kTimeEpsilon >= p.resumeAt;
        case Routine::WaitKind::RealSeconds: return time_.unscaledTime + kTimeEpsilon >= p.resumeAt;
        case Routine::WaitKind::Until: return !p.until || p.until();
        default: return true;
    }
}

// Moves a routine on to its next wait and returns true once it has run to its end. A child is
// advanced first; when it ends, its frame is destroyed and the parent resumes in the same game
// frame, so nesting adds no delay.
bool Game::Advance(Routine::Handle h) {
    auto& p = h.promise();
    if (p.kind == Routine::WaitKind::Child) {
        if (p.child && !p.child.done() && !Advance(p.child)) return false;
        if (p.child) {
            p.child.destroy();
            p.child = {};
        }
    } else if (!Ready(p)) {
        return false;
    }
    // Reset before resuming, because the body may set its next wait while it runs. If it sets
    // none, the kind stays None and Ready lets it go on in the next frame.
    p.kind = Routine::WaitKind::None;
    p.armed = false;
    h.resume();
    if (h.done()) return true;
    Arm(h);
    return false;
}

void Game::RunTimedWork() {
    // Delayed removals.
    for (std::size_t i = 0, n = delayedRemovals_.size(); i < n; ++i) {
        auto& d = delayedRemovals_[i];
        if (!d.target || time_.time + kTimeEpsilon < d.due) continue;
        Object* target = d.target.get();
        d.target = nullptr;
        if (auto* o = dynamic_cast<GameObject*>(target))
            Destroy(*o);
        else if (auto* c = dynamic_cast<Component*>(target))
            Destroy(*c);
    }
    std::erase_if(delayedRemovals_, [](const DelayedRemoval& d) { return !d.target; });

    // Routines, in the order they were started.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        // Only entries present when the loop began are visited, so a routine started by another
        // one first runs in a later frame. The reference r may dangle after Advance, hence the
        // fresh lookups by index.
        RoutineEntry& r = routines_[i];
        if (!r.handle) continue;
        Behaviour* owner = r.owner.get();
        // An owner marked for removal keeps working to the end of the frame; its routines too.
        bool ended = r.cancelled || !owner || owner->epoch_ != r.epoch;
        if (!ended) {
            Routine::Handle h = r.handle;
            ended = Advance(h);
            // The routine may have started others (reallocating) or stopped itself.
            RoutineEntry& again = routines_[i];
            Behaviour* stillOwner = again.owner.get();
            if (again.cancelled || !stillOwner || stillOwner->epoch_ != again.epoch) ended = true;
        }
        if (ended) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });

    // Delayed calls.
    for (std::size_t i = 0, n = invokes_.size(); i < n; ++i) {
        InvokeEntry& e = invokes_[i];
        if (!e.owner) continue;
        if (time_.frameCount <= e.armedFrame || time_.time + kTimeEpsilon < e.due) continue;
        // The function is moved out before it runs, because it may call Invoke and make invokes_
        // reallocate, which would destroy it in mid-call.
        std::function<void()> call = std::move(e.call);
        e.owner = nullptr;
        call();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.owner; });
}

// ---------------------------------------------------------------- the frame

template <class F>
void Game::ForEachLive(HookList& list, F&& call) {
    // Hooks may make behaviours live: those after the current one in
    // registration order run in this pass (if started), those before it wait
    // for the next. Only a join before the end moves the current one.
    std::vector<Behaviour*>& items = list.items;
    // With orders 2, 5, 8 and 5 running at index 1, a join of order 3 shifts 5 to index 2.
    // PositionAfter then gives 3 and the pass goes on with 8, where a plain i + 1 would run 5
    // twice.
    for (std::size_t i = 0; i < items.size();) {
        Behaviour* b = items[i];
        const std::uint32_t insertions = list.insertions;
        if (b->live_ && b->started_) call(b);
        // Nothing is deleted before the end of the frame: b is still there.
        i = list.insertions == insertions ? i + 1 : PositionAfter(list, *b);
    }
    if (list.holdsOff) Compact(list, [](const Behaviour* b) { return !b->live_; });
}

void Game::RunFixedStep() {
    float frameDelta = time_.deltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    ForEachLive(fixedUpdate_, [](Behaviour* b) { b->FixedUpdate(); });
    if (physics_) {  // else nothing is in the world yet
        physics_->Simulate(time_.fixedDeltaTime);
        physics_->DeliverTriggers();
    }
    time_.deltaTime = frameDelta;
}

void Game::RunStarts() {
    if (pendingStart_.items.empty()) return;
    // Behaviours registered by these Start hooks start next frame.
    const std::uint64_t registeredBefore = registrations_;
    std::vector<Behaviour*>& items = pendingStart_.items;
    for (std::size_t i = 0; i < items.size();) {
        Behaviour* b = items[i];
        // The list is sorted, so the first newcomer ends the pass. A behaviour registered earlier
        // but made live by one of these hooks still starts now if it sorts after the current one.
        if (b->order_ > registeredBefore) break;
        const std::uint32_t insertions = pendingStart_.insertions;
        if (b->live_ && !b->started_) {
            b->started_ = true;
            b->Start();
        }
        i = pendingStart_.insertions == insertions ? i + 1 : PositionAfter(pendingStart_, *b);
    }
    Compact(pendingStart_, [](const Behaviour* b) { return b->started_ || !b->live_; });
}

void Game::Frame(double realDeltaSeconds, bool render) {
    // A negative delta counts as no time, and a long stall is cut to the maximum, so game time
    // falls behind instead of jumping.
    double real = std::clamp(realDeltaSeconds, 0.0, Time::kMaximumDeltaTime);
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(real * time_.timeScale);
    time_.time += real * time_.timeScale;
    time_.unscaledTime += real;
    ++time_.frameCount;

    // 1. Physics steps.
    frameAdvance_ = real * time_.timeScale;
    fixedAccumulator_ += frameAdvance_;
    for (int steps = TakeFixedSteps(fixedAccumulator_, time_.fixedDeltaTime); steps > 0; --steps) RunFixedStep();

    // 2. Input and UI events.
    input_->BeginFrame();
    std::vector<std::function<void()>> events;
    events.swap(events_);
    for (auto& e : events) e();

    // 3. Start, then Update.
    RunStarts();
    ForEachLive(update_, [](Behaviour* b) { b->Update(); });

    // 4. Timed work.
    RunTimedWork();

    // 5. LateUpdate.
    ForEachLive(lateUpdate_, [](Behaviour* b) { b->LateUpdate(); });

    // 6. Render and overlay.
    if (render && renderer_) renderer_(*this);

    // 7. Removals, then a scene load.
    ProcessRemovals();
    if (pendingScene_) LoadPendingScene();
}

void Game::Touch(GameObject& object) {
    QueueEvent([target = Ref<GameObject>(&object)] {
        if (!target || !target->activeInHierarchy()) return;
        for (std::size_t i = 0; i < target->components().size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(target->components()[i].get()); b && b->isActiveAndEnabled())
                b->OnPointerDown();
    });
}

void Game::RunOnGUI() {
    ForEachLive(onGUI_, [](Behaviour* b) { b->OnGUI(); });
}

void Game::ShowToast(std::string text) {
    log_.Info("Toast: " + text);
    toasts_.push_back(std::move(text));
}

// ---------------------------------------------------------------- removal

void Game::ProcessRemovals() {
    // A behaviour that never woke gets neither hook, and one that woke but is off gets only
    // OnDestroy.
    auto farewell = [this](Behaviour& b) {
        if (b.live_) {
            GoOff(b);
            b.OnDisable();
        }
        if (b.awoken_) b.OnDestroy();
    };
    // Gathers an object and its descendants, parents first. doomed_ turns a second visit into a
    // no-op, which is needed because MarkRemoved queues children separately as well.
    auto collect = [](auto& self, GameObject& o, std::vector<GameObject*>& out) -> void {
        if (o.doomed_) return;
        o.doomed_ = true;
        o.removed_ = true;
        for (auto& c : o.components_) c->removed_ = true;
        out.push_back(&o);
        for (Transform* child : o.transform_.children()) self(self, child->gameObject(), out);
    };
    // Farewell hooks may remove more; those go in a further pass.
    for (int pass = 0; pass < kMaxRemovalPasses && !pendingRemovals_.empty(); ++pass) {
        // Swapped out so that removals requested by farewell hooks gather for the next pass.
        // Whatever is left after the last pass stays queued for the next call. A Ref whose target
        // is already gone gives null and matches neither cast.
        std::vector<Ref<Object>> pending;
        pending.swap(pendingRemovals_);
        std::vector<GameObject*> doomedObjects;
        std::vector<Component*> doomedComponents;
        for (auto& ref : pending) {
            Object* target = ref.get();
            if (auto* o = dynamic_cast<GameObject*>(target))
                collect(collect, *o, doomedObjects);
            else if (auto* c = dynamic_cast<Component*>(target))
                doomedComponents.push_back(c);
        }
        for (std::size_t k = 0; k < doomedObjects.size(); ++k) {
            GameObject* o = doomedObjects[k];
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) farewell(*b);
        }
        for (Component* c : doomedComponents)
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !c->object_->doomed_) farewell(*b);
        // Children attached by those hooks go with their parents.
        for (std::size_t k = 0, n = doomedObjects.size(); k < n; ++k)
            for (Transform* child : doomedObjects[k]->transform_.children())
                collect(collect, child->gameObject(), doomedObjects);

        auto dropRemoved = [](const Behaviour* b) { return !b->live_ || b->removed_ || b->object_->doomed_; };
        // The hook lists hold raw pointers, so the entries must go before the components they
        // point to are deleted below.
        Compact(update_, dropRemoved);
        Compact(lateUpdate_, dropRemoved);
        Compact(fixedUpdate_, dropRemoved);
        Compact(onGUI_, dropRemoved);
        Compact(pendingStart_, dropRemoved);

        for (Component* c : doomedComponents) {
            if (c->object_->doomed_) continue;
            std::erase_if(c->object_->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Only the top of a doomed tree is detached, from a parent that stays; links inside the
        // tree go down with it.
        for (GameObject* o : doomedObjects)
            if (o->transform_.parent_ && !o->transform_.parent_->owner_->doomed_) o->transform_.DetachFromParent();
        std::erase_if(roots_, [](GameObject* o) { return o->doomed_; });
        for (GameObject* o : doomedObjects)
            if (o->indexed_) {
                o->indexed_ = false;
                index_.Remove(*o);
            }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->doomed_; });
    }
}

// ---------------------------------------------------------------- scenes

void Game::ClearScene() {
    for (GameObject* root : std::vector<GameObject*>(roots_))
        if (!root->survivesSceneLoad_) MarkRemoved(*root);
    ProcessRemovals();
}

void Game::LoadScene(int buildIndex) {
    std::string order = settings_->GetString("scenes.order", "MainMenu");
    int index = 0;
    std::size_t start = 0;
    // For "A,B,C" and index 1, the first round finds the comma at 1 and moves start to 2; the
    // second takes "B". An index below zero or past the end matches nothing and reaches the error.
    while (start <= order.size()) {
        std::size_t comma = order.find(',', start);
        if (comma == std::string::npos) comma = order.size();
        if (index == buildIndex) {
            LoadScene(std::string_view(order).substr(start, comma - start));
            return;
        }
        ++index;
        start = comma + 1;
    }
    log_.Error("Scene number " + std::to_string(buildIndex) + " couldn't be loaded: the scene list has " +
               std::to_string(index) + " scenes");
}

void Game::LoadPendingScene() {
    // Taken out first, so a failed load isn't tried again each frame and a scene requested while
    // this one loads is kept for later.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    if (!sceneSource_) {
        log_.Error("Scene \"" + PrintableText(name) + "\" couldn't be loaded: no content is installed");
        return;
    }
    std::string error;
    // Prepared before anything is cleared, so on failure the current scene simply keeps running.
    std::function<void(Game&)> build = sceneSource_->Prepare(name, error);
    if (!build) {
        log_.Error("Scene \"" + PrintableText(name) + "\" couldn't be loaded: " + error);
        return;
    }
    ClearScene();
    // The new scene starts from nothing the last one left: its draws, its
    // fixed steps and the physics world's caches begin as on a first load.
    // Fixed steps: as if the frame that loaded it had been the game's first.
    const std::uint64_t visit = fixedSeed_ ? 0 : static_cast<std::uint64_t>(sceneLoads_) * 0x9E3779B97F4A7C15ull;
    // With a fixed seed, visit is 0 and a scene draws the same numbers each time. Otherwise the
    // load count changes the seed, so returning to a scene gives other draws.
    random_.Seed(Random::SceneSeed(randomSeed_ ^ visit, name));
    // Only the remainder matters here and the step count is dropped: a frame of 0.05 at a step of
    // 0.02 leaves 0.01.
    fixedAccumulator_ = frameAdvance_;
    TakeFixedSteps(fixedAccumulator_, time_.fixedDeltaTime);
    if (physics_) physics_->Restart();  // else the first use makes a new one
    sceneName_ = name;
    // The generator and sceneName_ are set before building, because Awake hooks run during a build
    // may draw random numbers or call SetRandomSeed, which reads the name.
    build(*this);
    ++sceneLoads_;
}

}  // namespace ms
