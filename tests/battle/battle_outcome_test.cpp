#include "battle/battle_outcome.h"

#include "app/widgets/inform.h"
#include "battle/battle_muster.h"
#include "battle/battle_sides.h"
#include "battle/battle_survivors.h"
#include "battle_fixture.h"
#include "battle_records.h"
#include "data/province_rules.h"

namespace {

// Each castle keeps its own links, so both directions are cleared. Links are compared through
// GetLinkedCastle, not directly, and the reference in the loop is what makes the change reach the
// record.
void Unlink(uint16_t a, uint16_t b) {
    for (uint16_t& link : Siro[a].links)
        if (GetLinkedCastle(link) == b) link = kNoLink;
    for (uint16_t& link : Siro[b].links)
        if (GetLinkedCastle(link) == a) link = kNoLink;
}

// Looks at every slot and does not stop at an empty one, so an entry behind a gap is still found.
bool InCorpsList(uint8_t house, uint16_t corps) {
    for (uint16_t c : Daim[house].corpsList)
        if (c == corps) return true;
    return false;
}

}  // namespace

// A computer battle fought to the survivors' return, then resolved with the given outcome: in
// a battle window (BattleOutcomeTest) or a recording one without the platform
// (BattleOutcomeRulesTest).
template <class Base>
class OutcomeFixture : public Base {
  protected:
    void Fight(int16_t outcome) {
        auto* w = this->OpenWindow();
        SetUpBattleSides(w);
        MusterBattleArmies(w);
        Battle.outcome = outcome;
        ReturnBattleSurvivors(w);
        ResolveBattleOutcome(w);
    }
};
using BattleOutcomeTest = OutcomeFixture<BattleTest>;
using BattleOutcomeRulesTest = OutcomeFixture<RecordedBattleTest>;

TEST_F(BattleOutcomeRulesTest, DisloyalRetainerSurrendersAndJoinsTheNewGarrison) {
    Unlink(0, 2);           // nowhere to withdraw to
    Busyo[20].loyalty = 0;  // surrenders for sure
    Fight(OutcomeCastleFell);
    EXPECT_EQ(Siro[0].owner, 1);
    EXPECT_EQ(Siro[0].independentId, 0xFF);
    const uint16_t taken = Siro[0].garrison[1];
    EXPECT_EQ(Siro[0].garrison[0], 64);
    ASSERT_LT(taken, kGunCount);
    EXPECT_NE(taken, 65);
    EXPECT_EQ(Gun[taken].members[0], 20);
    EXPECT_EQ(Gun[taken].castle, 0);
    EXPECT_EQ(Gun[taken].flags, 0x02);
    EXPECT_EQ(Gun[65].members[0], kNoGeneral);  // the old record is free
    EXPECT_TRUE(InCorpsList(1, taken));
    EXPECT_FALSE(InCorpsList(2, 65));
    for (int g : {20, 21}) {
        EXPECT_EQ(Busyo[g].corps, taken);
        EXPECT_EQ(Busyo[g].soldiers, 25);  // halved
        EXPECT_EQ(Busyo[g].guns, 5);
        EXPECT_EQ(Busyo[g].stipend, (60 * 3 + 50 + 10) * 1 / 40);
        EXPECT_GE(Busyo[g].loyalty, 50);
        EXPECT_LE(Busyo[g].loyalty, 100);
    }
    EXPECT_EQ(Daim[1].relations[2], 40);
    EXPECT_EQ(Daim[2].relations[1], 40);
    // The window gets out of the way so the maps show while they are refreshed.
    EXPECT_EQ(view.log, std::vector<std::string>{"collapse window"});
    ExpectRecordsConsistent();
}

TEST_F(BattleOutcomeRulesTest, SurrenderedHeadBecomesAVassalRetainer) {
    Unlink(0, 2);
    // The head of house 2 holds only this castle: his family corps may surrender.
    Gun[66].members[0] = kNoGeneral;
    Busyo[30].corps = kNoCorps;
    Daim[2].corpsList[1] = kNoCorps;
    Siro[2].garrison[0] = kNoCorps;
    Daim[2].head = 20;
    Busyo[20].status = 1;
    Daim[1].level = 5;
    Daim[1].prestige = 100;  // far above the defender: chance 2 x (140 - 0)
    Fight(OutcomeCastleFell);
    const uint16_t taken = Siro[0].garrison[1];
    ASSERT_LT(taken, kGunCount);
    EXPECT_EQ(Gun[taken].members[0], 20);
    EXPECT_EQ(Gun[taken].flags, 0x82);
    EXPECT_EQ(Busyo[20].status, 0);
}

