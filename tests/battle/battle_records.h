#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_field_board.h"
#include "battle/battle_state.h"
#include "data/data_check.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "data/slot_lookups.h"
#include "platform/core/platform.h"
#include "platform/ui/message_box.h"
#include "recording_battle_view.h"

// The record builders, without a test of their own.
struct Records : RecordFixture {
    using RecordFixture::Castle;
    using RecordFixture::ClearRecords;
    using RecordFixture::Corps;
    using RecordFixture::LinkBoth;
    using RecordFixture::Province;
};

// House 1 (head 10) sends corps 64 {10, 11} from castle 1 against castle 0 of house 2, held by
// corps 65 {20, 21}; house 2's head 30 holds castle 2 with corps 66. Castles 0-1 and 0-2 are
// linked; each castle is its own province. The player's house is 5, which takes no part.
struct BattleRecords {
    static void BuildBattleRecords() {
        Records::ClearRecords();
        for (uint16_t c = 0; c < 3; ++c) {
            Records::Province(uint8_t(c), c, c);
            Records::Castle(c, c == 1 ? 1 : 2, 3);
            Siro[c].provisions = 50;
        }
        std::memcpy(Siro[0].name, "Kyoto", 6);
        Records::LinkBoth(0, 1, 3);
        Records::LinkBoth(0, 2, 3);
        for (int g : {10, 11, 20, 21, 30}) General(g, 50);
        Daim[2].head = 30;
        Busyo[10].status = Busyo[30].status = 1;
        Records::Corps(64, 1, 1, {10, 11});
        Records::Corps(65, 2, 0, {20, 21});
        Records::Corps(66, 2, 2, {30});
        for (int h : {1, 2}) {
            Daim[h].mobilisation = 100;
            std::memset(Daim[h].relations, 50, sizeof Daim[h].relations);
        }
        SysDat.playerHouse = 5;
        SysDat.difficulty = 1;
        Attack(64);
        MessageBoxLog().clear();
    }

    static void General(int g, uint16_t soldiers) {
        BusyoData& b = Busyo[g];
        std::snprintf(b.name, sizeof b.name, "Name%02uGiv%02u", unsigned(g) % 100,
                      unsigned(g) % 100);
        b.military = b.intellect = b.politics = 60;
        b.loyalty = 80;
        b.lifespan = 70;
        b.soldiers = soldiers;
        b.guns = soldiers / 5;
        b.debutYear = 30;
    }
    // What the campaign resolution does before a battle: the corps leaves its home's garrison
    // for the attacked castle's attacking list.
    static void Attack(uint16_t corps) {
        const uint16_t home = Gun[corps].castle;
        for (uint16_t& slot : Siro[home].garrison)
            if (slot == corps) slot = kNoCorps;
        CompactCastleCorpsLists(home);
        for (uint16_t& slot : Siro[0].attackers)
            if (slot == kNoCorps) {
                slot = corps;
                break;
            }
        Gun[corps].targetCastle = 0;
        Gun[corps].flags |= 1;
    }
    // An empty board with every unit in reserve.
    static void ClearBoard() {
        std::memset(Battle.board, kNoUnitCode, sizeof Battle.board);
        for (auto& side : Battle.positions)
            for (auto& p : side) std::memset(p, 0xFF, 4);
        for (auto& side : Battle.units)
            for (BattleUnit& u : side)
                if (u.general != -1) u.position = kUnitReserve;
    }

    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : MessageBoxLog()) texts.push_back(box.text);
        return texts;
    }
    static void ExpectRecordsConsistent() {
        MessageBoxLog().clear();
        CheckGameData();
        EXPECT_EQ(Boxes(), std::vector<std::string>{});
    }
};

// The battle's records and a recording battle window: the rules run without the platform, and
// a rule that starts it fails the test.
class RecordedBattleTest : public RecordFixture, public BattleRecords {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        platformBefore = Platform::Running();
        Battle = BattleState{};
        BuildBattleRecords();
    }
    void TearDown() override {
        EXPECT_EQ(Platform::Running(), platformBefore) << "the rules started the platform";
    }

    // A fresh window for calling the steps one by one, as BattleTest opens one.
    RecordingBattleView* OpenWindow() {
        view = RecordingBattleView{};
        Battle.castle = 0;
        return &view;
    }

    RecordingBattleView view;

  private:
    bool platformBefore = false;
};
