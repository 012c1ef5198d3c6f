/*
 * Steps through a list of lines and passes each to a typewriter component. Begin, Next and Finish
 * move the index and the running and finished flags, and ShowCurrent sends whatever currentLine
 * then yields. The list and the typewriter are looked up again at each step, so either can be
 * changed between calls.
 */
#include "kit/character/dialogue_event.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "kit/character/dialogue_lines.hpp"
#include "kit/character/typewriter.hpp"

namespace ms {

const std::vector<std::string>& DialogueEvent::Lines() const {
    // Own lines win. The result refers to a list held by this object or by dialogue, so it must
    // not outlive them.
    if (lines.empty() && dialogue) return dialogue->lines;
    return lines;
}

ITypewriter* DialogueEvent::Output() const {
    if (!typewriter) return nullptr;
    for (const auto& component : typewriter->components())
        if (auto* output = dynamic_cast<ITypewriter*>(component.get()); output && !component->IsRemoved())
            return output;
    return nullptr;
}

std::string DialogueEvent::currentLine() const {
    const auto& all = Lines();
    if (!running_ || index_ < 0 || index_ >= static_cast<int>(all.size())) return {};
    return all[index_];
}

void DialogueEvent::ShowCurrent() {
    if (ITypewriter* output = Output()) output->ShowText(currentLine());
}

void DialogueEvent::Begin() {
    finished = false;
    index_ = 0;
    // With nothing to say it ends at once with finished set, so a script waiting on that flag
    // still moves on.
    if (Lines().empty()) {
        Finish();
        return;
    }
    running_ = true;
    if (panel) panel->SetActive(true);
    ShowCurrent();
}

void DialogueEvent::Next() {
    if (!running_) return;
    // With two lines, the first Next shows index 1; the second reaches 2 and finishes, leaving
    // index_ past the end.
    if (++index_ >= static_cast<int>(Lines().size())) {
        Finish();
        return;
    }
    ShowCurrent();
}

void DialogueEvent::Finish() {
    running_ = false;
    finished = true;
    if (panel) panel->SetActive(false);
}

void DialogueEvent::Start() {
    if (beginOnStart) Begin();
}

void RegisterDialogueEvent(Registry& registry) {
    registry.Class<DialogueEvent>("DialogueEvent")
        .Field("lines", &DialogueEvent::lines)
        .Field("dialogue", &DialogueEvent::dialogue)
        .Field("typewriter", &DialogueEvent::typewriter)
        .Field("panel", &DialogueEvent::panel)
        .Field("beginOnStart", &DialogueEvent::beginOnStart)
        .Field("finished", &DialogueEvent::finished)
        .ReadOnly("running", &DialogueEvent::running)
        .ReadOnly("lineIndex", &DialogueEvent::lineIndex)
        .ReadOnly("currentLine", &DialogueEvent::currentLine)
        .Op("Begin", &DialogueEvent::Begin)
        .Op("Next", &DialogueEvent::Next)
        .Op("Finish", &DialogueEvent::Finish);
}

}  // namespace ms
