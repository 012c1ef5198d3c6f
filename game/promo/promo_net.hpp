#pragma once
// What the promotion clients share: fetching a document, turning a download
// into a picture, and opening a promoted game's link.
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/net/http.hpp"
#include "engine/ui/picture.hpp"

namespace ms {

class Game;

// Downloads one picture and appends it to `into`: a failed download or data
// that is no picture appends the placeholder (and logs its error), so every
// call adds exactly one picture and the lists stay aligned.
Routine DownloadPicture(Game& game, std::string url, float pivotX, float pivotY, std::vector<Picture>& into);

// A GET with the documents' limits; the routine awaiting it polls it once per frame.
HttpRequest RequestDocument(Game& game, const std::string& url);

// Opens a promoted game's page if the link is http, https or a store link;
// anything else logs an error and opens nothing.
void OpenPromoLink(Game& game, const std::string& url);

// The address in setting `key`, e.g. "promo.feed_url".
std::string PromoSetting(Game& game, const char* key);

}  // namespace ms
