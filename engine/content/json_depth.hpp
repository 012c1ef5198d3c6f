#pragma once
// A look at JSON text before it is parsed: how deep its lists and objects
// nest. Readers of outside JSON refuse text nested deeper than
// limits::kMaxJsonDepth, so neither the parser nor the code walking the
// parsed tree can run out of stack.
#include <string>
#include <string_view>

namespace ms {

// False, with `error` as "lists and objects nested deeper than 256 levels
// (line 3, column 14)", when some bracket opens more than `maxDepth` levels
// deep. Brackets inside strings do not count; the text need not be valid JSON
// (the parser reports that).
bool CheckJsonDepth(std::string_view text, int maxDepth, std::string& error);

}  // namespace ms
