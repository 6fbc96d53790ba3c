/*
 * Checks how a battle becomes a 540-byte record in HistoryRecordBuffer and then an entry at the
 * end of KANIME.BIN. The fixture lays out one small battle in the global game records, which the
 * functions under test read directly. PrepareBattleHistory decides whether the battle is notable
 * and fills the buffer, AddBattleReportName adds the fallen to it, and AppendBattleHistory writes
 * it out, so the tests call them in that order. The tests that run through a table of cases
 * rebuild the globals for each row.
 */
#include "battle/battle_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "support/program_dir.h"

namespace {

// The using declaration makes ClearRecords public here, so a fixture that does not derive from
// RecordFixture can call it.
struct Records : RecordFixture {
    using RecordFixture::ClearRecords;
};

// A battle the player's house 3 defends (side 0) against house 4 (side 1): generals 1 and 2 of
// side 0, 5 of side 1, all retainers; the soldier cap is 10 (tens).
class BattleHistoryTest : public ::testing::Test {
  protected:
    // Runs once before each test and again for every table row, so it must restore whatever a row
    // may change. The armies of 30 and 50 stay below the size limit, and with no family general
    // the battle is not notable until a test alters something.
    void SetUp() override {
        Records::ClearRecords();
        Battle = BattleState{};
        SysDat.playerHouse = 3;
        SysDat.soldierCap = 10;
        SysDat.year = 1570;
        SysDat.era = 4;
        SysDat.eraYear = 11;
        SysDat.season = 3;
        Battle.watchMode = WatchDefending;
        Battle.castle = 9;
        Battle.defenderSide = 0;
        Battle.attackerSide = 1;
        std::memcpy(Siro[9].name, "Odawa", 6);
        Siro[9].level = 12;
        Side(0, 3, "  Hojo軍", 30);
        Side(1, 4, "  Take軍", 50);
        // Empty slots need -1 because 0 is a valid general number.
        for (auto& side : Battle.units)
            for (BattleUnit& u : side) u.general = -1;
        Battle.units[0][0].general = 1;
        Battle.units[0][1].general = 2;
        Battle.units[1][0].general = 5;
        // Each name is exactly 12 characters, such as Fam002Giv002, and the 13th byte is the
        // terminator.
        for (int g = 0; g < 40; ++g) std::snprintf(Busyo[g].name, 13, "Fam%03dGiv%03d", g, g);
        Daim[3].soldierTotal = 1000;
    }
    static void Side(int s, uint8_t house, const char* name, int16_t soldiers) {
        BattleSide& side = Battle.sides[s];
        std::memset(side.name, 0, sizeof side.name);
        std::strcpy(side.name, name);
        side.house = house;
        side.soldiers = soldiers;
    }
    // Eight bytes are compared, so the terminator after the seven letters must match too.
    static bool Recorded() { return std::memcmp(HistoryRecordBuffer.tag, "HISTORY", 8) == 0; }
    // Gives the whole file as bytes, or an empty vector if it cannot be opened.
    static std::vector<uint8_t> Chronicle() {
        std::ifstream in("KANIME.BIN", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ScopedProgramDir programDir{"battle_history"};
};

// A battle is recorded when both armies are large, when the player brought most of his
// soldiers, or when a head or family general leads a unit.
TEST_F(BattleHistoryTest, NotableBattlesAreRecorded) {
    // clang-format off
    const struct {
        const char* name;
        // Both armies must reach six times the soldier cap, here 6 x 10 = 60; 59 against 600 is
        // not enough.
        int16_t side0, side1;
        // The player's share is side0 out of this total: 80 of 100 qualifies, 79 does not. A total
        // of 0 must not count as a full share.
        uint32_t soldierTotal;
        int familyGeneral;  // -1 none
        // WatchNone overrides every other ground: 600 against 600 with a family general still goes
        // unrecorded.
        int16_t watchMode;
        bool recorded;
    } cases[] = {
        {.name = "small armies", .side0 = 30, .side1 = 50, .soldierTotal = 1000,
         .familyGeneral = -1, .watchMode = WatchDefending, .recorded = false},
        {.name = "both at six caps", .side0 = 60, .side1 = 60, .soldierTotal = 1000,
         .familyGeneral = -1, .watchMode = WatchDefending, .recorded = true},
        {.name = "one side below six caps", .side0 = 59, .side1 = 600, .soldierTotal = 1000,
         .familyGeneral = -1, .watchMode = WatchDefending, .recorded = false},
        {.name = "the player brought 80 %", .side0 = 80, .side1 = 5, .soldierTotal = 100,
         .familyGeneral = -1, .watchMode = WatchDefending, .recorded = true},
        {.name = "the player brought 79 %", .side0 = 79, .side1 = 5, .soldierTotal = 100,
         .familyGeneral = -1, .watchMode = WatchDefending, .recorded = false},
        {.name = "the player has no soldiers counted", .side0 = 80, .side1 = 5, .soldierTotal = 0,
         .familyGeneral = -1, .watchMode = WatchDefending, .recorded = false},
        {.name = "a family general of the enemy", .side0 = 3, .side1 = 5, .soldierTotal = 1000,
         .familyGeneral = 5, .watchMode = WatchDefending, .recorded = true},
        {.name = "a family general of the player's", .side0 = 3, .side1 = 5, .soldierTotal = 1000,
         .familyGeneral = 2, .watchMode = WatchAttacking, .recorded = true},
        {.name = "between computer houses", .side0 = 600, .side1 = 600, .soldierTotal = 1000,
         .familyGeneral = 5, .watchMode = WatchNone, .recorded = false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh start, a family general marked by an earlier row would make later rows
        // notable.
        SetUp();
        Battle.sides[0].soldiers = c.side0;
        Battle.sides[1].soldiers = c.side1;
        Daim[3].soldierTotal = c.soldierTotal;
        if (c.familyGeneral >= 0) Busyo[c.familyGeneral].status = 1;
        Battle.watchMode = c.watchMode;
        PrepareBattleHistory();
        EXPECT_EQ(Recorded(), c.recorded);
        if (!c.recorded) {
            // The explicit length of 8 keeps the zero byte that ends the blank tag in the
            // comparison.
            EXPECT_EQ(std::string(HistoryRecordBuffer.tag, 8), std::string("       \0", 8));
        }
        // The length is filled in even when the battle is not recorded.
        EXPECT_EQ(HistoryRecordBuffer.length, 540);
    }
}

// The record's bytes as the chronicle replay reads them: the attacker block first, whichever
// side the attacker is.
TEST_F(BattleHistoryTest, RecordLayout) {
    // At 30 against 50 only this family general makes the battle notable.
    Busyo[5].status = 1;
    // Both results are 1 before the call, yet bytes 15 and 539 are expected to be 0 after it.
    HistoryRecordBuffer.attackerWon = 1;
    HistoryRecordBuffer.castleFell = 1;
    PrepareBattleHistory();
    EXPECT_EQ(AddBattleReportName(0, 2), 1);
    const auto* b = reinterpret_cast<const uint8_t*>(&HistoryRecordBuffer);
    EXPECT_EQ(std::memcmp(b, "HISTORY", 8), 0);
    // Two-byte numbers are stored low byte first: 540 is 0x021C, so byte 8 holds 0x1C and byte 9
    // holds 0x02.
    EXPECT_EQ(b[8] | b[9] << 8, 540);
    EXPECT_EQ(b[10] | b[11] << 8, 1570);
    EXPECT_EQ(b[12], 4);
    EXPECT_EQ(b[13], 11);
    EXPECT_EQ(b[14], 3);
    EXPECT_EQ(b[15], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 16), "  Take軍");
    EXPECT_EQ(b[28] | b[29] << 8, 50);
    EXPECT_EQ(b[30], 0);
    // The defender block starts 255 bytes after the attacker's at 16: 12 for the name, 2 for the
    // soldiers, 1 for the fallen count and 240 for twelve names.
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 271), "  Hojo軍");
    EXPECT_EQ(b[283] | b[284] << 8, 30);
    EXPECT_EQ(b[285], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 286), "Fam002Giv002");
    EXPECT_EQ(b[526] | b[527] << 8, 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 528), "Odawa");
    EXPECT_EQ(b[538], 12);
    EXPECT_EQ(b[539], 0);
}

