#pragma once
// Shows each new toast of the game (Game::ShowToast) for two seconds at the
// bottom centre of the screen, fading out towards the end; newer toasts stack
// above older ones.
#include <cstddef>
#include <string>
#include <vector>

namespace ms {

class Game;
class OverlayBatch;

class ToastView {
public:
    static constexpr double kShowSeconds = 2.0;
    static constexpr double kFadeSeconds = 0.6;

    void Draw(const Game& game, OverlayBatch& batch);
    std::size_t visibleCount() const { return live_.size(); }

private:
    struct Live {
        std::string text;
        double shownAt;
    };
    std::size_t seen_ = 0;  // toasts of the game already taken in
    std::vector<Live> live_;
};

}  // namespace ms
