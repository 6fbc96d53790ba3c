#include "platform/core/timers.h"

#include <gtest/gtest.h>

// Timers due together fire in creation order; each fires once per due time
// and is rescheduled a whole period after it fired.
TEST(TimerTable, OrderAndPeriods) {
    TimerTable t;
    t.Set(1, 1, 100, 0);
    t.Set(2, 5, 30, 0);
    t.Set(3, 9, 100, 0);
    EXPECT_EQ(*t.NextDeadline(), 30u);
    EXPECT_FALSE(t.TakeDue(29));
    auto m = t.TakeDue(30);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->target, 2u);
    EXPECT_EQ(m->wParam, 5u);
    EXPECT_FALSE(t.TakeDue(30));
    EXPECT_EQ(t.TakeDue(100)->target, 2u);  // due since 60
    EXPECT_EQ(t.TakeDue(100)->target, 1u);
    EXPECT_EQ(t.TakeDue(100)->target, 3u);
    EXPECT_FALSE(t.TakeDue(100));
    EXPECT_TRUE(t.Kill(2, 5));
    EXPECT_FALSE(t.Kill(2, 5));
    t.KillAll(1);
    EXPECT_EQ(*t.NextDeadline(), 200u);
}
