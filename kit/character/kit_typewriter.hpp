#pragma once
// Types a line into a Text element character by character, at
// charactersPerSecond of game time. Without a `text` reference it types into
// the Text on its own object.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "kit/character/typewriter.hpp"

namespace ms {

class KitTypewriter : public Behaviour, public ITypewriter {
public:
    Ref<Text> text;
    float charactersPerSecond = 30;

    void ShowText(const std::string& line) override;
    // Shows the whole line at once (a tap while it types).
    void Complete();
    bool typing() const { return typing_; }
    const std::string& line() const { return line_; }

    void Update() override;

private:
    Text* Target();
    void Show(std::size_t characters);

    std::string line_;
    std::size_t length_ = 0;  // characters of line_
    double startedAt_ = 0;    // game time the line began
    bool typing_ = false;
};

}  // namespace ms
