#include "rules/campaign_resolution.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets/inform.h"
#include "app/widgets/mbutton.h"
#include "battle/battle_fixture.h"
#include "battle/battle_retreat.h"
#include "battle/battle_state.h"
#include "battle/phase840_win.h"
#include "battle/retreat_choice.h"
#include "data/castle_relations.h"
#include "media/sound_cues.h"
#include "rules/reinforcement_return.h"

namespace {

constexpr uint8_t kOrdered = 0x01;

// Castles 0-5, each its own province: 0 of house 2 (head 20, corps 65), 1 and 3 of house 1
// (head 10, corps 64 and 67), 2 of house 3 (head 30, corps 66), 4 and 5 of the independents
// (corps 320, 321 and 322). Castle 0 is linked to each of the others at distance 2, castle 1
// to castle 2. Every attacker brings ten men against 500, so each battle ends in the
// attacker's withdrawal. The player's house 5 holds nothing.
class CampaignTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        BuildRecords();
    }

    static void BuildRecords() {
        Records::ClearRecords();
        for (uint16_t c = 0; c < 6; ++c) {
            Records::Province(uint8_t(c), c, c);
            std::snprintf(Siro[c].name, sizeof Siro[c].name, "Siro%u", unsigned(c));
            Siro[c].provisions = 50;
        }
        const uint8_t owners[6] = {2, 1, 3, 1, kNoHouse, kNoHouse};
        for (uint16_t c = 0; c < 6; ++c) Records::Castle(c, owners[c], 3);
        for (uint16_t c = 1; c < 6; ++c) Records::LinkBoth(0, c, 2);
        Records::LinkBoth(1, 2, 2);
        for (int g : {10, 11, 12, 20, 30, 40, 41, 42}) General(g, g == 20 || g == 30 ? 500 : 1);
        Records::Corps(64, 1, 1, {10, 11});
        Records::Corps(67, 1, 3, {12});
        Records::Corps(65, 2, 0, {20});
        Records::Corps(66, 3, 2, {30});
        Records::Corps(320, kNoHouse, 4, {40});
        Records::Corps(321, kNoHouse, 4, {41});
        Records::Corps(322, kNoHouse, 5, {42});
        for (int h : {1, 2, 3}) {
            Daim[h].mobilisation = 0;
            std::memset(Daim[h].relations, 50, sizeof Daim[h].relations);
        }
        SysDat.playerHouse = 5;
        SysDat.difficulty = 1;
        SysDat.phase = 5;
        SysDat.season = 2;
        const uint8_t order[] = {1, 2, 3};
        std::memset(SysDat.houseOrder, kNoHouse, sizeof SysDat.houseOrder);
        std::memcpy(SysDat.houseOrder, order, sizeof order);
        for (uint16_t& c : SysDat.independentOrder) c = kNoCorps;
        SysDat.independentOrder[0] = 320;
        SysDat.independentOrder[1] = 321;
        SysDat.independentOrder[2] = 322;
        Game.turnEnabled = 1;
        MessageBoxLog().clear();
    }

    static void General(int g, uint16_t soldiers) {
        BusyoData& b = Busyo[g];
        std::snprintf(b.name, sizeof b.name, "Name%02uGiv%02u", unsigned(g), unsigned(g));
        b.military = b.intellect = b.politics = 60;
        b.loyalty = 80;
        b.lifespan = 70;
        b.soldiers = soldiers;
        b.debutYear = 30;
    }
    static void Order(uint16_t corps, uint16_t target) {
        Gun[corps].targetCastle = target;
        if (corps >= kIndependentCorpsFirst) Gun[corps].flags |= kOrdered;
    }

    // Each battle as (castle, attacking house), in the order fought.
    std::vector<std::pair<int, int>> Resolve() {
        std::vector<std::pair<int, int>> battles;
        DuringModal(
            [&](int) {
                // Read before the battle's one pass: the first attacker's home names the house.
                const uint16_t first = Siro[Battle.castle].attackers[0];
                if (!WindowSlots[SlotBattle] || first >= kGunCount) return;
                const std::pair<int, int> b{Battle.castle, Siro[Gun[first].castle].owner};
                if (battles.empty() || battles.back() != b) battles.push_back(b);
            },
            [&] { ResolveCampaigns(client); }, 100000);
        return battles;
    }

    static void ExpectRecordsConsistent() {
        MessageBoxLog().clear();
        CheckGameData();
        for (const MessageBoxRecord& box : MessageBoxLog()) ADD_FAILURE() << box.text;
        for (uint16_t c = 0; c < kSiroCount; ++c)
            EXPECT_EQ(Siro[c].attackers[0], kNoCorps) << "castle " << c;
    }
};

