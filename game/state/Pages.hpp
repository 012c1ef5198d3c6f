#pragma once
// Opens a store or web page in the platform's browser. Every page asked for is
// noted for the run; the page opens for real when the setting
// "platform.open_urls" is true (the windowed game sets it).
#include <string>
#include <vector>

namespace ms {

class Game;

struct PagesShared {
    std::vector<std::string> opened;
};

void OpenPage(Game& game, const std::string& url);

}  // namespace ms
