#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/widgets/inform.h"
#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "battle/battle_field_ai.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_field_orders.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_history.h"
#include "battle/battle_muster.h"
#include "battle/battle_sides.h"
#include "battle/battle_window_board.h"
#include "battle/force_palette.h"
#include "battle/mc_afp.h"
#include "battle/mc_com_win.h"
#include "battle/post_b_palette.h"
#include "battle/sel_b_palette.h"
#include "battle/sel_unit.h"
#include "battle/sel_zin.h"
#include "battle_fixture.h"
#include "data/random.h"
#include "media/zm_bitmap.h"

namespace {

// Fills row by row through Row, so nothing is assumed about padding or the order of rows in
// memory. Only the one palette entry is set, as no other index occurs in the picture.
TDib Flat(int w, int h, uint8_t index, TColor colour = TColor(90, 90, 90)) {
    TDib d(w, h);
    d.SetColor(index, colour);
    for (int y = 0; y < h; ++y) std::memset(d.Row(y), index, size_t(w));
    return d;
}

// A sprite painted in 100 + its slot, with a transparent first column.
TDib Sprite(int w, int h, int slot, uint8_t key) {
    // The highest slot used is 92, so the index stays at 192 or below and fits a byte.
    TDib d = Flat(w, h, uint8_t(100 + slot));
    for (int y = 0; y < h; ++y) d.Row(y)[0] = key;
    return d;
}

constexpr TColor kOwnFrame(0, 0, 200), kBoardFrame(0, 200, 0), kEnemyFrame(200, 0, 0);

}  // namespace

// The player's house 1 attacks with corps 64 {10, 11}: the player's side is side 0. All the
// field battle's pictures are there, so the board has its sprites.
class PlayerFieldBattleTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        SysDat.playerHouse = 1;
        const struct {
            int slot, resource, count;
        } runs[] = {{0, 72, 6}, {6, 10, 48}, {60, 58, 9}, {69, 399, 24}};
        for (const auto& run : runs)
            for (int i = 0; i < run.count; ++i) {
                const int slot = run.slot + i;
                const bool marker = slot >= 66 && slot <= 68;
                WritePicture("RES/" + std::to_string(run.resource + i) + ".BMP",
                             marker ? Sprite(90, 45, slot, 65) : Sprite(90, 62, slot, 12));
            }
        const TColor frames[5] = {kOwnFrame, kBoardFrame, TColor(99, 99, 99), kEnemyFrame,
                                  TColor(98, 98, 98)};
        for (int i = 0; i < 5; ++i)
            WritePicture("RES/" + std::to_string(67 + i) + ".BMP",
                         Flat(127, 68, uint8_t(20 + i), frames[i]));
        WritePicture("GF/BattleBd.bmp", Flat(640, 68, 3));
        for (const char* c : {"H", "A", "K", "Y"}) {
            WritePicture(std::string("GF/FOpP") + c + "Bg.BMP", Flat(640, 440, 1));
            WritePicture(std::string("GF/FOp") + c + "Bg.BMP", Flat(640, 440, 1));
        }
        WritePicture("GF/SZinBg.bmp", Flat(580, 100, 2));
        WritePicture("GF/PUnitBg.bmp", Flat(524, 242, 2));
        WritePicture("GF/SelBBg.bmp", Flat(524, 242, 2));
        WritePicture("GF/SelUBg.bmp", Flat(261, 85, 2));
        WritePicture("GF/FComBg1.bmp", Flat(144, 95, 2));
        WritePicture("GF/FComBg2.bmp", Flat(144, 164, 2));
    }
    static std::vector<uint8_t> Enabled(std::initializer_list<MButton*> buttons) {
        std::vector<uint8_t> v;
        for (MButton* b : buttons) v.push_back(b->IsWindowEnabled());
        return v;
    }
};

