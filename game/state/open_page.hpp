#pragma once
// Opens a store or web page in the platform's browser.
#include <string>

namespace ms {

class Game;

void OpenPage(Game& game, const std::string& url);

}  // namespace ms
