#pragma once
// The menu's display languages. Every text to translate is a text element
// whose object's name is the decimal index of its string in each language
// list; the stored "localvalue" (0..16) picks the list.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace ms {

class TranslationAlgorithm : public Behaviour {
public:
    static constexpr int kLanguages = 17;

    Ref<GameObject> Language_panel;
    std::vector<Ref<Text>> LocalizeAbleText;
    std::vector<std::string> English_Lang, French_Lang, Spanish_Lang, Dutch_Lang, Italian_Lang, Chinese_lang,
        Japan_Lang, Korean_Lang, German_Lang, Russian_Lang, Portuguese_Lang, Hindi_Lang, Indonesian_Lang,
        Turkey_Lang, Thai_Lang, Singapore_Lang, SouthAfrica_Lang;

    void Start() override;
    void LocalizeButton(int val);
    void PopulateLocalizationText();

    // The list of language `index`, nullptr outside 0..16.
    const std::vector<std::string>* Language(int index) const;
};

}  // namespace ms
