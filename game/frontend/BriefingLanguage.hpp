#pragma once
// The mission briefings in the stored language ("localvalue"): when the
// mission scene is built, the briefing panel's statements are replaced by the
// translated ones, which sit in the language lists from `firstString` on, in
// level order. An index outside the 17 languages, or lists too short, leave
// the scene's English.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace ms {

class MissonStatements;
class TranslationAlgorithm;

class BriefingLanguage : public Behaviour {
public:
    Ref<MissonStatements> statements;
    Ref<TranslationAlgorithm> translation;
    int firstString = 0;

    void Awake() override;
};

}  // namespace ms