TEST_F(CampaignTest, WithoutOrdersOnlyThePhaseMoves) {
    EXPECT_EQ(Resolve(), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(SysDat.phase, 6);
    EXPECT_EQ(SoundState.CurrentMusicCue, MusicCampaign);
    ExpectRecordsConsistent();
}

TEST_F(CampaignTest, NothingHappensWhileTheTurnsAreOff) {
    Game.turnEnabled = 0;
    Order(64, 0);
    EXPECT_EQ(Resolve(), (std::vector<std::pair<int, int>>{}));
    EXPECT_EQ(SysDat.phase, 5);
    EXPECT_EQ(Gun[64].targetCastle, 0);
}

// The independents fight first in their order, then each house in the turn order; a house's
// castles are fought in castle order whatever the order of its corps list.
TEST_F(CampaignTest, BattlesFollowTheIndependentsThenTheTurnOrder) {
    SysDat.houseOrder[0] = 3;
    SysDat.houseOrder[2] = 1;
    Gun[64].members[1] = kNoGeneral;  // ten men each, so that every battle is refused
    Busyo[11].corps = kNoCorps;
    Order(322, 0);
    Order(66, 0);
    Order(64, 2);
    Order(67, 0);
    const auto battles = Resolve();
    const std::vector<std::pair<int, int>> expected = {{0, kNoHouse}, {0, 3}, {0, 1}, {2, 1}};
    EXPECT_EQ(battles, expected);
    // Every attacker came home, its order consumed by the battle.
    for (uint16_t c : {64, 66, 67, 322}) EXPECT_EQ(Gun[c].targetCastle, kNoCastle) << c;
    EXPECT_EQ(Siro[1].garrison[0], 64);
    EXPECT_EQ(Siro[5].garrison[0], 322);
    ExpectRecordsConsistent();
}

struct HouseCase {
    const char* name;
    void (*setUp)();
    std::vector<std::pair<int, int>> battles;
    int units;          // attacker units in the last battle
    uint16_t target64;  // corps 64's order afterwards
    int fatigue64;
};

// Corps 64 marches from castle 1 (distance 2, no mobilisation: cost 8).
const HouseCase kHouseCases[] = {
    {.name = "OneCorps",
     .setUp = [] { Gun[64].targetCastle = 0; },
     .battles = {{0, 1}},
     .units = 2,
     .target64 = kNoCastle,
     .fatigue64 = 8},
    {.name = "TwoCorpsOnOneCastleFightTogether",
     .setUp = [] { Gun[64].targetCastle = Gun[67].targetCastle = 0; },
     .battles = {{0, 1}},
     .units = 3,
     .target64 = kNoCastle,
     .fatigue64 = 8},
    {.name = "FatigueStopsAtOneHundred",
     .setUp =
         [] {
             Gun[64].targetCastle = 0;
             Gun[64].fatigue = 98;
         },
     .battles = {{0, 1}},
     .units = 2,
     .target64 = kNoCastle,
     .fatigue64 = 100},
    {.name = "OwnCastleDropsTheOrder",
     .setUp =
         [] {
             Gun[64].targetCastle = 0;
             Siro[0].owner = 1;  // taken with its corps
             Daim[2].corpsList[FindDaimyoCorpsSlot(2, 65)] = kNoCorps;
             Daim[1].corpsList[FindDaimyoCorpsSlot(1, kNoCorps)] = 65;
         },
     .battles = {},
     .units = 0,
     .target64 = kNoCastle,
     .fatigue64 = 0},
    {.name = "AlliedCastleDropsTheOrder",
     .setUp =
         [] {
             Gun[64].targetCastle = 0;
             Daim[1].treatyHouses[0] = 2;
             Daim[1].treatyKinds[0] = 0;
         },
     .battles = {},
     .units = 0,
     .target64 = kNoCastle,
     .fatigue64 = 0},
    {.name = "VassalsCastleDropsTheOrder",
     .setUp =
         [] {
             Gun[64].targetCastle = 0;
             Daim[1].treatyHouses[0] = 2;
             Daim[1].treatyKinds[0] = 1;
         },
     .battles = {},
     .units = 0,
     .target64 = kNoCastle,
     .fatigue64 = 0},
    {.name = "CorpsWithoutCommanderStays",
     .setUp =
         [] {
             Gun[64].targetCastle = 0;
             for (uint16_t g : {10, 11}) Busyo[g].corps = kNoCorps;
             Gun[64].members[0] = Gun[64].members[1] = kNoGeneral;
             Siro[1].garrison[0] = kNoCorps;
             Daim[1].head = 12;
         },
     .battles = {},
     .units = 0,
     .target64 = 0,
     .fatigue64 = 0},
    {.name = "DestroyedHouseDoesNotMarch",
     .setUp =
         [] {
             Gun[64].targetCastle = 0;
             Daim[1].head = kNoGeneral;
         },
     .battles = {},
     .units = 0,
     .target64 = 0,
     .fatigue64 = 0},
};

TEST_F(CampaignTest, HouseOrders) {
    for (const HouseCase& c : kHouseCases) {
        SCOPED_TRACE(c.name);
        BuildRecords();
        c.setUp();
        EXPECT_EQ(Resolve(), c.battles);
        if (!c.battles.empty()) {
            EXPECT_EQ(Battle.sides[Battle.attackerSide].unitCount, c.units);
        }
        EXPECT_EQ(Gun[64].targetCastle, c.target64);
        EXPECT_EQ(Gun[64].fatigue, c.fatigue64);
        if (Gun[64].members[0] != kNoGeneral) {
            EXPECT_EQ(Siro[1].garrison[0], 64);
        }
        ExpectRecordsConsistent();
    }
}

// The fourth corps against one castle would be written over the third: it stays at home.
TEST_F(CampaignTest, AFourthCorpsOnOneCastleStaysAtHome) {
    Records::Corps(68, 1, 1, {13});
    Records::Corps(69, 1, 3, {14});
    for (int g : {13, 14}) General(g, 1);
    for (uint16_t c : {64, 67, 68, 69}) Gun[c].targetCastle = 0;
    MarkCastleRelations(1);
    std::vector<uint16_t> attackers;
    DuringModal(
        [&](int) {
            if (WindowSlots[SlotBattle] && attackers.empty())
                for (uint16_t c : Siro[0].attackers) attackers.push_back(c);
        },
        [&] { AdvanceHouseAttacks(client, 1); }, 100000);
    EXPECT_EQ(attackers, (std::vector<uint16_t>{64, 67, 68}));
    EXPECT_EQ(Gun[69].targetCastle, kNoCastle);
    EXPECT_EQ(Gun[69].fatigue, 0);
    ExpectRecordsConsistent();
}

// The player's castle is fought with the marks seen from the player's side; the attacking
// house's own marks are back for its next battle.
TEST_F(CampaignTest, ThePlayersCastleIsFoughtWithThePlayersMarks) {
    SysDat.playerHouse = 2;
    Gun[64].targetCastle = 0;
    MarkCastleRelations(1);
    std::vector<int> marks;  // castle 1's mark during the battle
    DuringModal(
        [&](int) {
            if (!WindowSlots[SlotBattle]) return;
            if (marks.empty() || marks.back() != Siro[1].allegiance)
                marks.push_back(Siro[1].allegiance);
            // Popups close by themselves; the garrison stays in the castle and holds.
            TWindow* target = Platform::Get().Windows().InputTarget();
            if (auto* q = dynamic_cast<Phase840Win*>(target))
                q->PostMessage(
                    WM_COMMAND,
                    uint64_t((q->confirmButton->IsWindowVisible() ? q->confirmButton : q->noButton)
                                 ->GetId()));
            else if (auto* r = dynamic_cast<Retreat*>(target))
                r->PostMessage(WM_COMMAND, uint64_t(r->decideButton->GetId()));
            else if (!dynamic_cast<BattlePalette*>(target) &&
                     !dynamic_cast<BattleClient*>(target) && !dynamic_cast<Inform*>(target))
                Key(VK_RETURN);
        },
        [&] { AdvanceHouseAttacks(client, 1); }, 200000);
    EXPECT_EQ(marks, std::vector<int>{kAllegianceOther});
    EXPECT_EQ(Siro[1].allegiance, kAllegianceOwn);
    ExpectRecordsConsistent();
}

// However a battle ends, its attackers leave the castle's attacking list: home, or into the
// castle they took. Here the defenders stay in the castle against a strong attacker.
TEST_F(CampaignTest, EveryBattleLeavesTheCorpsInGarrisons) {
    Busyo[20].soldiers = 1;
    Busyo[10].soldiers = Busyo[11].soldiers = 300;
    Gun[64].targetCastle = 0;
    EXPECT_EQ(Resolve(), (std::vector<std::pair<int, int>>{{0, 1}}));
    ASSERT_LT(Gun[64].castle, kSiroCount);
    EXPECT_EQ(FindCorpsGarrisonSlot(64), 0);
    EXPECT_EQ(SysDat.phase, 6);
    ExpectRecordsConsistent();
}

struct IndependentCase {
    const char* name;
    bool joint;
    int fatigue320, fatigue321;
    bool order321;
    std::vector<std::pair<int, int>> battles;
    int units;
    int fatigueAfter320, fatigueAfter321;
};

// Corps 320 and 321 of castle 4 march to castle 0 at a cost of 8; the order is gone afterwards
// whether they moved or not.
// clang-format off
const IndependentCase kIndependentCases[] = {
    {.name = "SingleMoves", .joint = false, .fatigue320 = 92, .fatigue321 = 0, .order321 = false,
     .battles = {{0, kNoHouse}}, .units = 1, .fatigueAfter320 = 100, .fatigueAfter321 = 0},
    {.name = "SingleTooTired", .joint = false, .fatigue320 = 93, .fatigue321 = 0, .order321 = false,
     .battles = {}, .units = 0, .fatigueAfter320 = 93, .fatigueAfter321 = 0},
    {.name = "JointMarchesTogether", .joint = true, .fatigue320 = 0, .fatigue321 = 0,
     .order321 = true, .battles = {{0, kNoHouse}}, .units = 2, .fatigueAfter320 = 8,
     .fatigueAfter321 = 8},
    {.name = "JointLeavesTheTiredBehind", .joint = true, .fatigue320 = 0, .fatigue321 = 93,
     .order321 = true, .battles = {{0, kNoHouse}}, .units = 1, .fatigueAfter320 = 8,
     .fatigueAfter321 = 93},
    {.name = "JointAllTired", .joint = true, .fatigue320 = 93, .fatigue321 = 93, .order321 = true,
     .battles = {}, .units = 0, .fatigueAfter320 = 93, .fatigueAfter321 = 93},
    {.name = "JointTakesOnlyTheSameOrder", .joint = true, .fatigue320 = 0, .fatigue321 = 0,
     .order321 = false, .battles = {{0, kNoHouse}}, .units = 1, .fatigueAfter320 = 8,
     .fatigueAfter321 = 0},
};
// clang-format on

TEST_F(CampaignTest, IndependentOrders) {
    for (const IndependentCase& c : kIndependentCases) {
        SCOPED_TRACE(c.name);
        BuildRecords();
        Kuni[4].independentFlag = c.joint;
        Gun[320].fatigue = uint8_t(c.fatigue320);
        Gun[321].fatigue = uint8_t(c.fatigue321);
        Order(320, 0);
        if (c.order321) Order(321, 0);
        EXPECT_EQ(Resolve(), c.battles);
        if (!c.battles.empty()) {
            EXPECT_EQ(Battle.sides[Battle.attackerSide].unitCount, c.units);
        }
        EXPECT_EQ(Gun[320].fatigue, c.fatigueAfter320);
        EXPECT_EQ(Gun[321].fatigue, c.fatigueAfter321);
        for (uint16_t corps : {320, 321}) {
            EXPECT_EQ(Gun[corps].targetCastle, kNoCastle) << corps;
            EXPECT_EQ(Gun[corps].flags & kOrdered, 0) << corps;
            EXPECT_EQ(Gun[corps].castle, 4) << corps;
        }
        ExpectRecordsConsistent();
    }
}

// The corps leaves the records: castle, house list and generals.
void Vacate(uint16_t corps) {
    const uint16_t castle = Gun[corps].castle;
    const uint8_t owner = Siro[castle].owner;
    const uint16_t entry = FindDaimyoCorpsSlot(owner, corps);
    if (owner != kNoHouse && entry != kNotFound) Daim[owner].corpsList[entry] = kNoCorps;
    Siro[castle].garrison[FindCorpsGarrisonSlot(corps)] = kNoCorps;
    CompactCastleCorpsLists(castle);
    for (uint16_t& g : Gun[corps].members) {
        if (g != kNoGeneral) Busyo[g].corps = kNoCorps;
        g = kNoGeneral;
    }
    Gun[corps].castle = kNoCastle;
}
// House 2 takes the castle over, empty.
void GiveToLender(uint16_t castle) {
    while (Siro[castle].garrison[0] != kNoCorps) Vacate(Siro[castle].garrison[0]);
    Siro[castle].owner = 2;
}
// Castle 0 (next to both of the borrower's castles) has no room left.
void FillCastle0() {
    Records::Corps(68, 2, 0, {21});
    Records::Corps(69, 2, 0, {22});
}
// Corps 64 of house 1 was lent by house 2.
class ReinforcementTest : public CampaignTest {
  protected:
    void SetUp() override {
        CampaignTest::SetUp();
        Build();
    }
    static void Build() {
        BuildRecords();
        Gun[64].lentBy = 2;
    }
    // The record the corps now lives under, checked through and through.
    static uint16_t ExpectReturnedTo(uint16_t castle) {
        const uint16_t n = Busyo[10].corps;
        EXPECT_LT(n, kGunCount);
        if (n >= kGunCount) return n;
        EXPECT_NE(FindGarrisonSlot(castle, n), kNotFound);
        EXPECT_NE(n, 64);
        EXPECT_EQ(Gun[n].members[0], 10);
        EXPECT_EQ(Gun[n].members[1], 11);
        EXPECT_EQ(Busyo[10].corps, n);
        EXPECT_EQ(Busyo[11].corps, n);
        EXPECT_EQ(Gun[n].castle, castle);
        EXPECT_EQ(Gun[n].lentBy, kNoHouse);
        EXPECT_EQ(Gun[64].members[0], kNoGeneral);
        EXPECT_EQ(FindDaimyoCorpsSlot(1, 64), kNotFound);
        EXPECT_NE(FindDaimyoCorpsSlot(2, n), kNotFound);
        EXPECT_EQ(Siro[1].garrison[0], kNoCorps);
        ExpectRecordsConsistent();
        return n;
    }
};

struct ReturnCase {
    const char* name;
    void (*setUp)();
    uint16_t castle;
};

// Castle 1 of the borrower links to castles 0 and 2, castle 3 to castle 0 (and to 4 where
// asked); castles 4 and 5 are not next to the borrower's land.
const ReturnCase kReturnCases[] = {
    {.name = "NextToTheBorrower", .setUp = [] {}, .castle = 0},
    {.name = "TheBorrowersLastCastleDecides",
     .setUp =
         [] {
             FillCastle0();
             GiveToLender(2);
             GiveToLender(4);
             Records::LinkBoth(3, 4, 2);
             Siro[2].level = 9;  // strength does not matter next to the borrower
         },
     .castle = 4},
    {.name = "ACastleWithoutSuchANeighbourDoesNotReset",
     .setUp =
         [] {
             FillCastle0();
             GiveToLender(2);
             GiveToLender(4);
             Siro[4].level = 9;
         },
     .castle = 2},
    {.name = "ElseTheLendersStrongestCastle",
     .setUp =
         [] {
             FillCastle0();
             GiveToLender(4);
             GiveToLender(5);
             Siro[4].level = 1;
             Siro[4].terrain = 1;
             Siro[5].terrain = 1;
         },
     .castle = 5},
    {.name = "TheFirstOfTheStrongest",
     .setUp =
         [] {
             FillCastle0();
             GiveToLender(4);
             GiveToLender(5);
             Siro[4].level = 2;
             Siro[4].terrain = 2;
             Siro[5].terrain = 1;
         },
     .castle = 4},
};

TEST_F(ReinforcementTest, LentCorpsGoesBack) {
    for (const ReturnCase& c : kReturnCases) {
        SCOPED_TRACE(c.name);
        Build();
        c.setUp();
        ReturnReinforcements(1);
        ExpectReturnedTo(c.castle);
    }
}

struct StayCase {
    const char* name;
    uint8_t lender;
    bool lenderListFull;  // else no castle with room
    uint8_t player;
    const char* told;  // the end of the announcement, "" none
};

// clang-format off
const StayCase kStayCases[] = {
    {.name = "LenderWithoutRoom", .lender = 2, .lenderListFull = false, .player = 5, .told = ""},
    {.name = "LenderWithSixtyFourCorps", .lender = 2, .lenderListFull = true, .player = 5,
     .told = ""},
    {.name = "PlayerBorrowerIsTold", .lender = 2, .lenderListFull = false, .player = 1,
     .told = "軍団は、当家の軍団になりました"},
    {.name = "PlayerLenderIsNotTold", .lender = 2, .lenderListFull = false, .player = 2,
     .told = ""},
};
// clang-format on

TEST_F(ReinforcementTest, CorpsThatCannotGoBackStays) {
    for (const StayCase& c : kStayCases) {
        SCOPED_TRACE(c.name);
        Build();
        Gun[64].lentBy = c.lender;
        if (c.lenderListFull) {
            for (uint16_t& e : Daim[2].corpsList)
                if (e == kNoCorps) e = 65;
        } else {
            FillCastle0();
        }
        SysDat.playerHouse = c.player;
        Game.messageText[0] = 0;
        ReturnReinforcements(1);
        EXPECT_EQ(Gun[64].lentBy, kNoHouse);
        EXPECT_EQ(Siro[1].garrison[0], 64);
        EXPECT_NE(FindDaimyoCorpsSlot(1, 64), kNotFound);
        const std::string told = Game.messageText;
        EXPECT_TRUE(told.ends_with(c.told)) << told;
        EXPECT_EQ(told.empty(), *c.told == 0) << told;
    }
}

TEST_F(ReinforcementTest, PlayersAreToldOfReturns) {
    SysDat.playerHouse = 1;
    ReturnReinforcements(1);
    std::string told = Game.messageText;
    EXPECT_TRUE(told.find("Name10") != std::string::npos) << told;
    EXPECT_TRUE(told.find("Name20") != std::string::npos) << told;
    EXPECT_TRUE(told.ends_with("家に戻りました")) << told;
    ExpectReturnedTo(0);

    Build();
    SysDat.playerHouse = 2;
    ReturnReinforcements(1);
    told = Game.messageText;
    EXPECT_TRUE(told.ends_with("軍団は、当家に戻りました")) << told;
    // The player's corps record comes from the player's range.
    const uint16_t n = Siro[0].garrison[0] == 65 ? Siro[0].garrison[1] : Siro[0].garrison[0];
    EXPECT_LT(n, kHouseCorpsFirst);
}

// After the phase no free record keeps a lender mark; the lent corps went home after the
// battles.
TEST_F(ReinforcementTest, ThePhaseReturnsTheLentAfterAllBattles) {
    Gun[100].lentBy = 3;
    Gun[64].targetCastle = 2;
    Gun[64].members[1] = kNoGeneral;
    Busyo[11].corps = kNoCorps;
    EXPECT_EQ(Resolve(), (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(Gun[100].lentBy, kNoHouse);
    EXPECT_EQ(Gun[64].members[0], kNoGeneral);
    EXPECT_EQ(Gun[64].lentBy, kNoHouse);
    EXPECT_EQ(Busyo[10].corps < kGunCount ? Gun[Busyo[10].corps].castle : kNoCastle, 0);
    ExpectRecordsConsistent();
}

}  // namespace
