#pragma once
// A typewriter for dialogue lines: one character per `delay` seconds of real
// time (at most one a frame, whatever the game clock's scale). E, Return,
// "Fire1" or "Jump" shows the whole line while it types, and closes the
// dialogue when it is complete. A dialogue event can speak through it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "kit/character/typewriter.hpp"

namespace ms {

class DialogueEvent;
class Text;

class AnimateText : public Behaviour, public ITypewriter {
public:
    Ref<DialogueEvent> source;
    Ref<Text> textUI;
    float wait = 0;
    float delay = 0.05f;
    bool begin = false;
    std::string wordComplete, showText;
    int i = 0;

    void OnEnable() override;
    void Update() override;

    void StartAnimate(std::string strComplete);
    void DoneText();
    void Baga();
    Routine DelayNextPage();

    void ShowText(const std::string& text) override { StartAnimate(text); }

private:
    void FindText();
};

}  // namespace ms
