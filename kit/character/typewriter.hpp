#pragma once
// What a dialogue event needs of the element that shows its lines. The kit's
// KitTypewriter implements it; so can any text element of the game.
#include <string>

namespace ms {

class ITypewriter {
public:
    virtual ~ITypewriter() = default;
    // Starts showing `text`, replacing whatever was shown.
    virtual void ShowText(const std::string& text) = 0;
};

}  // namespace ms
