#pragma once
// The promotion feed client of the menu scenes: downloads the feed once per
// run, keeps the promoted games (every entry but the game's own) in the
// shared promotion record, and downloads three pictures per game in three
// chains that run side by side. Later starts in any scene reuse the record.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/net/json_document.hpp"
#include "engine/ui/picture.hpp"

namespace ms {

// The promotion record: entry i of every list belongs to the same promoted game.
struct parseJSON {
    std::string title;
    std::vector<std::string> icon, GameName, link;
    std::vector<Picture> IconImages, BackImages, InterStitialImage;
    std::vector<std::string> BackImageLink, InterStitialLink;

    // New empty lists (the title stays).
    void ClearLists() {
        icon.clear(), GameName.clear(), link.clear(), IconImages.clear(), BackImages.clear();
        InterStitialImage.clear(), BackImageLink.clear(), InterStitialLink.clear();
    }
};

// Registers the record's members as shared fields of `builder`'s class, read
// through the class's `record` member.
template <class Builder, class Holder>
void RegisterRecordFields(Builder& builder, parseJSON Holder::*record) {
    builder.Field("title", record, &parseJSON::title)
        .Field("icon", record, &parseJSON::icon)
        .Field("GameName", record, &parseJSON::GameName)
        .Field("link", record, &parseJSON::link)
        .Field("IconImages", record, &parseJSON::IconImages)
        .Field("BackImages", record, &parseJSON::BackImages)
        .Field("InterStitialImage", record, &parseJSON::InterStitialImage)
        .Field("BackImageLink", record, &parseJSON::BackImageLink)
        .Field("InterStitialLink", record, &parseJSON::InterStitialLink);
}

struct CallForDataShared {
    bool Fetched = false;             // the feed has been downloaded and processed in this run
    bool InterstitialAdsCP = false;   // every full-screen picture is made
    int Banner = 1, interstitial = 1, slider = 1;
    parseJSON record;
};

class CallForData : public Behaviour {
public:
    JsonDocument jsonvale;
    Ref<GameObject> CPShort;
    Ref<GameObject> JSONHandler;
    Ref<GameObject> CrossPromotionScroller;
    std::string CurrentAppPackageName;
    bool DataDone = false;
    bool IconImagesDone = false, BackImagesDone = false, InterstitialImagesDone = false;

    void Start() override;
    void Processjson(const std::string& jsonString);
    void hidePanel();

    // Timed sequences, started by the class itself; scenarios may start them by name.
    Routine FetchData();
    Routine CallConvertToSprite();
    Routine CallIconConvertToSprite();
    Routine CallFullScreenConvertToSprite();
    Routine ConvertToSpriteBackImage();
    Routine ConvertToSprite();
    Routine ConvertToSpriteInterstitial();

private:
    void ShowScroller();
};

// Switches on the scrolling list's handler on `holder`, if it carries one.
void SwitchOnScrollHandler(GameObject* holder);

}  // namespace ms
