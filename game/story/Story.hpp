#pragma once
// A story interlude of a level: when the kill counter equals
// `story_start_on_enemies` the story page opens and the player's controls
// go; 2 s later its text is typed. Once the player closes the page
// (`story_can_enem_contr`) a new enemy group is switched on and the controls
// come back. At most once per level visit.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class AudioSource;
class Text;

class Story : public Behaviour {
public:
    Ref<GameObject> story_canvas, mobile_control;
    Ref<Text> story_statement_text;
    Ref<AudioSource> tik;
    std::string missionStatements;
    int story_start_on_enemies = 0;
    Ref<GameObject> new_enemies_on, car_canvas;
    bool conditiion_checker = true;  // the release of the enemy group is still due
    bool check = false;              // the interlude has started
    float letterPause = 0.1f;

    static constexpr double kTypeAfter = 2;

    void Start() override;
    void Update() override;
    Routine story_things();
    Routine TypeText();

private:
    // The controls of the form in play: the car's canvas in the car, else the robot's.
    const Ref<GameObject>& Controls() const;
};

}  // namespace ms
