#pragma once
// Calls in real seconds for the simulated ad networks: loads report and ads
// play while the game clock may stand still (the revive panel runs at time
// scale 0). Kept on a hidden object that survives scene loads.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"

namespace ms {

class AdClock : public Behaviour {
public:
    void Update() override;
    void After(double realSeconds, std::function<void()> call);

    static AdClock& Of(Game& game);

private:
    struct Pending {
        double due;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
};

}  // namespace ms