// The player chooses 右斜の陣, places his two generals, orders his unit in lane 1 forward
// through its panel and looks at the force list; the sprites follow the board.
TEST_F(PlayerFieldBattleTest, DeploysOrdersAndSeesHisUnits) {
    SeedRandom(3);
    bool previewed = false, wrongClickIgnored = false;
    // Tracks the script across passes: 0 waits for the first order turn, 1 for the order panel to
    // be answered, 3 for the force list, and 4 ends the orders in each later turn. The dialogs
    // before the battle are answered without it.
    int step = 0;
    TPoint panelAt{}, expectedPanelAt{};
    std::vector<uint8_t> panelButtons;
    uint32_t unitPixel = 0, cardPixel = 0, enemyCardPixel = 0;
    DuringModal(
        [&](int) {
            if (SelZin* chooser = RunningModal<SelZin>()) {
                // Messages are handled in the order posted, so 105 arrives while no formation is
                // chosen and must leave the chooser open; 103 then picks formation 3. The next
                // pass finds a formation and takes the branch below.
                if (chooser->Formation() < 0) {
                    chooser->PostMessage(WM_COMMAND, 105);  // no formation yet: stays open
                    chooser->PostMessage(WM_COMMAND, 103);
                    return;
                }
                // Two units: lanes 1 and 3 get the placeholder, lanes 0, 2, 4 a marker.
                const McAfp& board = *BattleWindow()->Board();
                // A lane lies one row lower on the board: lane 1 is row 2 and lane 3 is row 4. The
                // columns 7, 7, 6, 5, 5 of rows 1 to 5 form the slant of the chosen formation.
                previewed = board.Cell(0, 2, 7).unit == 100 && board.Cell(0, 2, 7).kind == 4 &&
                            board.Cell(0, 4, 5).unit == 100 && board.Cell(0, 1, 7).unit == -1 &&
                            board.Cell(0, 1, 7).marker == 0 && board.Cell(0, 3, 6).marker == 0 &&
                            board.Cell(0, 5, 5).marker == 0;
                chooser->PostMessage(WM_COMMAND, 105);
                return;
            }
            if (PostBPalette* placement = RunningModal<PostBPalette>()) {
                PostBClient* c = placement->Client();
                const int row = c->CurrentRow();
                c->AssignCardToUnitRow({0, 0});                                          // no card
                c->AssignCardToUnitRow(PostBClient::GetPlacementCardRect(5).TopLeft());  // empty
                wrongClickIgnored = c->CurrentRow() == row;
                AnswerDeployment();
                return;
            }
            if (McComWinT1* panel = RunningModal<McComWinT1>()) {
                panelAt = panel->GetWindowRect().TopLeft();
                // Taken before the order is posted, while the panel still exists. The filled
                // vector also tells step 1 that the panel has been seen.
                for (int k = 0; k < 7; ++k)
                    panelButtons.push_back(panel->OrderButton(k)->IsWindowEnabled());
                panel->PostMessage(WM_COMMAND, 103);  // 前進
                return;
            }
            if (ForcePalette* list = RunningModal<ForcePalette>()) {
                // Without composing first, the desktop could still hold the picture from before
                // the list opened.
                Wm().Compose();
                const TPoint client = list->GetClientWindow()->ClientToScreen({0, 0});
                enemyCardPixel = Wm().Desktop().At(client.x + 16 + 60, client.y + 28 + 3);
                // Cards are 127 x 68, so the second card of the lower row starts at x 16 + 127 =
                // 143. The offsets 60 and 3 land inside the frame picture.
                cardPixel = Wm().Desktop().At(client.x + 16 + 127 + 60, client.y + 256 + 3);
                list->PostMessage(WM_CLOSE);
                step = 4;
                return;
            }
            BattleClient* w = BattleWindow();
            // Passes before the battle window exists or outside the player's turn are skipped, so
            // the steps below run only when an order can be given.
            if (!w || Battle.playerTurn != 1) return;
            if (step == 0) {
                Wm().Compose();
                // Unit 壱 (slot 0) in lane 1 at column 7: cell (2, 7) at (100, 236).
                EXPECT_EQ(Battle.positions[0][1][0], 0);
                EXPECT_EQ(PositionColumn(0, 1), 7);
                EXPECT_EQ(PositionColumn(0, 3), 5);
                EXPECT_EQ(w->Board()->Cell(0, 2, 7).unit, UnitCode(0, 1));
                // The middle of the sprite, well away from its transparent first column. The value
                // is a palette index, that is 100 plus the sprite slot.
                unitPixel = w->Picture()->Row(236 + 30)[100 + 45];
                const TPoint cell = w->Board()->GetBattleBoardCellPos(2, 7);
                expectedPanelAt = w->GetWindowRect().TopLeft() + TPoint{cell.x + 20, cell.y + 50};
                // Setting the point stands for a click at (20, 40) inside the cell. The panel is
                // expected 10 pixels below it, in screen coordinates, hence the window's corner in
                // the sum above.
                w->leftPoint = {cell.x + 20, cell.y + 40};
                step = 1;
            } else if (step == 1 && !panelButtons.empty()) {
                EXPECT_EQ(PositionColumn(0, 1), 6);
                EXPECT_EQ(w->Board()->Cell(0, 2, 6).unit, UnitCode(0, 1));
                EXPECT_EQ(w->Board()->Cell(0, 2, 7).unit, -1);
                // Posted, not called, so the list opens its modal loop after this callback has
                // returned. Step 3 has no branch here; the list's own branch moves on to 4.
                w->PostMessage(WM_COMMAND, IdForceList);
                step = 3;
            } else if (step == 4) {
                w->EvCommand(IdEndOrders, 0, 0);
            }
        },
        [&] { StartBattle(client, 0); }, 2000000);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(wrongClickIgnored);
    EXPECT_EQ(Battle.sides[0].formation, 3);
    // Indexes 106 to 111 are the sprite slots 6 to 11.
    EXPECT_GE(unitPixel, 106u);  // side 0 unit, kind 0, a morale level
    EXPECT_LE(unitPixel, 111u);
    EXPECT_EQ(panelAt, expectedPanelAt);
    // Nobody next to it: it may fire at the enemy in its lane or advance; at the board's edge
    // it cannot fall back nor swap; 終了 is always there.
    EXPECT_EQ(panelButtons, (std::vector<uint8_t>{0, 0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(step, 4);
    EXPECT_EQ(cardPixel, kBoardFrame.Pixel());  // slot 1 of side 0 was on the board
    EXPECT_EQ(enemyCardPixel, kEnemyFrame.Pixel());
    EXPECT_NE(Battle.outcome, OutcomeAttackerRouted);
    EXPECT_EQ(WindowSlots[SlotBattle], nullptr);
    ExpectRecordsConsistent();
}

// 予備出陣: the free positions are offered, the card chosen goes into column 7 of its lane.
TEST_F(PlayerFieldBattleTest, ReserveSortieIntoAFreePosition) {
    BattleClient* w = OpenField();
    PlaceUnit(0, 0, 0, 1, 6);
    PlaceUnit(1, 2, 0, 3, 6);  // blocks the lanes 1-3 of positions 1, 2 and 3
    const struct {
        int weatherClass;
        std::vector<uint8_t> enabled;
    } cases[] = {{.weatherClass = 0, .enabled = {0, 0, 0, 0, 1, 1}},
                 {.weatherClass = 2, .enabled = {0, 0, 0, 0, 1, 0}}};
    for (const auto& c : cases) {
        Battle.weatherClass = uint8_t(c.weatherClass);
        auto* chooser = new SelUnit(w, "予備出陣");
        ASSERT_TRUE(chooser->Create());
        std::vector<uint8_t> enabled;
        for (int p = 0; p < 6; ++p)
            enabled.push_back(chooser->Client()->PositionButton(p)->IsWindowEnabled());
        EXPECT_EQ(enabled, c.enabled) << c.weatherClass;
        delete chooser;
    }
    Battle.weatherClass = 0;
    int mode = -1;
    bool ignored = false;
    DuringModal(
        [&](int) {
            if (SelUnit* chooser = RunningModal<SelUnit>(); chooser && mode < 0) {
                chooser->Client()->PostMessage(WM_COMMAND, 104);
                mode = 99;
                return;
            }
            SelBPalette* cards = RunningModal<SelBPalette>();
            if (!cards) return;
            SelBClient* c = cards->Client();
            mode = c->CardPickMode();
            c->EvLButtonUp(0, SelBClient::GetPickCardRect(0).TopLeft());  // on the board
            c->EvLButtonUp(0, SelBClient::GetPickCardRect(7).TopLeft());  // empty slot
            ignored = Settings.PickResultCell == -1;
            c->EvLButtonUp(0, SelBClient::GetPickCardRect(1).TopLeft());
        },
        [&] { w->EvCommand(IdReserveSortie, 0, 0); });
    EXPECT_EQ(mode, 4);
    EXPECT_TRUE(ignored);
    EXPECT_EQ(Settings.PickResultCell, 1);
    EXPECT_EQ(std::vector<uint8_t>(Battle.positions[0][4], Battle.positions[0][4] + 3),
              (std::vector<uint8_t>{1, 5, 7}));
    EXPECT_EQ(Battle.board[5][7], UnitCode(0, 4));
    EXPECT_EQ(Battle.units[0][1].position, 4);
    EXPECT_EQ(Battle.units[0][1].acted, 1);
    EXPECT_EQ(w->Board()->Cell(0, 5, 7).unit, UnitCode(0, 4));  // the board was redrawn
}

// Closing the chooser without a pick places nothing; a card already placed, an acted or a
// routed unit cannot be picked.
TEST_F(PlayerFieldBattleTest, CardPickNeedsAFitReserve) {
    BattleClient* w = OpenField();
    SelUnitClient* sortie = nullptr;
    auto* chooser = new SelUnit(w, "予備出陣");
    sortie = chooser->Client();
    // A leftover pick of 0 would name a real unit. Building the card chooser must clear it to -1,
    // or closing without a choice would place that unit.
    Settings.PickResultCell = 0;
    auto* cards = new SelBPalette(w, "");
    EXPECT_EQ(Settings.PickResultCell, -1);
    cards->Client()->SetCardPickMode(7);  // ignored
    EXPECT_EQ(cards->Client()->CardPickMode(), 0);
    DuringModal(
        [&](int pass) {
            if (pass == 3) cards->PostMessage(WM_CLOSE);
        },
        [&] { cards->Execute(); });
    // With the pick still at -1 this must change nothing. Position 2 would have been row 3 of the
    // board.
    sortie->PlacePickedUnit(2);
    EXPECT_EQ(Battle.positions[0][2][0], 0xFF);
    EXPECT_EQ(Battle.board[3][7], kNoUnitCode);
    // Unit 0 has acted and unit 1 has no morale left. Both are still in the reserve, so these
    // values alone must make the clicks fail.
    Battle.units[0][0].acted = 1;
    Battle.units[0][1].morale = 0;
    cards->Client()->EvLButtonUp(0, SelBClient::GetPickCardRect(0).TopLeft());
    cards->Client()->EvLButtonUp(0, SelBClient::GetPickCardRect(1).TopLeft());
    EXPECT_EQ(Settings.PickResultCell, -1);
    // Card 0 covers x 8 to 134 and y 32 to 99. The pixel at 135 already belongs to card 1, 7 is
    // left of the cards, and y 236 lies below three rows of 68.
    EXPECT_EQ(SelBClient::HitTestPickCard(8 + 126, 32 + 67), 0);  // bounds inclusive
    EXPECT_EQ(SelBClient::HitTestPickCard(8 + 127, 32), 1);
    EXPECT_EQ(SelBClient::HitTestPickCard(7, 32), -1);
    EXPECT_EQ(SelBClient::HitTestPickCard(8, 32 + 68 * 3), -1);
    delete cards;
    delete chooser;
}

// A panel whose orders are all barred offers only 終了, which leaves the pick as it was.
TEST_F(PlayerFieldBattleTest, OrderPanelWithNothingAllowed) {
    BattleClient* w = OpenField();
    for (bool detached : {false, true}) {
        SCOPED_TRACE(detached);
        McComWinT1 front(w);
        McComWinT2 side(w);
        // The cast gives both branches of the conditional the common base type, so one reference
        // can serve either panel.
        McComWin& panel = detached ? static_cast<McComWin&>(side) : front;
        // The loop also tries to bar button 6, which must stay enabled because it is the only way
        // out of the panel.
        for (int k = 0; k < 7; ++k) panel.EnableCommand(k, false);
        // An arbitrary value that no order gives, to show that closing does not write a result.
        Settings.PickResultCell = 42;
        std::vector<uint8_t> enabled;
        DuringModal(
            [&](int pass) {
                if (pass != 2) return;
                for (int k = 0; k < 7; ++k)
                    enabled.push_back(panel.OrderButton(k)->IsWindowEnabled());
                panel.PostMessage(WM_COMMAND, 106);
            },
            [&] { panel.Execute(); });
        EXPECT_EQ(enabled, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 1}));
        EXPECT_EQ(Settings.PickResultCell, 42);
        EXPECT_FALSE(panel.IsWindow());
    }
}

// The swap order of the player brings in the general he picks.
TEST_F(PlayerFieldBattleTest, PlayersSwapTakesThePickedGeneral) {
    BattleClient* w = OpenField();
    PlaceUnit(0, 2, 0, 3, 6);
    int mode = -1;
    DuringModal(
        [&](int) {
            // The card chooser opens from inside ResolveAttack, so the call returns only after
            // this callback has picked unit 1.
            SelBPalette* cards = RunningModal<SelBPalette>();
            if (!cards) return;
            mode = cards->Client()->CardPickMode();
            cards->Client()->EvLButtonUp(0, SelBClient::GetPickCardRect(1).TopLeft());
        },
        [&] { ResolveAttack(w, 0, 2, 1, -1, OrderSwap); });
    // Here the mode is 6, where the sortie into position 4 gave 4.
    EXPECT_EQ(mode, 6);
    // The units trade places: unit 1 takes position 2 and unit 0 goes back to the reserve. The
    // column goes from 6 to 7, since the player's side advances towards lower columns.
    EXPECT_EQ(Battle.positions[0][2][0], 1);
    EXPECT_EQ(Battle.units[0][0].position, kUnitReserve);
    EXPECT_EQ(Battle.units[0][1].position, 2);
    EXPECT_EQ(PositionColumn(0, 2), 7);  // one step behind
}

// While the player picks a target the field buttons are off, a press on 全軍進撃 does nothing,
// and only a marked cell is taken: not his own unit of lane 4, whose code is the target mark's.
TEST_F(PlayerFieldBattleTest, TargetPickTakesOnlyMarkedTargets) {
    BattleClient* w = OpenField();
    PlaceUnit(0, 2, 0, 3, 5);  // acting, lane 2
    PlaceUnit(0, 4, 1, 5, 5);  // lane 4
    PlaceUnit(1, 1, 0, 2, 4);  // two enemies ahead: the player picks
    PlaceUnit(1, 2, 1, 3, 4);
    RedrawBattleBoard(w, true);
    w->GetParent()->Show(SW_SHOW);
    w->ShowBattleButtonGroup(ButtonsField);
    w->UpdateBattleButtons();
    ASSERT_TRUE(w->Button(IdAllAdvance)->IsWindowEnabled());
    uint8_t board[7][8];
    std::memcpy(board, Battle.board, sizeof board);
    std::vector<uint8_t> enabled;
    int step = 0, target = -2;
    const auto cellPoint = [&](int row, int column) {
        const TPoint cell = w->Board()->GetBattleBoardCellPos(row, column);
        return TPoint{cell.x + 20, cell.y + 40};
    };
    DuringModal(
        [&](int) {
            if (!w->leftCapture || ++step > 3) return;
            if (step == 1) {
                for (int id = IdAllAdvance; id <= IdEndOrders; ++id)
                    enabled.push_back(w->Button(id)->IsWindowEnabled());
                const TRect b = w->Button(IdAllAdvance)->GetWindowRect();
                Click({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
            } else if (step == 2) {
                w->leftPoint = cellPoint(5, 5);  // his own unit of lane 4
            } else {
                w->leftPoint = cellPoint(3, 4);
            }
        },
        [&] { target = ChooseAttackTarget(w, 2, OrderAttack); }, 2000);
    EXPECT_EQ(enabled, std::vector<uint8_t>(6, 0));
    EXPECT_EQ(std::memcmp(board, Battle.board, sizeof Battle.board), 0) << "nobody advanced";
    EXPECT_EQ(target, 2) << "the own unit (lane 4) was not taken";
}

// After its charge the detached unit walks home one column at a time, for the player (to column
// 7) and for the computer (to column 0), and goes back to the reserve.
TEST_F(PlayerFieldBattleTest, DetachedUnitWalksHomeAfterItsCharge) {
    const struct {
        int side, column;
        std::vector<int> walk;
    } cases[] = {{.side = 0, .column = 4, .walk = {4, 5, 6, 7}},
                 {.side = 1, .column = 2, .walk = {2, 1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        BattleClient* w = OpenField();
        SysDat.battlePictures = 0;
        const int enemy = 1 - c.side, row = c.side == 0 ? 0 : 6;
        PlaceUnit(c.side, kDetached, 0, row, c.column);
        PlaceUnit(enemy, 1, 0, 2, c.column);  // alone in its column, shaken: the target
        Battle.units[enemy][0].morale = 30;
        for (int slot = 1; slot < kUnitSlots; ++slot) Battle.units[c.side][slot].morale = 0;
        RedrawBattleBoard(w, true);
        const uint8_t code = UnitCode(c.side, kDetached);
        std::vector<int> walk;
        DuringModal(
            [&](int) {
                if (McComWinT2* panel = RunningModal<McComWinT2>()) {
                    panel->PostMessage(WM_COMMAND, 100 + OrderCharge);
                    return;
                }
                if (!RunningModal<WaitWindow>()) return;
                for (int col = 0; col < kBoardColumns; ++col)
                    if (w->Board()->Cell(0, row, col).unit == code &&
                        (walk.empty() || walk.back() != col))
                        walk.push_back(col);
            },
            [&] { c.side == 0 ? HandleUnitClick(w, code) : RunAiBattleTurn(w, 1); }, 20000);
        EXPECT_EQ(walk, c.walk);
        for (int col = 0; col < kBoardColumns; ++col)
            EXPECT_NE(w->Board()->Cell(0, row, col).unit, code) << col;
        EXPECT_EQ(Battle.units[c.side][0].position, kUnitReserve);
        EXPECT_EQ(Battle.units[c.side][0].acted, 1);
        EXPECT_EQ(Battle.positions[c.side][kDetached][0], 0xFF);
    }
}

// With two units the placement skips the rows the formation leaves empty and closes after
// the last one.
TEST_F(PlayerFieldBattleTest, PlacementSkipsEmptyRows) {
    BattleClient* w = OpenField();
    auto* placement = new PostBPalette(w, 0, 1);
    PostBClient* c = placement->Client();
    // Two units fill rows 1 and 3, so the placement starts at 1 and passes over 0 and 2.
    EXPECT_EQ(c->CurrentRow(), 1);
    c->AssignCardToUnitRow(PostBClient::GetPlacementCardRect(1).TopLeft());
    EXPECT_EQ(c->CurrentRow(), 3);
    // Card 1 was used for row 1. Clicking it again must leave the row waiting, or one general
    // would stand in two places.
    c->AssignCardToUnitRow(PostBClient::GetPlacementCardRect(1).TopLeft());  // placed already
    EXPECT_EQ(c->CurrentRow(), 3);
    c->AssignCardToUnitRow(PostBClient::GetPlacementCardRect(0).TopLeft());
    // -1 means that no row is left to fill.
    EXPECT_EQ(c->CurrentRow(), -1);
    EXPECT_EQ(Battle.positions[0][1][0], 1);
    EXPECT_EQ(Battle.board[2][6], UnitCode(0, 1));  // 鶴翼: lane 1 at column 6
    EXPECT_EQ(Battle.positions[0][3][0], 0);
    EXPECT_EQ(Battle.board[4][6], UnitCode(0, 3));
    // Placing a unit marks it as acted, which also keeps its card from being picked again.
    EXPECT_EQ(Battle.units[0][0].acted, 1);
    delete placement;
}
