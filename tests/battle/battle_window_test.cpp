/*
 * Drives the battle window as a player would and checks its views, size, buttons and painted text.
 * Some tests run a whole battle through StartBattle, with a DuringModal callback that looks at the
 * window and posts the player's answer; others open the window alone and call its steps or send it
 * commands. Button commands leave their result in the window's siegeOrder or in the global Battle,
 * which the tests read back. Painting goes to an off-screen surface that is probed for white
 * pixels or compared with a golden picture.
 */
#include "battle/battle_window.h"

#include <cstdio>

#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "battle/battle_sides.h"
#include "battle_fixture.h"
#include "platform/gfx/dc.h"
#include "platform/ui/window_manager.h"
#include "support/golden.h"

namespace {

// Whether any pixel of the rectangle is white: text of the summary view over the black picture.
bool HasWhite(const Surface& s, TRect r) {
    // Right and bottom are exclusive, so a rectangle reaching to 640 stays inside a shot 640
    // pixels wide.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (s.At(x, y) == TColor::White().Pixel()) return true;
    return false;
}

}  // namespace

TEST_F(BattleTest, PlayerAttackOnAnEmptyCastleOpensTheSiegeView) {
    SysDat.playerHouse = 1;
    // The generals stay in corps 65 and only their soldiers and guns go. Nobody can come out to
    // fight, so the battle turns into a siege, yet the view still has a defending corps to show.
    Busyo[20].soldiers = Busyo[21].soldiers = 0;
    Busyo[20].guns = Busyo[21].guns = 0;
    bool seen = false;
    DuringModal(
        [&](int) {
            // The callback also runs while no battle window exists or another view is up, so both
            // are checked before anything else is read.
            BattleClient* w = BattleWindow();
            if (!w || w->ViewMode() != ViewSiegeSummary) return;
            // The first order awaited: the view is up with the siege buttons alone.
            if (seen || w->siegeOrder != -1 || !w->Button(IdSiegeRetreat)->IsWindowEnabled())
                return;
            // Set before the checks, so later calls neither repeat them nor post a second retreat.
            seen = true;
            auto* frame = static_cast<BattlePalette*>(w->GetParent());
            EXPECT_EQ(frame->GetCaption(), "合戦");
            EXPECT_TRUE(frame->IsShown());  // the siege board shows it
            EXPECT_EQ(frame->GetClientRect().Width(), 640);
            EXPECT_EQ(frame->GetClientRect().Height(), 395);
            EXPECT_EQ(w->ButtonGroup(), ButtonsSiege);
            // The loop relies on the button ids being consecutive, with the siege buttons at the
            // end from IdSiegeStorm on.
            for (int id = IdAllAdvance; id <= IdSiegeRetreat; ++id)
                EXPECT_EQ(w->Button(id)->IsShown(), id >= IdSiegeStorm) << id;
            // A failed assertion here leaves only this callback, before the retreat is posted.
            ASSERT_NE(w->Picture(), nullptr);
            EXPECT_EQ(w->CombatantPanel(), nullptr);  // no field battle
            Surface shot(640, 440);
            TDC dc(shot, {0, 0}, shot.Bounds());
            TRect all = shot.Bounds();
            w->Paint(dc, false, all);
            EXPECT_TRUE(HasWhite(shot, {275, 23, 640, 65}));    // the defenders' corps
            EXPECT_TRUE(HasWhite(shot, {10, 235, 400, 277}));   // the attackers' corps
            EXPECT_FALSE(HasWhite(shot, {10, 337, 366, 395}));  // no third corps
            EXPECT_TRUE(HasWhite(shot, {12, 104, 300, 140}));   // the castle line
            EXPECT_TRUE(HasWhite(shot, {128, 154, 250, 180}));  // the player's gold
            EXPECT_TRUE(HasWhite(shot, {462, 250, 634, 265}));  // the two siege costs
            // Posted rather than sent, so the order is handled after this callback has returned.
            w->PostMessage(WM_COMMAND, IdSiegeRetreat);
        },
        [&] { StartBattle(client, 0); }, 200000);
    // Without this the test would pass even if the siege view never came up, since the checks
    // above sit in the callback.
    EXPECT_TRUE(seen);
    EXPECT_EQ(Battle.watchMode, WatchAttacking);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);  // the player gave up
    EXPECT_EQ(WindowSlots[SlotBattle], nullptr);
    ExpectRecordsConsistent();
}

