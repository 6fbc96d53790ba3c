/*
 * Runs a computer house through three fixed sequences of steps that share the house's record and
 * its pools of CP and gold. ThinkMilitary has the means split into pools, ThinkPolitics returns
 * several of them to the stock as it goes along, and ThinkOperations mobilizes, then chooses
 * attacks and plots. A house without a head, or whose head serves in no corps, takes no steps.
 */
#include "rules/house_thinking.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "rules/computer_operations.h"
#include "rules/computer_political_steps.h"
#include "rules/hostile_castle_marks.h"
#include "rules/military_planner.h"
#include "rules/political_plan.h"
#include "rules/season_economy.h"

void ThinkMilitary(uint8_t house) {
    const uint16_t head = Daim[house].head;
    if (head == kNoGeneral || Busyo[head].corps == kNoCorps) return;
    // The steps called without an argument are not told the house, so it is recorded before they
    // run.
    Game.currentHouse = house;
    UpdateDaimyoKokudaka(house);
    ResetMilitaryScratchAI();
    RollHostilityThresholdAI();
    ChooseMilitaryStanceAI();
    ReserveMobilizationCpAI();
    ReserveDiplomacyBudgetAI();
    AssessNeighborHousesAI();
    MarkHostileCastles();
    ReserveCorpsMoveBudgetAI();
    RecruitSoldiersAI();
    ReserveCampaignFundsAI();
    BuyProvinceGunsAI();
    BuyMoreProvinceGunsAI();
    SplitCpIntoPoolsAI();
    BuyGunsAI();
    ReorganizeCorpsAI();
    DevelopCastlesAI();
    RaiseMobilizationAI();
    RaiseStipendsAI();
    RetireGeneralsAI();
    ClearCorpsActedFlags();
    DaimData& d = Daim[house];
    d.cp = uint8_t(d.cp + d.aiCpPools[kCpMilitary]);
    d.aiCpPools[kCpMilitary] = 0;
}

namespace {

// Moves a pool back into the stock and empties it, so a second call adds nothing. CP stops at 255
// because it is stored in a uint8_t: 240 + 30 gives 255, not 14. A negative goldPool means there
// is no gold to return.
void ReturnPool(DaimData& d, int cpPool, int goldPool) {
    d.cp = uint8_t(std::min(255, d.cp + d.aiCpPools[cpPool]));
    d.aiCpPools[cpPool] = 0;
    if (goldPool < 0) return;
    d.gold = std::min(kGoldMax, d.gold + d.aiGoldPools[goldPool]);
    d.aiGoldPools[goldPool] = 0;
}

}  // namespace

void ThinkPolitics(uint8_t house) {
    if (house >= kDaimCount) return;
    DaimData& d = Daim[house];
    if (d.head == kNoGeneral || Busyo[d.head].corps == kNoCorps) return;
    Game.currentHouse = house;
    UpdateDaimyoKokudaka(house);
    MarkHostileCastlesByRelation(house);
    ResetCorpsFlagsAI();
    ChooseStrategicTargets();
    DemandReinforcementsAI();
    MarkCorpsToKeepAI();
    // Returned after the corps to keep are marked and before the corps moves, which then find this
    // CP and gold in the stock.
    ReturnPool(d, kCpMoves, kGoldMoves);
    MoveCorpsToGunProvinceAI();
    MoveCorpsTowardTargetsAI();
    ReturnPool(d, kCpDiplomacy, kGoldDiplomacy);
    SendEnvoysAI();
    MoveCorpsByStrengthAI();
    MoveCorpsByProvinceValueAI();
    MoveCorpsTowardMainTargetAI();
    FloodControlAI();
    FreeMarketAI();
    PoachGeneralsAI();
    AgitateNeighborsAI();
    OfferAlliancesAI();
    DemandSubordinationAI();
    AbsorbVassalsAI();
    BreakAlliancesAI();
    ClearCorpsActedFlags();
    ReturnPool(d, kCpPolitical, -1);
}

void ThinkOperations(uint8_t house) {
    if (house >= kDaimCount) return;
    DaimData& d = Daim[house];
    if (d.head == kNoGeneral || Busyo[d.head].corps == kNoCorps) return;
    UpdateDaimyoKokudaka(house);
    MarkHostileCastlesByRelation(house);
    MobilizeAllAI(house);
    d.gold = std::min(kGoldMax, d.gold + d.aiGoldPools[kGoldCampaign]);
    ChooseAttackTargetsAI(house);
    PlotAgainstCastlesAI(house);
    // Only bit 0 is cleared, so a vassal corps keeps its mark 0x80.
    for (uint16_t corps : d.corpsList)
        if (corps < kGunCount) Gun[corps].flags &= uint8_t(~1u);
}
