#pragma once
// The promotion feed client's class-level state: its flags and the promotion
// record, shared by every scene for the whole run.
#include <string>
#include <vector>

#include "engine/ui/picture.hpp"

namespace ms {

// The promotion record: entry i of every list belongs to the same promoted game.
struct parseJSON {
    std::string title;
    std::vector<std::string> icon, GameName, link;
    std::vector<Picture> IconImages, BackImages, InterStitialImage;
    std::vector<std::string> BackImageLink, InterStitialLink;
};

struct CallForDataShared {
    bool Fetched = false;             // the feed has been downloaded and processed in this run
    bool InterstitialAdsCP = false;   // every full-screen picture is made
    int Banner = 1, interstitial = 1, slider = 1;
    parseJSON record;
};

}  // namespace ms
