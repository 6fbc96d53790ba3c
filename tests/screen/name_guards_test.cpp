// Codes past the naming tables (court titles 41-254, a damaged level) show blank, and the name
// sort never reads past a general's name field.
#include <gtest/gtest.h>

#include <cstring>

#include "data/game_records.h"
#include "data/naming_tables.h"
#include "data/palette_text.h"
#include "screen/general_list_sort.h"

namespace {

TEST(NameGuards, CodesPastTheTablesShowBlank) {
    EXPECT_STREQ(NameOrBlank(CourtTitleNames, 40), CourtTitleNames[40]);
    EXPECT_STREQ(NameOrBlank(HouseLevelNames, 5), HouseLevelNames[5]);
    DaimData d{};
    d.prestige = 30;
    for (uint8_t title : {41, 200, 254}) {
        d.courtTitle = title;
        EXPECT_EQ(HouseOfficeText(d), FormatFieldLine(80, "  %-10s", "")) << int(title);
    }
    EXPECT_STREQ(NameOrBlank(HouseLevelNames, 6), "");
}

// A name of twelve blanks keys on its NUL alone, whatever follows the field: two such names
// keep their order, after every written name.
TEST(NameGuards, NameSortOfBlankNames) {
    for (uint16_t g : {1, 3}) std::memcpy(Busyo[g].name, "            ", 13);
    Busyo[1].age = 0xFF;  // the bytes after the name field differ
    Busyo[3].age = 0;
    std::memcpy(Busyo[2].name, "  \x82\xa0XXXXXXXX", 13);
    const int16_t order[] = {3, 1, 2, -1};
    for (int i = 0; i < 4; ++i) Game.ListBuffer[i].id = order[i];
    SortGeneralsByName();
    EXPECT_EQ(Game.ListBuffer[0].id, 2);
    EXPECT_EQ(Game.ListBuffer[1].id, 3);
    EXPECT_EQ(Game.ListBuffer[2].id, 1);
}

}  // namespace