TEST_F(BattleOutcomeRulesTest, FamilyCommanderWithdrawsToTheNextCastle) {
    Busyo[20].status = 1;
    Fight(OutcomeCastleFell);
    EXPECT_EQ(Siro[2].garrison[1], 65);
    EXPECT_EQ(Gun[65].castle, 2);
    EXPECT_EQ(Siro[0].owner, 1);
    EXPECT_EQ(Siro[0].garrison[0], 64);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps);
    EXPECT_EQ(Busyo[20].soldiers, 50);
    ExpectRecordsConsistent();
}

TEST_F(BattleOutcomeRulesTest, GarrisonLeftInAFallenCastleFleesOrDies) {
    Unlink(0, 2);
    Busyo[20].status = 9;   // a dormant monto neither withdraws nor surrenders
    Busyo[21].loyalty = 0;  // flees for sure
    Fight(OutcomeCastleFell);
    EXPECT_EQ(Busyo[20].corps, kNoCorps);
    EXPECT_EQ(Busyo[20].debutYear, 0xFF);  // gone for good
    EXPECT_EQ(Busyo[20].soldiers, 0);
    EXPECT_EQ(Busyo[21].corps, kNoCorps);
    EXPECT_EQ(Busyo[21].debutYear, 30);
    EXPECT_EQ(Busyo[21].soldiers, 1);
    EXPECT_EQ(Busyo[21].guns, 0);
    EXPECT_EQ(Busyo[21].stipend, (60 * 3 + 50 + 10) / 20);
    EXPECT_EQ(Gun[65].castle, kNoCastle);
    EXPECT_EQ(Gun[65].flags, 0);
    EXPECT_FALSE(InCorpsList(2, 65));
    EXPECT_EQ(Siro[0].owner, 1);
    ExpectRecordsConsistent();
}

TEST_F(BattleOutcomeRulesTest, GivenUpCastleIsTakenOverAndMended) {
    Siro[0].provisions = 0;
    Siro[0].level = 0;
    Daim[1].relations[2] = 5;
    Fight(OutcomeDefenderWithdrew);
    EXPECT_EQ(Siro[2].garrison[1], 65);
    EXPECT_EQ(Siro[0].owner, 1);
    EXPECT_EQ(Siro[0].garrison[0], 64);
    EXPECT_EQ(Gun[64].castle, 0);
    EXPECT_EQ(Siro[0].provisions, 10);
    EXPECT_EQ(Siro[0].level, 1);
    EXPECT_EQ(Daim[1].relations[2], 1);
    EXPECT_EQ(Daim[2].relations[1], 1);
    EXPECT_EQ(view.messages, std::vector<std::string>{});
    ExpectRecordsConsistent();
}

TEST_F(BattleOutcomeRulesTest, CorpsWithNoWayOutOfAGivenUpCastleBreaksUp) {
    Unlink(0, 2);
    Busyo[20].loyalty = Busyo[21].loyalty = 0;
    Fight(OutcomeDefenderWithdrew);
    EXPECT_EQ(view.messages, std::vector<std::string>{"退路がありません"});
    EXPECT_EQ(Siro[0].garrison[0], 64);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps);
    EXPECT_EQ(Busyo[20].corps, kNoCorps);
    ExpectRecordsConsistent();
}

TEST_F(BattleOutcomeRulesTest, AttackerFindingItsHomeFullGoesNextDoor) {
    // Castle 1 filled up while corps 64 was away; castle 3 of house 1 lies next to it.
    Records::Province(3, 3, 3);
    Records::Castle(3, 1, 3);
    Records::LinkBoth(1, 3, 2);
    for (uint16_t c : {67, 68, 69}) {
        General(c + 100, 10);
        Records::Corps(c, 1, 1, {uint16_t(c + 100)});
    }
    Fight(OutcomeAttackerWithdrew);
    EXPECT_EQ(Siro[0].attackers[0], kNoCorps);
    EXPECT_EQ(Siro[1].garrison[0], 67);
    EXPECT_EQ(Siro[1].garrison[2], 69);
    EXPECT_EQ(Siro[3].garrison[0], 64);
    EXPECT_EQ(Gun[64].castle, 3);
    EXPECT_EQ(Siro[0].owner, 2);
    ExpectRecordsConsistent();
}

