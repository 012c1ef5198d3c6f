#pragma once
// `mechshift --autoplay LEVELS [--robot R]`: the bot plays the levels with
// the robot, headless, as the options set the game up (content, store,
// settings, step). stdout gets one JSON line per mission as it ends and a
// last line with the totals; `err` gets the readable table at the end and,
// with `progressBar`, a bar that is redrawn after every mission.
#include <iosfwd>
#include <vector>

namespace ms {

struct HeadlessOptions;

// 0 when every mission was won, 1 when one was not, 2 for options it cannot run.
int RunAutoplay(const HeadlessOptions& options, const std::vector<int>& levels, int robot, bool progressBar,
                std::ostream& out, std::ostream& err);

}  // namespace ms
