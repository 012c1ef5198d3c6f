/*
 * Reveals a line of text one code point at a time, driven by Update. StartAnimate resets the line,
 * the index and the begin flag; Update then appends characters until the index reaches the line's
 * length and clears begin. That flag also decides what a key press means: DoneText completes the
 * line while it is set and finishes the source dialogue once it is clear.
 */
#include "game/story/AnimateText.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "game/story/typed_text.hpp"
#include "kit/character/dialogue_event.hpp"

namespace ms {

void AnimateText::FindText() {
    if (!textUI) textUI = gameObject().GetComponent<Text>();
}

void AnimateText::OnEnable() {
    FindText();
    begin = true;
}

void AnimateText::Update() {
    if (!textUI) return;
    const Input& input = game().input();
    if (input.GetKeyDown("E") || input.GetKeyDown("Return") || input.GetButtonDown("Fire1") ||
        input.GetButtonDown("Jump"))
        DoneText();
    // A press that has just completed the line has cleared begin, so this return keeps the step
    // below from appending another character to the full text.
    if (!begin) return;
    // The wait restarts from zero after each character. With a delay of 0.05 and frames of 0.02 s
    // it grows to 0.02, 0.04 and 0.06 over three frames, and the character appears on the fourth.
    if (wait >= delay) {
        if (!wordComplete.empty()) {
            showText += NthCharacter(wordComplete, static_cast<std::size_t>(i));
            ++i;
        }
        wait = 0;
        if (static_cast<std::size_t>(i) >= Utf8Length(wordComplete)) begin = false;
    } else {
        wait += time().unscaledDeltaTime;
    }
    textUI->text = showText;
}

void AnimateText::DoneText() {
    if (begin) {
        showText = wordComplete;
        if (textUI) textUI->text = showText;
        begin = false;
    } else if (source) {
        source->Finish();
    }
}

void AnimateText::StartAnimate(std::string strComplete) {
    FindText();
    wordComplete = std::move(strComplete);
    showText.clear();
    i = 0;
    begin = true;
}

void AnimateText::Baga() { StartRoutine(DelayNextPage()); }

Routine AnimateText::DelayNextPage() {
    game().time().timeScale = 1;
    co_await Wait(1.5);
    begin = false;
}

void RegisterAnimateText(Registry& registry) {
    registry.Class<AnimateText>("AnimateText")
        .Field("source", &AnimateText::source)
        .Field("textUI", &AnimateText::textUI)
        .Field("wait", &AnimateText::wait)
        .Field("delay", &AnimateText::delay)
        .Field("begin", &AnimateText::begin)
        .Field("wordComplete", &AnimateText::wordComplete)
        .Field("showText", &AnimateText::showText)
        .Field("i", &AnimateText::i)
        .Op("StartAnimate", &AnimateText::StartAnimate)
        .Op("DoneText", &AnimateText::DoneText)
        .Op("Baga", &AnimateText::Baga)
        .Op("DelayNextPage", &AnimateText::DelayNextPage);
}

}  // namespace ms
