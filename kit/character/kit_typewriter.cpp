/*
 * ShowText stores a line, its length and its start time; Update then works out from the clock how
 * many characters are due and has Show copy that prefix into the Text. Complete ends the typing
 * from either a caller or Update.
 */
#include "kit/character/kit_typewriter.hpp"

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "kit/character/utf8_text.hpp"

namespace ms {

namespace {
// Lifts a product that rounding left just under a whole number, such as 4.9999999, so that the
// cast gives 5 rather than 4.
constexpr double kRoundingSlack = 1e-6;
}  // namespace

Text* KitTypewriter::Target() {
    // The Text found is kept in the public field, so the lookup is not repeated while that
    // reference holds.
    if (!text) text = GetComponent<Text>();
    return text.get();
}

void KitTypewriter::Show(std::size_t characters) {
    if (Text* t = Target()) t->text = std::string(Utf8Prefix(line_, characters));
}

void KitTypewriter::ShowText(const std::string& newLine) {
    line_ = newLine;
    length_ = Utf8Length(line_);
    startedAt_ = time().time;
    // An empty line has nothing to type, but Show(0) still clears the old text.
    typing_ = length_ > 0;
    Show(0);
}

void KitTypewriter::Complete() {
    typing_ = false;
    Show(length_);
}

void KitTypewriter::Update() {
    if (!typing_) return;
    // At zero or negative speed the line would never finish, so it appears whole.
    if (charactersPerSecond <= 0) {
        Complete();
        return;
    }
    // From the clock rather than summed frame times, so 0.5 s at 10 per second is exactly 5.
    const double typed = (time().time - startedAt_) * charactersPerSecond + kRoundingSlack;
    if (typed >= static_cast<double>(length_)) {
        Complete();
        return;
    }
    // The cast drops the fraction: 0.25 s at 30 per second is 7.5, which shows 7 characters.
    Show(static_cast<std::size_t>(typed));
}

void RegisterKitTypewriter(Registry& registry) {
    registry.Class<KitTypewriter>("KitTypewriter")
        .Field("text", &KitTypewriter::text)
        .Field("charactersPerSecond", &KitTypewriter::charactersPerSecond)
        .ReadOnly("typing", &KitTypewriter::typing)
        .ReadOnly("line", &KitTypewriter::line)
        .Op("ShowText", &KitTypewriter::ShowText)
        .Op("Complete", &KitTypewriter::Complete);
}

}  // namespace ms
