#pragma once
// A scripted event with dialogue: Begin shows its panel and hands the first
// line to the typewriter, Next the following one, and after the last line (or
// on Finish) the dialogue ends and the panel is hidden.
//
// `typewriter` names the object whose component implements ITypewriter (the
// kit's KitTypewriter or the game's own). Without lines of its own the event
// speaks the lines of `dialogue`.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class ITypewriter;
class DialogueLines;

class DialogueEvent : public Behaviour {
public:
    std::vector<std::string> lines;
    Ref<DialogueLines> dialogue;
    Ref<GameObject> typewriter;
    Ref<GameObject> panel;
    bool beginOnStart = false;
    bool finished = false;

    void Begin();
    void Next();
    void Finish();

    bool running() const { return running_; }
    int lineIndex() const { return index_; }
    // The line shown now, or empty when not running.
    std::string currentLine() const;

    void Start() override;

private:
    const std::vector<std::string>& Lines() const;
    ITypewriter* Output() const;
    void ShowCurrent();

    bool running_ = false;
    int index_ = 0;
};

}  // namespace ms
