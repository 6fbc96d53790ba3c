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
#include "battle_records.h"
#include "platform/core/platform.h"
#include "platform/ui/window_manager.h"

// The battle's records (see BattleRecords) on the game's main screen.
class BattleTest : public GameScreenTest, public BattleRecords {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        BuildBattleRecords();
    }
    void TearDown() override {
        delete frame_;
        GameScreenTest::TearDown();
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

  private:
    BattlePalette* frame_ = nullptr;
};
