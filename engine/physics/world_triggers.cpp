// Triggers: the broadphase keeps the candidate pairs (bounding boxes only, and
// filtered by our rules), then an exact test decides which really overlap.
// Each step's overlaps against the pairs already inside give Enter, Stay and
// Exit, delivered to the behaviours of both objects.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/physics/bullet_state.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace ms {
namespace physics {
namespace {

// The trigger rule for two colliders that really overlap.
bool CountsAsTriggerPair(const ColliderState& a, const ColliderState& b) {
    // Two colliders of one object, of one body, or both static never count. The check for a null
    // body matters: two colliders without bodies would otherwise pass as sharing one.
    return &a != &b && a.live && b.live && (a.trigger || b.trigger) && a.object != b.object &&
           !(a.staticObject && b.staticObject) && !(a.body && a.body == b.body);
}

// Exact on purpose, with no tolerance: the slightest move leads to a new test rather than an old
// answer.
bool SamePose(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (a.getBasis()[row][column] != b.getBasis()[row][column]) return false;
    return a.getOrigin().x() == b.getOrigin().x() && a.getOrigin().y() == b.getOrigin().y() &&
           a.getOrigin().z() == b.getOrigin().z();
}

}  // namespace

// Notes every penetrating leaf pair, repeats included and whether or not a trigger is among them;
// FindTriggerOverlaps does the filtering.
btScalar OverlapCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                           const btCollisionObjectWrapper* w1, int, int) {
    if (cp.getDistance() < 0) {
        ColliderState* a = ColliderOf(w0->getCollisionShape());
        ColliderState* b = ColliderOf(w1->getCollisionShape());
        if (a && b) found.emplace_back(a, b);
    }
    return 0;
}

}  // namespace physics

// Turns the broadphase's pairs into a sorted list of overlaps without repeats. Exact tests are
// costly, so each pair's raw finds are kept with both poses and used again while neither object
// has moved.
void PhysicsWorld::Impl::FindTriggerOverlaps() {
    overlaps.clear();
    testing.clear();
    testingFound.clear();
    // The cache holds plain pointers to objects and colliders. After a removal they may dangle, so
    // all of it is dropped.
    if (removals != testedAtRemovals) {
        tested.clear();
        testedFound.clear();
        testedAtRemovals = removals;
    }
    // `overlaps` stays empty here, so DeliverTriggers still sends Exit for the pairs that were
    // inside.
    if (liveTriggers == 0) {
        tested.clear();
        testedFound.clear();
        return;
    }
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const Entry* ea = physics::EntryOf(a);
        const Entry* eb = physics::EntryOf(b);
        if (!ea || !eb || !(physics::IsTrigger(*ea) || physics::IsTrigger(*eb))) continue;
        // `first` marks where this pair's finds begin in testingFound; `count` is filled in once
        // they are there. With 5 finds before and 3 added, the pair holds first 5 and count 3.
        TestedPair now{a, b, a->getWorldTransform(), b->getWorldTransform(),
                       static_cast<std::uint32_t>(testingFound.size()), 0};
        // The search relies on `tested` being sorted at the end of the previous run. lower_bound
        // may land on another pair, hence the check of both pointers.
        auto last = std::lower_bound(tested.begin(), tested.end(), now);
        if (last != tested.end() && last->a == a && last->b == b && physics::SamePose(last->poseA, now.poseA) &&
            physics::SamePose(last->poseB, now.poseB)) {
            testingFound.insert(testingFound.end(), testedFound.begin() + last->first,
                                testedFound.begin() + last->first + last->count);
        } else {
            collector.found.clear();
            world.contactPairTest(a, b, collector);
            testingFound.insert(testingFound.end(), collector.found.begin(), collector.found.end());
        }
        now.count = static_cast<std::uint32_t>(testingFound.size()) - now.first;
        testing.push_back(now);
        // The rule is applied to reused finds as well, because flags such as trigger or live can
        // change while the poses stay the same.
        for (std::size_t k = now.first; k < testingFound.size(); ++k) {
            auto [sa, sb] = testingFound[k];
            if (!physics::CountsAsTriggerPair(*sa, *sb)) continue;
            // The lower serial goes first, so a pair found in either order becomes one entry.
            if (sb->serial < sa->serial) std::swap(sa, sb);
            overlaps.push_back({sa, sb});
        }
    }
    // Sorts the pairs but not testingFound, so every `first` still points at the right finds after
    // the swap.
    std::sort(testing.begin(), testing.end());
    tested.swap(testing);
    testedFound.swap(testingFound);
    // DeliverTriggers merges this list with `inside`, which works only if both are sorted and free
    // of repeats.
    std::sort(overlaps.begin(), overlaps.end());
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
}

// An event that has begun reaches both objects; events of a collider that
// went out earlier in the step were blanked by Purge.
void PhysicsWorld::Impl::Deliver(const Event& e) {
    if (!e.pair.a) return;
    // A copy, because a hook may lead to Purge, which blanks the event that `e` refers to; the
    // second side must still get its call.
    const Pair pair = e.pair;
    for (int side = 0; side < 2; ++side) {
        GameObject& self = *(side == 0 ? pair.a : pair.b)->object;
        Collider& other = *(side == 0 ? pair.b : pair.a)->owner;
        const auto& components = self.components();
        // Components added by the hooks wait for the next step.
        const std::size_t count = components.size();
        // The size is checked again each time, since a hook may also remove components.
        for (std::size_t i = 0; i < count && i < components.size(); ++i) {
            auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
            if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
            switch (e.phase) {
                case Phase::Enter: behaviour->OnTriggerEnter(other); break;
                case Phase::Stay: behaviour->OnTriggerStay(other); break;
                case Phase::Exit: behaviour->OnTriggerExit(other); break;
            }
        }
    }
}

// Forgets a collider in every pair list, so no Exit is sent for it later. Events are blanked
// instead of erased, because DeliverTriggers may be partway through `delivering` and Deliver holds
// a reference into it.
void PhysicsWorld::Impl::Purge(const ColliderState& s) {
    auto has = [&s](const Pair& p) { return p.a == &s || p.b == &s; };
    overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(), has), overlaps.end());
    inside.erase(std::remove_if(inside.begin(), inside.end(), has), inside.end());
    for (Event& e : delivering)
        if (e.pair.a && has(e.pair)) e.pair = {nullptr, nullptr};
}

void PhysicsWorld::DeliverTriggers() {
    Impl& w = *impl_;
    using Phase = Impl::Phase;
    w.delivering.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists: a pair only in `overlaps` enters, one only in `inside` exits, one
    // in both stays. Overlaps {P1, P3} against inside {P1, P2} give Stay P1, Exit P2, Enter P3.
    while (i < w.overlaps.size() || j < w.inside.size()) {
        if (j == w.inside.size() || (i < w.overlaps.size() && w.overlaps[i] < w.inside[j])) {
            w.delivering.push_back({w.overlaps[i++], Phase::Enter});
        } else if (i == w.overlaps.size() || w.inside[j] < w.overlaps[i]) {
            w.delivering.push_back({w.inside[j++], Phase::Exit});
        } else {
            w.delivering.push_back({w.overlaps[i++], Phase::Stay});
            ++j;
        }
    }
    // Done before any hook runs, so that a Purge from a hook works on the new set and not on one
    // about to be replaced.
    w.inside = std::move(w.overlaps);
    w.overlaps.clear();
    // Hooks may switch colliders off; Purge blanks their later events.
    for (std::size_t k = 0; k < w.delivering.size(); ++k) w.Deliver(w.delivering[k]);
    w.delivering.clear();
}

}  // namespace ms
