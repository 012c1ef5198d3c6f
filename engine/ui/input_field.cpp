/*
 * Edits UTF-8 text by whole characters, finding their edges by the continuation bytes (10xxxxxx),
 * so a multi-byte character is never split. LateUpdate then copies the text or placeholder to the
 * linked Text, overwriting what was set there.
 */
#include "engine/ui/input_field.hpp"

#include <cstddef>

#include "engine/content/registry.hpp"

namespace ms {
namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

}  // namespace

void InputField::Type(const std::string& utf8) {
    if (!interactable) return;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t len = 1;
        while (i + len < utf8.size() && IsContinuationByte(static_cast<unsigned char>(utf8[i + len]))) ++len;
        // The limit counts characters, not bytes: with a limit of 3, "aé" (3 bytes) still takes
        // one more, so typing "bc" adds "b" and drops the rest.
        if (characterLimit > 0 && CharacterCount(text) >= static_cast<std::size_t>(characterLimit)) return;
        text.append(utf8, i, len);
        i += len;
    }
}

void InputField::Backspace() {
    if (text.empty()) return;
    // For "aé" (61 C3 A9) end steps back from 2 to 1, leaving "a".
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(static_cast<unsigned char>(text[end]))) --end;
    text.erase(end);
}

void InputField::LateUpdate() {
    if (textComponent) textComponent->text = text.empty() ? placeholder : text;
}

void RegisterInputField(Registry& registry) {
    registry.Class<InputField>("InputField")
        .Field("text", &InputField::text)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("interactable", &InputField::interactable)
        .Field("textComponent", &InputField::textComponent)
        .Op("Focus", &InputField::Focus)
        .Op("EndEdit", &InputField::EndEdit)
        .Op("Type", &InputField::Type);
}

}  // namespace ms
