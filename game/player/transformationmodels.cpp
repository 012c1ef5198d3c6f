/*
 * Plays a timed show with two models and one effect, in either direction. Both entry points start
 * the same routine with the models in opposite order and their own durations, so a change to the
 * sequence affects both.
 */
#include "game/player/transformationmodels.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/activation.hpp"

namespace ms {

// With i = 1 and j = 2 the robot shows for the first second, the car and the effect until second
// 3.
void transformationmodels::Robottransformation() { StartRoutine(Show(Player, Car, i, j)); }

void transformationmodels::Robottransformationrevers() { StartRoutine(Show(Car, Player, x, y)); }

// The models are taken by value because the routine lives on after its caller returns; reference
// parameters could dangle across the waits.
Routine transformationmodels::Show(Ref<GameObject> first, Ref<GameObject> second, double firstSeconds,
                                   double secondSeconds) {
    SetActive(first, true);
    co_await Wait(firstSeconds);
    SetActive(first, false);
    SetActive(second, true);
    SetActive(Partical, true);
    co_await Wait(secondSeconds);
    SetActive(second, false);
    SetActive(Partical, false);
}

void Registertransformationmodels(Registry& registry) {
    registry.Class<transformationmodels>("transformationmodels")
        .Field("Player", &transformationmodels::Player)
        .Field("Car", &transformationmodels::Car)
        .Field("Partical", &transformationmodels::Partical)
        .Field("i", &transformationmodels::i)
        .Field("j", &transformationmodels::j)
        .Field("x", &transformationmodels::x)
        .Field("y", &transformationmodels::y)
        .Op("Robottransformation", &transformationmodels::Robottransformation)
        .Op("Robottransformationrevers", &transformationmodels::Robottransformationrevers);
}

}  // namespace ms
