#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"

namespace ms {
namespace {

// A behaviour that writes a line every frame, for a long run: the log keeps
// the newest lines and holds no more than its bound.
TEST(Log, ALongRunKeepsItsNewestLinesWithinItsBound) {
    Log log;
    log.SetEcho(false);
    for (int i = 0; i < 100000; ++i) log.Info("line " + std::to_string(i));
    EXPECT_LE(log.Lines().size(), 20000u);
    EXPECT_GE(log.Lines().size(), 10000u);
    EXPECT_EQ(log.Lines().back().text, "line 99999");
    EXPECT_TRUE(log.Contains("line 90000"));
    // The kept lines run on from the oldest kept one, none missing.
    const int first = std::stoi(log.Lines().front().text.substr(5));
    EXPECT_GE(first, 80000);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), 100000 - first);
}

}  // namespace
}  // namespace ms
