/*
 * Tests the decisions around a siege and whole battles through it: which garrison corps leave
 * beforehand, whether a starving castle talks or sorties, how the player gives orders, and how
 * rounds are counted. Rule tests call one step on a mustered battle, while the last tests run
 * StartBattle from the records to the closed window. Where the player decides, DuringModal runs
 * the blocking call and polls a callback that finds the open dialog and answers it. Records are
 * global and change as corps move or castles fall, so loops put back what the case before altered.
 */
#include "battle/siege.h"

#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "battle/battle_retreat.h"
#include "battle/retreat_choice.h"
#include "battle/siege_actions.h"
#include "battle/siege_costs.h"
#include "battle/siege_rounds.h"
#include "media/zm_bitmap.h"
#include "platform/ui/window_manager.h"
#include "siege_fixture.h"

namespace {

// The modal window of type W on top, or null.
template <class W>
W* TopModal() {
    TWindowManager& wm = Platform::Get().Windows();
    // Checked first because back() on an empty stack is undefined. The cast then gives null for a
    // dialog of another type, so a polling callback can simply try again later.
    if (wm.ModalStack().empty()) return nullptr;
    return dynamic_cast<W*>(wm.Find(wm.ModalStack().back()));
}

}  // namespace

// A second garrison corps in castle 0: corps 68 {31} of house 2.
template <class Base>
class GarrisonFixture : public SiegeFixture<Base> {
  protected:
    void SetUp() override {
        SiegeFixture<Base>::SetUp();
        // Muster refills only generals 10, 11, 20 and 21. A test that musters more than once has
        // to give general 31 his troops again.
        BattleRecords::General(31, 50);
        Records::Corps(68, 2, 0, {31});
        Gun[68].morale = 38;
    }
};
using GarrisonTest = GarrisonFixture<BattleTest>;
using GarrisonRulesTest = GarrisonFixture<RecordedBattleTest>;

// The three garrison generals have 150 soldiers. Against 100 attackers all hold, against 240 the
// head's corps leaves, against 400 both do. With 40 provisions instead of 50 the 240 count like
// the overwhelming force.
TEST_F(GarrisonRulesTest, ComputerDefenderWithdrawsByItsStance) {
    const struct {
        uint16_t attackers;
        uint8_t provisions;
        int16_t head, family;  // states of the head's corps 65 and the family corps 68
    } cases[] = {
        {.attackers = 50, .provisions = 50, .head = 0, .family = 0},  // a bearable attack: all hold
        // a strong one: all but one may leave, the head's corps first
        {.attackers = 120, .provisions = 50, .head = 1, .family = 0},
        // an overwhelming one: all may leave
        {.attackers = 200, .provisions = 50, .head = 1, .family = 1},
        // short of provisions: one stance worse
        {.attackers = 120, .provisions = 40, .head = 1, .family = 1},
    };
    // General 20 leads corps 65, which makes it the head's corps.
    Daim[2].head = 20;
    Busyo[31].status = 1;
    for (const auto& c : cases) {
        // Both corps back in castle 0.
        const uint16_t garrison0[3] = {65, 68, kNoCorps}, garrison2[3] = {66, kNoCorps, kNoCorps};
        // A corps that left in the case before is listed in castle 2 and names it as its own
        // castle. Both the garrison lists and the corps' castle must be reset, or the records
        // disagree.
        std::copy(garrison0, garrison0 + 3, Siro[0].garrison);
        std::copy(garrison2, garrison2 + 3, Siro[2].garrison);
        Gun[65].castle = Gun[68].castle = 0;
        Troops(31, 50);
        attackerTroops = c.attackers;
        Siro[0].provisions = c.provisions;
        BattleView* w = Muster();
        ChooseHoldOrRetreat(w);
        EXPECT_EQ(Battle.holdOrRetreat[0], c.head) << c.attackers << " " << int(c.provisions);
        EXPECT_EQ(Battle.holdOrRetreat[1], c.family) << c.attackers << " " << int(c.provisions);
        // No third corps stands in the castle. Its place reads 2, apart from 0 for holding and 1
        // for leaving.
        EXPECT_EQ(Battle.holdOrRetreat[2], 2);
        if (c.head == 1) {
            // The head's corps went to castle 2 with its troops and left the battle.
            EXPECT_EQ(Gun[65].castle, 2);
            EXPECT_NE(FindGarrisonSlot(2, 65), kNotFound);
            EXPECT_EQ(FindGarrisonSlot(0, 65), kNotFound);
            // The muster had taken the soldiers out of the records, so finding 50 here shows that
            // leaving gives them back.
            EXPECT_EQ(Busyo[20].soldiers, 50);
            // The garrison closes up: when only corps 65 leaves, corps 68 moves to the first
            // place.
            EXPECT_EQ(Siro[0].garrison[0], c.family == 1 ? kNoCorps : uint16_t(68));
        }
    }
}

