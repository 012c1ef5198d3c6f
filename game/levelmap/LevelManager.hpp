#pragma once
// The campaign map: one button per level, opened by the stored won flags
// ("Level" + n), with the stars of "Stars" + n and the next level to play
// blinking. An open button stores its level under "CurrentLevel" and loads
// the mission loading screen.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"

namespace ms {

class Store;

class LevelManager : public Behaviour {
public:
    int TotalNumberOfLevels = 0;
    std::string SceneToNavigate;
    // Level i + 1; each button's second child is its lock overlay (active = locked).
    std::vector<Ref<GameObject>> MadIcons;
    int NextLevel = 0;
    std::vector<Ref<GameObject>> Star1, Star2, Star3;
    Ref<GameObject> RPanel;
    // The look (sprite and colour) given to the next level's button.
    Ref<Image> blink;

    void Start() override;
    void LevelChecker();
    void MadClick(int i);
    void Reset();
    void Back();
    void recommendations();

    // Flags the stored current level as won; needs no map in the scene.
    static void LevelCompleted(Store& store);
    // The same, called on a map (a button or a script).
    void LevelCompleted();

private:
    GameObject* Lock(int level) const;
};

}  // namespace ms
