// The clamped values behind the follow camera's distance, height and pan.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/camera/LimitedFloat.hpp"
#include "game/camera/LimitedInt.hpp"

namespace ms {
namespace {

// Checks the limited float and int purely through their public fields min, max and current.
// Construction stores the start value as given, while SetCurrent, + and - bring the result into
// the limits. Changing a limit leaves current alone until the next set, so current can sit outside
// its range in between.
TEST(LimitedFloat, BuiltFromAStartValueAloneTakesAnyFiniteValue) {
    LimitedFloat value(4);
    // For floats, lowest() is the most negative value; numeric_limits min() would be the smallest
    // positive normal one.
    EXPECT_EQ(value.min, std::numeric_limits<float>::lowest());
    EXPECT_EQ(value.max, 3.4028235e38f);
    EXPECT_EQ(value.current, 4);
    value.SetCurrent(-1e30f);
    EXPECT_EQ(value.current, -1e30f);
}

TEST(LimitedFloat, TheStartValueIsNotClampedButEverySetAndSumIs) {
    LimitedFloat value(12, 1, 10);
    EXPECT_EQ(value.current, 12);  // as given
    value.SetCurrent(0);
    EXPECT_EQ(value.current, 1);
    value.SetCurrent(11);
    EXPECT_EQ(value.current, 10);

    const LimitedFloat start(5, 1, 10);
    struct Case {
        float amount;
        float sum, difference;
    };
    // From 5 in 1..10, adding 6 gives 11, held to 10, and subtracting it gives -1, raised to 1. A
    // negative amount swaps which limit each operator can reach.
    for (const Case& c : {Case{2, 7, 3}, Case{6, 10, 1}, Case{-8, 1, 10}}) {
        SCOPED_TRACE(c.amount);
        const LimitedFloat plus = start + c.amount, minus = start - c.amount;
        EXPECT_EQ(plus.current, c.sum);
        EXPECT_EQ(minus.current, c.difference);
        EXPECT_EQ(plus.min, 1);
        EXPECT_EQ(plus.max, 10);
    }
    EXPECT_EQ(start.current, 5);  // the operand is unchanged
}

TEST(LimitedFloat, MaxIsKeptAtOrAboveMinWhileMinIsStoredAsGiven) {
    LimitedFloat value(5, 1, 10);
    value.SetMax(-3);
    EXPECT_EQ(value.max, 1);
    EXPECT_EQ(value.current, 5);  // not touched by the new limit
    value.SetMin(7);
    EXPECT_EQ(value.min, 7);
    EXPECT_EQ(value.max, 1);
    EXPECT_EQ(value.current, 5);
    // The limits are now crossed, 7 and 1, where std::clamp would be undefined. Raising 3 to 7 and
    // then capping at 1 gives 1; capping first would end at 7.
    value.SetCurrent(3);
    EXPECT_EQ(value.current, 1);  // min above max: max wins, without undefined behaviour
}

TEST(LimitedInt, ClampsLikeTheFloatAndNeverWraps) {
    LimitedInt any(0);
    EXPECT_EQ(any.min, std::numeric_limits<std::int32_t>::lowest());
    EXPECT_EQ(any.max, std::numeric_limits<std::int32_t>::max());
    // The limit equals the type's own maximum, so a plain 32-bit sum would overflow before any
    // clamp could act.
    EXPECT_EQ((LimitedInt(std::numeric_limits<std::int32_t>::max()) + 5).current,
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ((LimitedInt(std::numeric_limits<std::int32_t>::lowest()) - 5).current,
              std::numeric_limits<std::int32_t>::lowest());

    LimitedInt value(3, 0, 4);
    EXPECT_EQ((value + 3).current, 4);
    EXPECT_EQ((value - 9).current, 0);
    // -2 is raised to the minimum 0, leaving 0 as the sole allowed value, so setting 9 gives 0.
    value.SetMax(-2);
    EXPECT_EQ(value.max, 0);
    value.SetCurrent(9);
    EXPECT_EQ(value.current, 0);
}

}  // namespace
}  // namespace ms