TEST_F(GarrisonTest, GarrisonThatLeavesBeforeTheSiegeKeepsTheRecordsWhole) {
    Daim[2].head = 20;
    // Three soldiers against 1000 make both corps leave, so the siege starts with no defender on
    // the field.
    for (int g : {20, 21, 31}) Troops(g, 1);
    for (int g : {10, 11}) Troops(g, 500);
    StartBattle(client, 0);
    // Both corps withdrew to castle 2; the empty castle was besieged to its end.
    EXPECT_EQ(Gun[65].castle, 2);
    EXPECT_EQ(Gun[68].castle, 2);
    EXPECT_EQ(Busyo[20].soldiers, 1);
    EXPECT_EQ(Busyo[20].corps, 65);
    // Either ending will do. What matters is that the corps which left come through the end of the
    // battle with troops, castle and membership intact.
    EXPECT_TRUE(Battle.outcome == OutcomeCastleFell || Battle.outcome == OutcomeAttackerWithdrew);
    ExpectRecordsConsistent();
}

TEST_F(GarrisonRulesTest, DefenderWithoutPlaceToGoHolds) {
    // The first place already holds corps 66, so filling the other two leaves no room. The number
    // 66 is only a filler here.
    Siro[2].garrison[1] = Siro[2].garrison[2] = 66;  // castle 2 is full
    // This force drives out both corps when castle 2 has room, so holding can only come from the
    // lack of a place.
    attackerTroops = 200;
    BattleView* w = Muster();
    ChooseHoldOrRetreat(w);
    EXPECT_EQ(Battle.holdOrRetreat[0], 0);
    EXPECT_EQ(Battle.holdOrRetreat[1], 0);
    EXPECT_EQ(Gun[65].castle, 0);
}

TEST_F(GarrisonTest, PlayerChoosesTheCorpsThatLeave) {
    SysDat.playerHouse = 2;
    Siro[2].garrison[1] = 67;  // one free place left in castle 2
    std::vector<std::string> statuses;
    BattleClient* w = Muster();
    ASSERT_EQ(Battle.watchMode, WatchDefending);
    DuringModal(
        [&](int) {
            // The callback is polled, also before the dialog is open, and has to return quietly
            // until then.
            Retreat* r = TopModal<Retreat>();
            if (!r) return;
            statuses.push_back(r->StatusLine());
            EXPECT_EQ(r->SlotText(2), "－－－－－－－－－  －－");
            EXPECT_FALSE(r->slotButtons[2]->IsWindowEnabled());
            // SendMessage is handled before it returns, so the next lines already see the result.
            // 100 and 101 toggle the first and second corps, and 103 confirms.
            r->SendMessage(WM_COMMAND, 100);
            r->SendMessage(WM_COMMAND, 101);  // over the limit: stays
            EXPECT_EQ(Battle.holdOrRetreat[1], 0);
            r->SendMessage(WM_COMMAND, 100);  // unmarked: another may go
            r->SendMessage(WM_COMMAND, 101);
            EXPECT_EQ(r->SlotText(1), "  Name31Giv31軍団  退却");
            r->SendMessage(WM_COMMAND, 103);
        },
        [&] { ChooseHoldOrRetreat(w); }, 20000);
    // Corps 67 was entered only to take up a place, so it is removed from the list again.
    Siro[2].garrison[1] = kNoCorps;
    EXPECT_EQ(statuses.size(), 1u);
    // The line says that one corps can retreat, matching the single free place in castle 2.
    EXPECT_EQ(statuses[0], "１軍団退却できます");
    EXPECT_EQ(Battle.holdOrRetreat[0], 0);
    EXPECT_EQ(Battle.holdOrRetreat[1], 1);
    EXPECT_EQ(Gun[68].castle, 2);
    EXPECT_EQ(Siro[0].garrison[0], 65);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps);
}

