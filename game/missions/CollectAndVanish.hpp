#pragma once
// Objective items that count and vanish at once when the player's object
// enters their trigger volume: meat, keys, the item of level 4 and remotes.
// They share one behaviour; each counts once, whatever enters after it.
#include "engine/core/component.hpp"

namespace ms {

class CollectAndVanish : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    bool taken_ = false;  // a second collider of the player in the same step must not count
};

class pick_meat : public CollectAndVanish {};
class keyy : public CollectAndVanish {};
class level4rem : public CollectAndVanish {};
class REMOTE : public CollectAndVanish {};

}  // namespace ms
