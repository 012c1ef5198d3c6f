#pragma once
// What the input router writes into Input. The router writes only names that
// its own devices drive: an axis it gives a value becomes its own until it
// has written the axis back to 0 once, and a button it holds until it has
// released it. Any other name keeps what a script set.
#include <set>
#include <string>
#include <unordered_map>

namespace ms {

class Input;

class AxisFeed {
public:
    // A source's value for this frame; of several, the larger magnitude wins.
    void Offer(const std::string& axis, float value);
    // Writes this frame's values (and 0 to axes that lost their last source); clears the offers.
    void Commit(Input& input);

private:
    std::unordered_map<std::string, float> offers_;
    std::set<std::string> owned_;
};

class ButtonFeed {
public:
    // Holds exactly `held` among the names this feed drives, pressing and releasing the difference.
    void Commit(Input& input, const std::set<std::string>& held);

private:
    std::set<std::string> written_;
};

}  // namespace ms