// Terms are refused only when garrison and castle are both weak and the attacker can still carry
// its army. Each accepting case changes one of these: 600 defenders instead of 100, level 10, a
// levelMax of 20, or a house over its troop limit.
TEST_F(SiegeRulesTest, AttackerRejectsTermsOfAWeakGarrison) {
    // clang-format off
    const struct {
        const char* what;
        uint8_t level, levelMax;
        uint16_t defenders;
        bool overLimit;
        int rejects;
    } cases[] = {
        {.what = "weak garrison", .level = 3, .levelMax = 10, .defenders = 50, .overLimit = false,
         .rejects = 1},
        {.what = "strong garrison", .level = 3, .levelMax = 10, .defenders = 300,
         .overLimit = false, .rejects = 0},
        {.what = "strong castle", .level = 10, .levelMax = 10, .defenders = 50, .overLimit = false,
         .rejects = 0},
        {.what = "great castle", .level = 3, .levelMax = 20, .defenders = 50, .overLimit = false,
         .rejects = 0},
        {.what = "overstretched house", .level = 3, .levelMax = 10, .defenders = 50,
         .overLimit = true, .rejects = 0},
        {.what = "no soldiers at all", .level = 3, .levelMax = 10, .defenders = 0,
         .overLimit = false, .rejects = 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        defenderTroops = c.defenders;
        Muster();
        Siro[0].level = c.level;
        Siro[0].levelMax = c.levelMax;
        // Must follow the muster, which empties the record of general 10. With an allowance of 0 a
        // single recorded soldier puts the house over its limit.
        if (c.overLimit) Busyo[10].soldiers = 1;  // kokudaka 0 allows none
        EXPECT_EQ(AttackerRejectsTerms(), c.rejects) << c.what;
        Busyo[10].soldiers = 0;
    }
}

TEST_F(SiegeRulesTest, StarvingGarrisonTalksOrSortiesOrFalls) {
    // clang-format off
    const struct {
        const char* what;
        uint8_t level;
        bool linked;
        int16_t outcome;
        uint8_t levelAfter;
    } cases[] = {
        {.what = "terms refused: last sortie", .level = 3, .linked = true,
         .outcome = OutcomeCastleFell, .levelAfter = 2},
        {.what = "terms accepted: the garrison leaves", .level = 10, .linked = true,
         .outcome = OutcomeDefenderWithdrew, .levelAfter = 10},
        {.what = "nowhere to go: the castle falls", .level = 3, .linked = false,
         .outcome = OutcomeCastleFell, .levelAfter = 3},
    };
    // clang-format on
    for (const auto& c : cases) {
        Siro[0].level = c.level;
        Siro[0].levelMax = 10;
        // Without this link the garrison has nowhere to go, so the castle falls with no talks and
        // no sortie.
        if (!c.linked) Siro[0].links[1] = kNoLink;
        BattleView* w = Muster();
        // NegotiateOrSortie expects a castle that has just been starved out, so provisions and
        // outcome are set to what the fall test leaves behind.
        Siro[0].provisions = 0;
        Battle.outcome = OutcomeCastleFell;
        const int16_t before = Unit(0, 0).soldiers + Unit(0, 1).soldiers;
        NegotiateOrSortie(w);
        EXPECT_EQ(Battle.outcome, c.outcome) << c.what;
        EXPECT_EQ(Siro[0].level, c.levelAfter) << c.what;
        // Only the sortie changes the level in these cases, from 3 to 2, so the level tells
        // whether one took place.
        const bool sortie = c.level != c.levelAfter;
        // Each sortie general keeps one soldier and strikes with a third of the rest.
        EXPECT_EQ(Unit(1, 0).soldiers, sortie ? 1 : 50) << c.what;
        // A sortie general with 50 soldiers keeps 1 and strikes with 49 / 3 = 16. Two of them cost
        // the attackers 32, leaving 68 of 100.
        EXPECT_EQ(Unit(0, 0).soldiers + Unit(0, 1).soldiers, sortie ? before - 2 * 16 : before);
        if (sortie) {
            EXPECT_LT(Siro[0].levelMax, 10);
        }
        // Corps and link are put back for the next case, as the muster does not rebuild either.
        RestoreFallenMembers(w);
        Siro[0].links[1] = uint16_t(2 | 3 << kLinkDistanceShift);
    }
}

TEST_F(SiegeTest, PlayerDefenderWhoDeclinesTalksLosesTheCastle) {
    SysDat.playerHouse = 2;
    for (bool talk : {false, true}) {
        BattleClient* w = Muster();
        Siro[0].level = 3;
        Siro[0].levelMax = 10;
        Siro[0].provisions = 0;
        Battle.outcome = OutcomeCastleFell;
        std::string asked;
        DuringModal(
            [&](int) {
                // Only the first question is answered. The text kept in asked also stops later
                // polls from posting a second answer.
                if (McSelectYN* q = TopModal<McSelectYN>(); q && asked.empty()) {
                    asked = q->lines[0];
                    q->PostMessage(WM_COMMAND,
                                   uint64_t((talk ? q->yesButton : q->noButton)->GetId()));
                }
            },
            [&] { NegotiateOrSortie(w); }, 20000);
        // The question is whether to negotiate the surrender of the castle.
        EXPECT_EQ(asked, "開城交渉をしますか");
        // The castle falls either way; the level and the message line tell the two courses apart.
        EXPECT_EQ(Battle.outcome, OutcomeCastleFell);
        // Declined: no sortie. Asked for, the weak garrison's terms are refused: a sortie.
        EXPECT_EQ(Siro[0].level, talk ? 2 : 3);
        EXPECT_EQ(w->MessageLine(0).empty(), !talk);
        RestoreFallenMembers(w);
    }
}

// Encirclement costs 2 and treachery 80, so 79 gold blocks only the treachery and 1 gold blocks
// both. A storm needs no money. Without will only giving up is left, and its button then reads
// "confirm" instead of "retreat".
TEST_F(SiegeTest, PlayerSiegeButtonsFollowWillAndMoney) {
    SysDat.playerHouse = 1;
    // clang-format off
    const struct {
        bool willing;
        uint32_t gold;
        bool storm, encircle, treachery;
        const char* giveUp;
        int press;
        SiegeOrder order;
    } cases[] = {
        {.willing = true, .gold = 1000, .storm = true, .encircle = true, .treachery = true,
         .giveUp = "退却", .press = IdSiegeTreachery, .order = SiegeTreachery},
        {.willing = true, .gold = 79, .storm = true, .encircle = true, .treachery = false,
         .giveUp = "退却", .press = IdSiegeEncircle, .order = SiegeEncircle},
        {.willing = true, .gold = 1, .storm = true, .encircle = false, .treachery = false,
         .giveUp = "退却", .press = IdSiegeStorm, .order = SiegeStorm},
        {.willing = false, .gold = 1000, .storm = false, .encircle = false, .treachery = false,
         .giveUp = "確認", .press = IdSiegeRetreat, .order = SiegeGiveUp},
    };
    // clang-format on
    for (const auto& c : cases) {
        BattleClient* w = Muster();
        w->ShowSiegeView();
        Daim[1].gold = c.gold;
        if (!c.willing) Unit(0, 0).morale = 0;
        bool pressed = false;
        SiegeOrder order = SiegeGiveUp;
        DuringModal(
            [&](int) {
                // A siegeOrder of -1 means the window is waiting for an order. The flag keeps
                // later polls from pressing again before the posted command is handled.
                if (pressed || w->siegeOrder != -1) return;
                pressed = true;
                EXPECT_EQ(w->Button(IdSiegeStorm)->IsWindowEnabled(), c.storm) << c.gold;
                EXPECT_EQ(w->Button(IdSiegeEncircle)->IsWindowEnabled(), c.encircle) << c.gold;
                EXPECT_EQ(w->Button(IdSiegeTreachery)->IsWindowEnabled(), c.treachery) << c.gold;
                EXPECT_TRUE(w->Button(IdSiegeRetreat)->IsWindowEnabled());
                EXPECT_EQ(w->Button(IdSiegeRetreat)->GetCaption(), c.giveUp);
                w->PostMessage(WM_COMMAND, uint64_t(c.press));
            },
            [&] { order = ChooseSiegeAction(w); }, 20000);
        EXPECT_EQ(order, c.order);
        // The loop relies on the four button ids being consecutive. Once the order is given none
        // of them may stay enabled.
        for (int id = IdSiegeStorm; id <= IdSiegeRetreat; ++id)
            EXPECT_FALSE(w->Button(id)->IsWindowEnabled()) << id;
    }
}

TEST_F(SiegeTest, PlayerPicksTheStormOrderOnTheCorpsBoxes) {
    SysDat.playerHouse = 1;
    General(12, 400);
    Records::Corps(67, 1, 1, {12});
    Attack(67);
    BattleClient* w = Muster();
    w->BeginFieldOperations();
    // The first click misses the boxes and the second picks corps 1. The third repeats it during
    // the second pick and is ignored, since that corps is taken, and the last picks corps 0.
    const TPoint clicks[] = {{5, 5}, {100, 290}, {100, 290}, {366, 269}};
    size_t next = 0;
    std::vector<int> picks;
    DuringModal(
        [&](int) {
            // The capture is held only while a pick is waiting, so each poll sends one click, and
            // none falls between the two picks.
            if (w->leftCapture && next < std::size(clicks))
                w->SendMessage(WM_LBUTTONUP, 0, MakePointParam(clicks[next++]));
        },
        [&] {
            picks.push_back(PickStormCorps(w));
            picks.push_back(PickStormCorps(w));
        },
        20000);
    EXPECT_EQ(picks, (std::vector<int>{1, 0}));
    EXPECT_EQ(next, std::size(clicks));
    EXPECT_EQ(w->leftCapture, 0);
    ZmBitMap* picture = w->Picture();
    ASSERT_NE(picture, nullptr);
    // Row takes the y coordinate first: the points checked are x 10, y 277 and x 367, y 236.
    EXPECT_EQ(picture->Row(277)[10], picture->baseColors[4]);
    EXPECT_EQ(picture->Row(236)[367], picture->baseColors[4]);
}

TEST_F(SiegeRulesTest, IndependentsNeverPayNorIncite) {
    // Level and store are high enough for the castle to outlast the whole siege, so the round
    // counter can run down to 0.
    Siro[0].level = Siro[0].levelMax = 20;
    Siro[0].provisions = 255;
    BattleView* w = Muster();
    Battle.sides[0].house = kNoHouse;
    const uint32_t gold[3] = {Daim[0].gold, Daim[1].gold, Daim[2].gold};
    RunSiegeRounds(w);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    EXPECT_EQ(Battle.round, 0);  // every round was fought
    EXPECT_LT(Siro[0].provisions, 255);
    EXPECT_EQ(Siro[0].level, 20);
    // Independents must not be charged to some house by mistake, so the gold of all three records
    // is compared.
    for (int h = 0; h < 3; ++h) EXPECT_EQ(uint32_t(Daim[h].gold), gold[h]);
    EXPECT_EQ(Daim[1].relations[2], 50);  // independents have no relations to cool
}

TEST_F(SiegeRulesTest, RoundsCoolTheHousesAndFollowMobilisationAndIntellect) {
    Siro[0].level = Siro[0].levelMax = 20;
    Siro[0].provisions = 255;
    // Without gold neither encirclement nor treachery can be paid, and at level 20 the castle is
    // not stormed.
    Daim[1].gold = 0;  // the attacker gives up at once: one round
    BattleView* w = Muster();
    // The length of the siege is the first thing RunSiegeRounds draws. A draw of 50 gives 4 + 1 +
    // 170 / 40 = 9.
    const std::vector<int> r = PeekDraws(11, {100});
    RunSiegeRounds(w);
    // 100 / 25 + 1 + (R + 20 x 6) / 40 rounds, the first of them fought.
    EXPECT_EQ(Battle.round, 4 + 1 + (r[0] + 120) / 40);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    // Two generals on each side make four, and both houses cool by that number, from 50 to 46.
    EXPECT_EQ(Daim[1].relations[2], 50 - 4);  // four generals on the field
    EXPECT_EQ(Daim[2].relations[1], 50 - 4);
}

// Whole battles between computer houses, from the campaign's call to the closed window.
TEST_F(SiegeTest, ComputerSiegeTakesAWeakCastle) {
    Busyo[20].soldiers = 0;
    Busyo[21].soldiers = 1;  // the garrison stays in the castle
    Busyo[20].guns = Busyo[21].guns = 0;
    for (int g : {10, 11}) Troops(g, 500);
    StartBattle(client, 0);
    EXPECT_EQ(Battle.outcome, OutcomeCastleFell);
    EXPECT_EQ(Siro[0].owner, 1);
    // The move is recorded twice, in the castle's garrison and in the corps, and both have to
    // agree.
    EXPECT_EQ(Siro[0].garrison[0], 64);
    EXPECT_EQ(Gun[64].castle, 0);
    EXPECT_EQ(Siro[0].town, 0);  // halved by the siege
    EXPECT_EQ(WindowSlots[SlotBattle], nullptr);
    ExpectRecordsConsistent();
}

TEST_F(SiegeTest, ComputerSiegeOfAStrongCastleFails) {
    Busyo[20].soldiers = 0;
    Busyo[21].soldiers = 1;
    Busyo[20].guns = Busyo[21].guns = 0;
    for (int g : {10, 11}) Troops(g, 500);
    Siro[0].level = Siro[0].levelMax = 12;
    // Level 12 is too high to storm and the house can pay for nothing else, so the computer gives
    // up although it has 1000 soldiers.
    Daim[1].gold = 0;
    StartBattle(client, 0);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    EXPECT_EQ(Siro[0].owner, 2);
    EXPECT_EQ(Siro[0].garrison[0], 65);
    EXPECT_EQ(Siro[1].garrison[0], 64);  // the besiegers went home
    ExpectRecordsConsistent();
}

TEST_F(SiegeTest, PlayerStormsAndTakesTheCastle) {
    SysDat.playerHouse = 1;
    Busyo[20].soldiers = 0;
    Busyo[21].soldiers = 1;
    Busyo[20].guns = Busyo[21].guns = 0;
    for (int g : {10, 11}) Troops(g, 500);
    std::vector<std::string> pickLines;
    int orders = 0;
    DuringModal(
        [&](int) {
            BattleClient* w = BattleWindow();
            // Answered before the window check, so a question is dealt with whether or not the
            // battle window is up. The answer is posted and handled after the callback returns.
            if (McSelectYN* q = TopModal<McSelectYN>())  // surrenders: sent away
                q->PostMessage(WM_COMMAND, uint64_t(q->noButton->GetId()));
            if (!w) return;
            if (w->leftCapture) {
                pickLines.push_back(w->MessageLine(0) + "/" + w->MessageLine(1));
                w->SendMessage(WM_LBUTTONUP, 0, MakePointParam({100, 230}));
            }
            // The first order is a storm and any later one a retreat. If the storm did not suffice
            // the battle would still end, and the count of orders below would show it.
            if (w->siegeOrder == -1 && w->Button(IdSiegeStorm)->IsWindowEnabled())
                w->SendMessage(WM_COMMAND, orders++ == 0 ? IdSiegeStorm : IdSiegeRetreat);
        },
        [&] { StartBattle(client, 0); }, 400000);
    EXPECT_EQ(orders, 1);  // the storm levelled the castle at once
    // One entry means one pick for the single corps. The prompt says that the storm order is being
    // decided and asks which corps goes first.
    EXPECT_EQ(pickLines,
              std::vector<std::string>{"強襲の順番を決めます/第壱軍団は、どの軍団にしますか"});
    EXPECT_EQ(Battle.outcome, OutcomeCastleFell);
    EXPECT_EQ(Siro[0].owner, 1);
    EXPECT_EQ(Siro[0].level, 1);  // a castle taken at level 0 gets 1
    ExpectRecordsConsistent();
}
