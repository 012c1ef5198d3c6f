#include "kit/character/dialogue_lines.hpp"

#include "engine/content/registry.hpp"

namespace ms {

MS_REGISTER_TYPES(RegisterDialogueLines) {
    registry.Class<DialogueLines>("DialogueLines")
        .Field("speaker", &DialogueLines::speaker)
        .Field("lines", &DialogueLines::lines);
}

}  // namespace ms
