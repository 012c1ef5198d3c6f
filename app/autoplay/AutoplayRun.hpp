#pragma once
// `mechshift --autoplay LEVELS [--robot R]`: the bot plays the levels with
// the robot as the options set the game up (content, store, settings, step):
// headless, drawn offscreen, or in a window to watch it at the speed a player
// would see it. stdout gets one JSON line per mission as it ends and a last
// line with the totals; `err` gets the readable table at the end and, with
// `progressBar`, a bar redrawn after every mission.
#include <iosfwd>
#include <vector>

namespace ms {

struct PlayOptions;

enum class AutoplayView { Headless, Offscreen, Window };

// 0 when every mission was won, 1 when one was not (or the screenshot could
// not be written), 2 for options it cannot run.
int RunAutoplay(const PlayOptions& options, AutoplayView view, const std::vector<int>& levels, int robot,
                bool progressBar, std::ostream& out, std::ostream& err);

}  // namespace ms