// Twelve fallen per side; nobody twice, no monto generals, no empty general.
TEST_F(BattleHistoryTest, FallenNames) {
    PrepareBattleHistory();
    Busyo[20].status = 2;
    Busyo[21].status = 9;
    EXPECT_EQ(AddBattleReportName(1, 0xFFFF), 0);
    EXPECT_EQ(AddBattleReportName(1, 20), 0);
    EXPECT_EQ(AddBattleReportName(1, 21), 0);
    // All twelve fit, so the three refused calls above used up no place.
    for (uint16_t g = 0; g < 12; ++g) EXPECT_EQ(AddBattleReportName(1, g), 1) << g;
    EXPECT_EQ(AddBattleReportName(1, 12), 0);
    // Each side has its own count, so the full attacker list does not block the defender's. The
    // repeat that follows is refused as a duplicate, since this list still has room.
    EXPECT_EQ(AddBattleReportName(0, 3), 1);
    EXPECT_EQ(AddBattleReportName(0, 3), 0);
    EXPECT_EQ(HistoryRecordBuffer.attacker.fallenCount, 12);
    EXPECT_STREQ(HistoryRecordBuffer.attacker.fallen[11], "Fam011Giv011");
    EXPECT_EQ(HistoryRecordBuffer.defender.fallenCount, 1);
    EXPECT_STREQ(HistoryRecordBuffer.defender.fallen[0], "Fam003Giv003");
}