// The siege's castle line names the defender's house: a final 軍 goes, nothing else.
TEST(BattleSideHouseText, CutsOnlyAFinalArmy) {
    // 軍勢 stays whole because the character stands at its front, not its end. The first case shows
    // that the spaces before a final 軍 are kept, and an empty name gives an empty house.
    const struct {
        const char* name;
        const char* house;
    } cases[] = {
        {.name = "  \x90\x44\x93\x63  軍", .house = "  \x90\x44\x93\x63  "},
        {.name = "独立勢力", .house = "独立勢力"},
        {.name = "軍勢", .house = "軍勢"},
        {.name = "", .house = ""},
    };
    for (const auto& c : cases) {
        std::snprintf(Battle.sides[1].name, sizeof Battle.sides[1].name, "%s", c.name);
        EXPECT_EQ(BattleSideHouseText(1), c.house) << c.name;
    }
    // The name given to a side without a house comes through uncut.
    SetBattleSideName(1, kNoHouse);
    EXPECT_EQ(BattleSideHouseText(1), "独立勢力");
}

// The siege's castle line of an independent castle: "独立勢力家", not a name cut short.
TEST_F(BattleTest, CastleLineOfAnIndependentCastle) {
    // The owner has to change before SetUpBattleSides, which takes the defender's name from it.
    Siro[0].owner = kNoHouse;
    BattleClient* w = OpenWindow();
    SetUpBattleSides(w);
    // Set after SetUpBattleSides, which decides the watch mode itself and would overwrite an
    // earlier value.
    Battle.watchMode = WatchAttacking;
    Battle.outcome = OutcomeDefenderWithdrew;  // no field battle: the picture alone
    w->BeginFieldOperations();
    w->SetBattleViewMode(ViewSiegeSummary);
    Surface shot(640, 440);
    TDC dc(shot, {0, 0}, shot.Bounds());
    TRect all = shot.Bounds();
    w->Paint(dc, false, all);
    // Only the strip from y 100 to 140 is compared, so changes elsewhere in the siege view do not
    // touch this golden picture.
    Surface line(300, 40);
    line.Blit(shot, {0, 100, 300, 140}, {0, 0});
    ExpectMatchesGolden(line, "battle/golden/castle_line_independent");
}

TEST_F(BattleTest, ViewModesResizeTheWindowAtItsPlace) {
    BattleClient* w = OpenWindow();
    TWindow* frame = w->GetParent();
    // Taken before any mode change, as the reference for the corner that must not move.
    const TPoint at = frame->GetWindowRect().TopLeft();
    EXPECT_EQ(at, client->GetWindowRect().TopLeft());  // no saved place yet
    EXPECT_EQ(frame->GetClientRect().Width(), 640);
    EXPECT_EQ(frame->GetClientRect().Height(), 440);
    // Both board views share one size and both others another. ViewNothing keeps the siege size;
    // only CollapseBattleWindow takes the window down to nothing.
    const struct {
        int32_t mode;
        int w, h;
    } cases[] = {{.mode = ViewBoardOnly, .w = 635, .h = 438},
                 {.mode = ViewFieldWithPanels, .w = 635, .h = 438},
                 {.mode = ViewSiegeSummary, .w = 640, .h = 395},
                 {.mode = ViewNothing, .w = 640, .h = 395}};
    for (const auto& c : cases) {
        w->SetBattleViewMode(c.mode);
        EXPECT_EQ(frame->GetClientRect().Width(), c.w) << c.mode;
        EXPECT_EQ(frame->GetClientRect().Height(), c.h) << c.mode;
        EXPECT_EQ(frame->GetWindowRect().TopLeft(), at);
    }
}

