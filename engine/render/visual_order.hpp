#pragma once
// Puts characters in the order a font without shaping draws them correctly,
// where a script writes them in another: the Devanagari vowel sign I
// (U+093F) is stored after its consonant cluster and drawn before it.
#include <string>

namespace ms {

std::u32string VisualOrder(std::u32string text);

}  // namespace ms
