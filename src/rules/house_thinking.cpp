#include "rules/house_thinking.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "rules/computer_operations.h"
#include "rules/hostile_castle_marks.h"
#include "rules/season_economy.h"

namespace {

constexpr int kCampaignGoldPool = 2;

}  // namespace

// The computer houses take no military or political decisions yet.
void ThinkMilitary(uint8_t) {}
void ThinkPolitics(uint8_t) {}

void ThinkOperations(uint8_t house) {
    if (house >= kDaimCount) return;
    DaimData& d = Daim[house];
    if (d.head == kNoGeneral || Busyo[d.head].corps == kNoCorps) return;
    UpdateDaimyoKokudaka(house);
    MarkHostileCastlesByRelation(house);
    MobilizeAllAI(house);
    d.gold = std::min(kGoldMax, d.gold + d.aiGoldPools[kCampaignGoldPool]);
    ChooseAttackTargetsAI(house);
    PlotAgainstCastlesAI(house);
    for (uint16_t corps : d.corpsList)
        if (corps < kGunCount) Gun[corps].flags &= uint8_t(~1u);
}