// After the outcome the window shrinks to nothing so the maps show while they are refreshed.
TEST_F(BattleTest, CollapsedWindowHasNoSize) {
    BattleClient* w = OpenWindow();
    w->CollapseBattleWindow();
    // This is the outer rectangle, so the frame around the client area has to vanish as well.
    EXPECT_EQ(w->GetParent()->GetWindowRect().Width(), 0);
    EXPECT_EQ(w->GetParent()->GetWindowRect().Height(), 0);
}

TEST_F(BattleTest, AltF4DoesNotCloseTheBattleWindow) {
    BattleClient* w = OpenWindow();
    // The key is sent to the client and to its frame, as either of them could react to it.
    w->SendMessage(WM_SYSKEYDOWN, VK_F4);
    w->GetParent()->SendMessage(WM_SYSKEYDOWN, VK_F4);
    // A close might only have been queued, so pending work runs before the window is checked.
    Settle();
    EXPECT_TRUE(w->GetParent()->IsWindow());
}

TEST_F(BattleTest, SiegeButtonsStoreTheirOrder) {
    BattleClient* w = OpenWindow();
    const struct {
        int id;
        int32_t order;
    } cases[] = {{.id = IdSiegeStorm, .order = 0},
                 {.id = IdSiegeTreachery, .order = 2},
                 {.id = IdSiegeEncircle, .order = 1},
                 {.id = IdSiegeRetreat, .order = 3}};
    for (const auto& c : cases) {
        // -1 means that no order has been given. Resetting it keeps the previous case's order from
        // passing for this one.
        w->siegeOrder = -1;
        w->SendMessage(WM_COMMAND, uint64_t(c.id));
        EXPECT_EQ(w->siegeOrder, c.order) << c.id;
    }
    // Ending the orders goes through Battle.playerTurn instead of siegeOrder.
    Battle.playerTurn = 1;
    w->SendMessage(WM_COMMAND, IdEndOrders);
    EXPECT_EQ(Battle.playerTurn, 0);
}

TEST_F(BattleTest, AllRetreatAsksAndEndsTheTurnOnlyWhenConfirmed) {
    BattleClient* w = OpenWindow();
    Battle.watchMode = WatchDefending;
    // The outcome follows attackerSide, not the watch mode, which stays WatchDefending in all
    // three cases. Side 0 is the one giving up: with attackerSide 1 it is the defender who
    // withdraws, with 0 the attacker. A refusal leaves outcome and turn as they were.
    const struct {
        bool confirm;
        uint8_t attackerSide;
        int16_t outcome;
        uint8_t playerTurn;
    } cases[] = {
        {.confirm = false, .attackerSide = 1, .outcome = OutcomeFieldBattle, .playerTurn = 1},
        {.confirm = true, .attackerSide = 1, .outcome = OutcomeDefenderWithdrew, .playerTurn = 0},
        {.confirm = true, .attackerSide = 0, .outcome = OutcomeAttackerWithdrew, .playerTurn = 0}};
    for (const auto& c : cases) {
        // A confirmed case changes the outcome and ends the turn, so both are restored for the
        // next one.
        Battle.outcome = OutcomeFieldBattle;
        Battle.playerTurn = 1;
        Battle.attackerSide = c.attackerSide;
        std::string asked;
        DuringModal(
            [&](int) {
                // Other windows on the modal stack fail the cast and are skipped. Once the text
                // has been noted, asked is no longer empty, so the question is answered a single
                // time.
                for (WindowId id : Wm().ModalStack())
                    if (auto* q = dynamic_cast<McSelectYN*>(Wm().Find(id)); q && asked.empty()) {
                        asked = q->lines[0];
                        MButton* answer = c.confirm ? q->yesButton : q->noButton;
                        q->PostMessage(WM_COMMAND, uint64_t(answer->GetId()));
                    }
            },
            [&] { w->SendMessage(WM_COMMAND, IdAllRetreat); });
        EXPECT_EQ(asked, "全軍退却します");
        EXPECT_EQ(Battle.outcome, c.outcome) << c.confirm;
        EXPECT_EQ(Battle.playerTurn, c.playerTurn) << c.confirm;
        // The button works again after either answer, so a refused retreat can be ordered later.
        EXPECT_TRUE(w->Button(IdAllRetreat)->IsWindowEnabled());
    }
}

