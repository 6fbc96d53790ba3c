/*
 * Clears the marks that block repeated actions when one of the player's turns begins, and moves
 * the game stage forward. The three resets differ in what they clear, yet each frees the player's
 * corps and marks the castle relations last.
 */
#include "rules/player_turn_resets.h"

#include <algorithm>
#include <cstdint>

#include "data/castle_relations.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/gun_supply_table.h"
#include "rules/recruit_losses.h"

namespace {

constexpr int kGoalShareKept = 20;
constexpr uint16_t kStage1Kokudaka = 1000;
constexpr uint16_t kStage2Kokudaka = 4999;

void ClearPlayerCorpsActed() {
    // Clears bit 0 alone, leaving the other corps flags as they are.
    for (uint16_t corps : Daim[SysDat.playerHouse].corpsList)
        if (corps != kNoCorps) Gun[corps].flags &= uint8_t(~1u);
}

}  // namespace

void ResetPlayerMilitaryTurn() {
    const uint8_t player = SysDat.playerHouse;
    for (int p = 0; p < kKuniCount; ++p) {
        KuniData& kuni = Kuni[p];
        kuni.recruitedFlag = 0;
        kuni.recruitPool = DrawRecruitPool(kuni, GetProvinceShare(uint8_t(p), player));
        kuni.gunsBoughtFlag = 0;
        kuni.gunStock = int16_t(GunSupplyTable[kuni.gunLevel].guns);
    }
    for (SiroData& siro : Siro)
        if (siro.owner == player) siro.actionCount = siro.actionFlag = 0;
    Daim[player].reformDone = 0;
    ClearPlayerCorpsActed();
    MarkCastleRelations(player);
}

void ResetPlayerPoliticalTurn() {
    const uint8_t player = SysDat.playerHouse;
    for (KuniData& kuni : Kuni) kuni.floodWorkDone = kuni.mineWorkDone = 0;
    for (SiroData& siro : Siro) siro.actionCount = 0;
    for (DaimData& daim : Daim) daim.diplomacyDone = 0;
    UpdateDaimyoKokudaka(player);
    ClearPlayerCorpsActed();
    MarkCastleRelations(player);
}

void ResetPlayerOperationsTurn() {
    // Clearing actionFlag on every castle, enemy ones included, lets PlotCastleRefusal accept them
    // as plot targets again.
    for (SiroData& siro : Siro) siro.actionCount = siro.actionFlag = 0;
    Daim[SysDat.playerHouse].fullMobilised = 0;
    ClearPlayerCorpsActed();
    MarkCastleRelations(SysDat.playerHouse);
}

void UpdateGameStage() {
    uint16_t largest = 0;
    for (int h = 0; h < kDaimCount; ++h)
        if (Daim[h].head != kNoGeneral)
            largest = std::max(largest, UpdateDaimyoKokudaka(uint8_t(h)));
    const uint8_t before = SysDat.gameStage;
    if (SysDat.gameStage == 0 && largest >= kStage1Kokudaka) SysDat.gameStage = 1;
    // Tested after the first rise, so one call can go from stage 0 to 2: a largest kokudaka of
    // 5000 passes both tests.
    if (SysDat.gameStage == 1 && largest > kStage2Kokudaka) SysDat.gameStage = 2;
    // Goals are dropped only in the call that leaves stage 0. A province held at a share of 20 is
    // given up, one at 21 is kept.
    if (before != 0 || SysDat.gameStage == 0) return;
    for (int h = 0; h < kDaimCount; ++h) {
        if (Daim[h].head == kNoGeneral) continue;
        for (uint8_t& goal : Daim[h].goalProvinces)
            if (goal != kNoProvince && GetProvinceShare(goal, uint8_t(h)) <= kGoalShareKept)
                goal = kNoProvince;
    }
}
