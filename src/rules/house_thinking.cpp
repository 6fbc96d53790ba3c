#include "rules/house_thinking.h"

#include "data/game_records.h"
#include "data/house_rules.h"
#include "rules/military_planner.h"

void ThinkMilitary(uint8_t house) {
    const uint16_t head = Daim[house].head;
    if (head == kNoGeneral || Busyo[head].corps == kNoCorps) return;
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

// The other phases' decisions are not taken yet: those turns pass unused.
void ThinkPolitics(uint8_t) {}
void ThinkOperations(uint8_t) {}
