/*
 * Turns the stored language index into one of the string lists and writes its strings into the
 * listed texts. Start does this for the saved choice; LocalizeButton saves a new choice first and
 * then runs the same pass, which reads the index back from the store. BriefingLanguage uses
 * Language() with the same key.
 */
#include "game/frontend/TranslationAlgorithm.hpp"

#include <charconv>

#include "engine/content/registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/store/store.hpp"
#include "game/frontend/Handling.hpp"

namespace ms {

const std::vector<std::string>* TranslationAlgorithm::Language(int index) const {
    using Lists = std::array<const std::vector<std::string> TranslationAlgorithm::*, kLanguages>;
    // The order fixes what a stored index means: 0 is English_Lang, 16 is SouthAfrica_Lang.
    // Reordering would change the language of players who have already chosen, and fewer entries
    // than kLanguages would leave null member pointers at the end.
    static constexpr Lists kLists = {
        &TranslationAlgorithm::English_Lang,    &TranslationAlgorithm::French_Lang,
        &TranslationAlgorithm::Spanish_Lang,    &TranslationAlgorithm::Dutch_Lang,
        &TranslationAlgorithm::Italian_Lang,    &TranslationAlgorithm::Chinese_lang,
        &TranslationAlgorithm::Japan_Lang,      &TranslationAlgorithm::Korean_Lang,
        &TranslationAlgorithm::German_Lang,     &TranslationAlgorithm::Russian_Lang,
        &TranslationAlgorithm::Portuguese_Lang, &TranslationAlgorithm::Hindi_Lang,
        &TranslationAlgorithm::Indonesian_Lang, &TranslationAlgorithm::Turkey_Lang,
        &TranslationAlgorithm::Thai_Lang,       &TranslationAlgorithm::Singapore_Lang,
        &TranslationAlgorithm::SouthAfrica_Lang};
    if (index < 0 || index >= kLanguages) return nullptr;
    // The result points at this component's own vector, so it must not outlive the component.
    return &(this->*kLists[static_cast<std::size_t>(index)]);
}

void TranslationAlgorithm::Start() { PopulateLocalizationText(); }

void TranslationAlgorithm::PopulateLocalizationText() {
    const int index = store().GetInt("localvalue", 0);
    const std::vector<std::string>* strings = Language(index);
    // An index outside the table leaves all texts as they are.
    if (!strings) return;
    for (const Ref<Text>& text : LocalizeAbleText) {
        if (!text) continue;
        const std::string& name = text->gameObject().name;
        std::size_t n = 0;
        // "12" gives string 12, while "12b" stops before the end and an empty name or "-1" does
        // not parse. The end check is needed since from_chars accepts a leading number and ignores
        // the rest.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
        // A name that is not a whole index, or past the list, keeps the scene's wording.
        if (error != std::errc() || end != name.data() + name.size() || n >= strings->size()) {
            // One badly named text is logged and skipped, so the rest still get translated.
            log().Warning("TranslationAlgorithm: no string for the text named \"" + name + "\"");
            continue;
        }
        text->text = (*strings)[n];
    }
}

// The panel closes even when val is outside 0..16 and no text changes.
void TranslationAlgorithm::LocalizeButton(int val) {
    store().SetInt("localvalue", val);
    PopulateLocalizationText();
    Show(Language_panel, false);
}

void RegisterTranslationAlgorithm(Registry& registry) {
    registry.Class<TranslationAlgorithm>("TranslationAlgorithm")
        .Field("Language_panel", &TranslationAlgorithm::Language_panel)
        .Field("LocalizeAbleText", &TranslationAlgorithm::LocalizeAbleText)
        .Field("English_Lang", &TranslationAlgorithm::English_Lang)
        .Field("French_Lang", &TranslationAlgorithm::French_Lang)
        .Field("Spanish_Lang", &TranslationAlgorithm::Spanish_Lang)
        .Field("Dutch_Lang", &TranslationAlgorithm::Dutch_Lang)
        .Field("Italian_Lang", &TranslationAlgorithm::Italian_Lang)
        .Field("Chinese_lang", &TranslationAlgorithm::Chinese_lang)
        .Field("Japan_Lang", &TranslationAlgorithm::Japan_Lang)
        .Field("Korean_Lang", &TranslationAlgorithm::Korean_Lang)
        .Field("German_Lang", &TranslationAlgorithm::German_Lang)
        .Field("Russian_Lang", &TranslationAlgorithm::Russian_Lang)
        .Field("Portuguese_Lang", &TranslationAlgorithm::Portuguese_Lang)
        .Field("Hindi_Lang", &TranslationAlgorithm::Hindi_Lang)
        .Field("Indonesian_Lang", &TranslationAlgorithm::Indonesian_Lang)
        .Field("Turkey_Lang", &TranslationAlgorithm::Turkey_Lang)
        .Field("Thai_Lang", &TranslationAlgorithm::Thai_Lang)
        .Field("Singapore_Lang", &TranslationAlgorithm::Singapore_Lang)
        .Field("SouthAfrica_Lang", &TranslationAlgorithm::SouthAfrica_Lang)
        .Op("LocalizeButton", &TranslationAlgorithm::LocalizeButton)
        .Op("PopulateLocalizationText", &TranslationAlgorithm::PopulateLocalizationText);
}

}  // namespace ms