TEST_F(BattleOutcomeRulesTest, FallenGeneralsAreGoneAndACorpsWithoutCommanderIsDissolved) {
    BattleView* w = OpenWindow();
    SetUpBattleSides(w);
    MusterBattleArmies(w);
    BattleUnit* attackers = Battle.units[Battle.attackerSide];
    BattleUnit* defenders = Battle.units[Battle.defenderSide];
    attackers[0].fate = attackers[1].fate = 2;  // corps 64 loses both generals
    defenders[0].fate = 2;                      // corps 65 its commander
    defenders[1].fate = 1;
    defenders[1].soldiers = 7;
    Battle.outcome = OutcomeAttackerWithdrew;
    ReturnBattleSurvivors(w);
    ResolveBattleOutcome(w);
    for (int g : {10, 11, 20}) {
        EXPECT_EQ(Busyo[g].corps, kNoCorps) << g;
        EXPECT_EQ(Busyo[g].debutYear, 0xFF) << g;
    }
    EXPECT_EQ(Gun[64].castle, kNoCastle);
    EXPECT_FALSE(InCorpsList(1, 64));
    EXPECT_EQ(Siro[0].attackers[0], kNoCorps);
    EXPECT_EQ(Siro[1].garrison[0], kNoCorps);
    EXPECT_EQ(Gun[65].members[0], 21);  // the wounded member now commands
    EXPECT_EQ(Busyo[21].soldiers, 7);
    EXPECT_EQ(Busyo[21].guns, 7);  // capped at his soldiers
    EXPECT_GE(Busyo[21].lifespan, 65);
    EXPECT_LE(Busyo[21].lifespan, 69);
    ExpectRecordsConsistent();
}

// The outcome's popups in a battle the player watches: the side that leaves, or each corps that
// withdraws from the fallen castle, on navy for the player's side and maroon for the other.
TEST_F(BattleOutcomeTest, WatchedOutcomesTellWhoLeaves) {
    std::memcpy(Busyo[10].name, "岩根  邦通  ", 12);  // the attacker's head
    std::memcpy(Busyo[30].name, "津島田邦治  ", 12);  // the defender's head
    std::memcpy(Busyo[20].name, "津島田秀介  ", 12);  // commands the garrison
    const TColor navy(0, 0, 128), maroon(128, 0, 0);
    struct Popup {
        std::string text;
        TColor back;
        bool operator==(const Popup&) const = default;
    };
    const struct {
        int16_t outcome;
        std::vector<Popup> popups;
    } cases[] = {
        {.outcome = OutcomeAttackerWithdrew, .popups = {{"岩根  軍は退却しました", navy}}},
        {.outcome = OutcomeDefenderWithdrew, .popups = {{"津島田軍は退却しました", maroon}}},
        {.outcome = OutcomeCastleFell, .popups = {{"津島田秀介  軍団は退却しました", maroon}}},
    };
    const auto busyo = std::to_array(Busyo);
    const auto gun = std::to_array(Gun);
    const auto siro = std::to_array(Siro);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        std::copy(busyo.begin(), busyo.end(), Busyo);
        std::copy(gun.begin(), gun.end(), Gun);
        std::copy(siro.begin(), siro.end(), Siro);
        SysDat.playerHouse = 1;
        Busyo[20].status = 1;  // a family commander withdraws from a fallen castle
        std::vector<Popup> popups;
        const Inform* last = nullptr;
        DuringModal(
            [&](int) {
                auto* popup = dynamic_cast<Inform*>(Wm().InputTarget());
                if (!popup || popup == last || dynamic_cast<WaitWindow*>(popup)) return;
                last = popup;
                popups.push_back({popup->Client()->GetCaption(), popup->Client()->backColour});
            },
            [&] { Fight(c.outcome); }, 20000);
        ASSERT_EQ(Battle.watchMode, WatchAttacking);
        EXPECT_EQ(popups, c.popups);
    }
}
