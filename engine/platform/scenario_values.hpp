#pragma once
// Values as a scenario script writes them: words and texts turned into field
// values, and the tolerance with which expectations compare numbers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.hpp"

namespace ms {

// Words of a line, split at runs of spaces and tabs.
std::vector<std::string_view> SplitWords(std::string_view text);

// A whole word as a finite number ("3", "-0.5", "+2", "1e3"); false for anything else.
bool ParseNumber(std::string_view word, double& out);
// A whole word as a whole number that fits an int.
bool ParseInt(std::string_view word, int& out);

// A text as the script meant it when no type is known: a number, true/false,
// or else the text itself.
Value ParseLooseValue(std::string_view text);

// A text as a value of a registered field or argument type: "int" and
// "float" take a number, "bool" true/false, "text" the whole text, "vec3"
// three numbers, lists a JSON list, references (`isReference`) a REF or "none".
bool ParseValueOfType(std::string_view typeName, bool isReference, std::string_view text, Value& out,
                      std::string& error);

// A text as messages quote it: a long one is cut (between characters) and ends in "...".
std::string ShownText(std::string_view text);

// Numbers agree within 1e-6 relative or 1e-4 absolute.
bool NearlyEqual(double actual, double expected);

}  // namespace ms
