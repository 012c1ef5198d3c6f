/*
 * Forwards what components and behaviours ask for to their object and, through it, to the game,
 * where the routines and delayed calls are kept. Every forwarding call dereferences object_, so a
 * component must be attached to an object first.
 */
#include "engine/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/game.hpp"
#include "engine/core/game_object.hpp"

namespace ms {

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it has to be released with std::free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

Transform& Component::transform() const { return object_->transform(); }
Game& Component::game() const { return object_->game(); }
bool Component::IsRemoved() const { return removed_ || object_->IsRemoved(); }
Store& Component::store() const { return game().store(); }
Log& Component::log() const { return game().log(); }
const Time& Component::time() const { return game().time(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the refresh, because RefreshBehaviour reads enabled_ to decide between going
    // live and going off.
    enabled_ = enabled;
    gameObject().game().RefreshBehaviour(*this);
}

void Behaviour::StartRoutine(Routine routine) { game().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopAllRoutines() { game().StopRoutines(*this); }
void Behaviour::Invoke(std::function<void()> call, double delaySeconds) {
    game().Invoke(*this, std::move(call), delaySeconds);
}
void Behaviour::CancelInvoke() { game().CancelInvoke(*this); }

}  // namespace ms