TEST_F(BattleTest, ReserveSortieNeedsAFitReserveAndAPlaceToEnter) {
    BattleClient* w = OpenWindow();
    // clang-format off
    const struct {
        // A reserve can enter at front positions 0 to 4 or at the detached position 5. Five taken
        // in front leave only 5, which serves in weather class 0 but not in 2; with four taken,
        // position 4 is open unless an enemy stands beside it.
        bool reserveReady;
        int frontTaken;  // front positions 0..n-1 occupied
        bool enemyNextToTheLast;
        bool detachedTaken;
        uint8_t weatherClass;
        bool enabled;
    } cases[] = {
        {.reserveReady = true, .frontTaken = 0, .enemyNextToTheLast = false, .detachedTaken = false,
         .weatherClass = 0, .enabled = true},
        {.reserveReady = false, .frontTaken = 0, .enemyNextToTheLast = false,
         .detachedTaken = false, .weatherClass = 0, .enabled = false},
        {.reserveReady = true, .frontTaken = 5, .enemyNextToTheLast = false, .detachedTaken = false,
         .weatherClass = 0, .enabled = true},
        {.reserveReady = true, .frontTaken = 5, .enemyNextToTheLast = false, .detachedTaken = true,
         .weatherClass = 0, .enabled = false},
        // fog: the detached position does not count
        {.reserveReady = true, .frontTaken = 5, .enemyNextToTheLast = false, .detachedTaken = false,
         .weatherClass = 2, .enabled = false},
        {.reserveReady = true, .frontTaken = 4, .enemyNextToTheLast = true, .detachedTaken = true,
         .weatherClass = 0, .enabled = false},
        {.reserveReady = true, .frontTaken = 4, .enemyNextToTheLast = false, .detachedTaken = true,
         .weatherClass = 0, .enabled = true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case starts from an empty field, since cells and units set by the one before would
        // count as taken or ready.
        for (auto& side : Battle.positions)
            for (auto& p : side)
                for (uint8_t& cell : p) cell = 0xFF;
        for (auto& side : Battle.units)
            for (BattleUnit& u : side) u = {-1, 0, 0, 0, 0, kNoPosition, 0, 0, 0, 0, 0};
        // The one unit in reserve; its fourth value, 5 or 0, decides whether it is fit to go out.
        Battle.units[0][0] = {
            20, 10, 0, c.reserveReady ? int16_t(5) : int16_t(0), 5, kUnitReserve, 0, 0, 0, 0, 0};
        // Any value other than 0xFF marks the position as taken, although slots 4 and up hold no
        // general here.
        for (int p = 0; p < c.frontTaken; ++p) Battle.positions[0][p][0] = uint8_t(4 + p);
        if (c.enemyNextToTheLast) {
            Battle.positions[1][3][0] = 0;
            Battle.positions[1][3][2] = 6;  // column 6, next to front position 4
        }
        if (c.detachedTaken) Battle.positions[0][5][0] = 9;
        Battle.weatherClass = c.weatherClass;
        w->UpdateBattleButtons();
        EXPECT_EQ(w->Button(IdReserveSortie)->IsWindowEnabled(), c.enabled)
            << c.reserveReady << c.frontTaken << c.enemyNextToTheLast << c.detachedTaken
            << int(c.weatherClass);
        // The same answer is kept inverted in the battle state: 1 while the reserve cannot go out.
        EXPECT_EQ(Battle.siegeFlags[2], c.enabled ? 0 : 1);
        EXPECT_TRUE(w->Button(IdEndOrders)->IsWindowEnabled());
    }
}
