#include "rules/military_command_common.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_records.h"
#include "support/recording_view.h"

namespace {

// A general leaves the list (banished, retired): the rebuilt list keeps its scroll position
// unless fewer than ten rows would show from there. No platform runs.
TEST(RebuildGeneralList, KeepsTheTopRowWhileTenRowsShow) {
    const struct {
        int rows, top, kept;
    } kCases[] = {
        {.rows = 12, .top = 1, .kept = 1}, {.rows = 12, .top = 2, .kept = 2},
        {.rows = 12, .top = 5, .kept = 2}, {.rows = 10, .top = 1, .kept = 0},
        {.rows = 4, .top = 3, .kept = 0},
    };
    for (const auto& c : kCases) {
        RecordingView view;
        for (int i = 0; i < kListBufferSize; ++i)
            Game.ListBuffer[i] = {.id = int16_t(i < c.rows ? i : -1)};
        Display.ListTopIndex = int16_t(c.top);
        RebuildGeneralList();
        EXPECT_EQ(view.asked, (std::vector<std::string>{"BuildGeneralSelection",
                                                        "ScrollListTo " + std::to_string(c.kept),
                                                        "ShowGeneralList"}))
            << c.rows << " rows from " << c.top;
        EXPECT_EQ(Display.ListTopIndex, c.kept);
    }
}

}  // namespace
