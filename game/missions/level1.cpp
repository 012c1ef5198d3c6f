/*
 * Starts one timed routine on enabling that brings in the stage's objects together.
 */
#include "game/missions/level1.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

void level1::OnEnable() { StartRoutine(Release()); }

Routine level1::Release() {
    co_await Wait(kReleaseAfter);
    // All four are switched on in the same step after the wait, in the listed order; pointers
    // avoid copying the Refs.
    for (const Ref<GameObject>* shown : {&Enemies, &Health, &Power1, &Power2}) SetActive(*shown, true);
}

void RegisterLevel1(Registry& registry) {
    registry.Class<level1>("level1")
        .Field("Enemies", &level1::Enemies)
        .Field("Health", &level1::Health)
        .Field("Power1", &level1::Power1)
        .Field("Power2", &level1::Power2);
}

}  // namespace ms
