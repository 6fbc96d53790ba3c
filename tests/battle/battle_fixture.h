#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/game_screen_fixture.h"
#include "battle/battle_field_board.h"
#include "battle/battle_muster.h"
#include "battle/battle_sequence.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/post_b_palette.h"
#include "battle/sel_zin.h"
#include "data/data_check.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "data/slot_lookups.h"
#include "platform/core/platform.h"
#include "platform/ui/window_manager.h"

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
class BattleTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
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
    void TearDown() override {
        delete frame_;
        GameScreenTest::TearDown();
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

    // A battle window over the MDI client for calling the steps one by one.
    BattleClient* OpenWindow() {
        delete frame_;
        frame_ = new BattlePalette(client, "合戦");
        EXPECT_TRUE(frame_->Create());
        WindowSlots[SlotBattle] = frame_;
        Battle.castle = 0;
        return frame_->Client();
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
    // A watched field battle laid out by hand in an open battle window, with its sprite grid.
    BattleClient* OpenField() {
        BattleClient* w = OpenWindow();
        SetUpBattleSides(w);
        MusterBattleArmies(w);
        Battle.outcome = OutcomeFieldBattle;
        Battle.watchMode = WatchAttacking;
        Battle.weatherClass = 0;
        w->BeginFieldOperations();
        ClearBoard();
        EXPECT_NE(w->Board(), nullptr);
        return w;
    }

    // The modal window of kind W now running, or null.
    template <class W>
    static W* RunningModal() {
        TWindowManager& wm = Platform::Get().Windows();
        for (WindowId id : wm.ModalStack())
            if (auto* w = dynamic_cast<W*>(wm.Find(id))) return w;
        return nullptr;
    }

    // The player's deployment: the formation, then the reserve cards in slot order for its rows.
    // False when neither chooser runs.
    static bool AnswerDeployment(int formation = 0) {
        if (SelZin* chooser = RunningModal<SelZin>()) {
            chooser->PostMessage(WM_COMMAND, chooser->Formation() < 0 ? 100 + formation : 105);
            return true;
        }
        PostBPalette* placement = RunningModal<PostBPalette>();
        if (!placement) return false;
        for (int k = 0; k < kUnitSlots; ++k) {
            const BattleUnit& u = Battle.units[0][k];
            if (u.general == -1 || u.position != kUnitReserve) continue;
            placement->Client()->AssignCardToUnitRow(
                PostBClient::GetPlacementCardRect(k).TopLeft());
            break;
        }
        return true;
    }

    // The deployment as above, then 命令終了 on each of the player's turns.
    static bool AnswerFieldBattle() {
        if (AnswerDeployment()) return true;
        BattleClient* w = BattleWindow();
        if (!w || Battle.playerTurn != 1) return false;
        w->EvCommand(IdEndOrders, 0, 0);
        return true;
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

  private:
    BattlePalette* frame_ = nullptr;
};
