#include "engine/render/visual_order.hpp"

namespace ms {
namespace {

constexpr char32_t kVowelSignI = 0x093F, kVirama = 0x094D, kNukta = 0x093C;

bool DevanagariConsonant(char32_t c) { return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F); }

}  // namespace

std::u32string VisualOrder(std::u32string text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != kVowelSignI) continue;
        // Back over the cluster: consonant (nukta) (virama consonant (nukta))*.
        std::size_t start = i;
        while (start > 0) {
            std::size_t at = start - 1;
            if (text[at] == kNukta && at > 0) --at;
            if (!DevanagariConsonant(text[at])) break;
            start = at;
            if (start >= 2 && text[start - 1] == kVirama && (DevanagariConsonant(text[start - 2]) || text[start - 2] == kNukta))
                --start;  // the virama joins the consonant before it to this cluster
            else
                break;
        }
        if (start == i) continue;  // no consonant before it: left as it is
        text.erase(i, 1);
        text.insert(start, 1, kVowelSignI);
    }
    return text;
}

}  // namespace ms