// Only a recorded battle of the player's goes into the chronicle; the closing step also lets
// the maps recolour again when the player took part.
TEST_F(BattleHistoryTest, AppendedOnlyWhenRecorded) {
    const std::vector<uint8_t> header = {0x22, 0x06, 3};
    // clang-format off
    const struct {
        const char* name;
        int familyGeneral;
        int16_t watchMode;
        size_t grows;
        uint8_t recolourHold;
    } cases[] = {
        {.name = "recorded", .familyGeneral = 1, .watchMode = WatchDefending, .grows = 540,
         .recolourHold = 0},
        {.name = "not notable", .familyGeneral = -1, .watchMode = WatchDefending, .grows = 0,
         .recolourHold = 0},
        {.name = "between computer houses", .familyGeneral = 1, .watchMode = WatchNone, .grows = 0,
         .recolourHold = 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The temporary stream is destroyed at the end of this statement, so the three bytes are
        // on disk before the append. Opening it also truncates what the previous row left.
        std::ofstream("KANIME.BIN", std::ios::binary)
            .write(reinterpret_cast<const char*>(header.data()), 3);
        if (c.familyGeneral >= 0) Busyo[c.familyGeneral].status = 1;
        Battle.watchMode = c.watchMode;
        // Starts held, so a 0 at the end shows that the closing step released it.
        Display.MapRecolourHold = 1;
        PrepareBattleHistory();
        AppendBattleHistory(nullptr);
        const std::vector<uint8_t> file = Chronicle();
        // A fatal check, because the comparison below reads 540 bytes from offset 3 and needs all
        // 543 to be there.
        ASSERT_EQ(file.size(), 3 + c.grows);
        if (c.grows) {
            EXPECT_EQ(std::memcmp(file.data() + 3, &HistoryRecordBuffer, 540), 0);
        }
        EXPECT_EQ(Display.MapRecolourHold, c.recolourHold);
    }
}

}  // namespace
