/*
 * Holds the rules of an attack order: its price, which corps may take it, which castles it may aim
 * at and what recording it changes. A caller tests the corps with CampaignCorpsRefusal, then the
 * castle with CheckCampaignTarget, and calls RecordCampaignOrder last, since that function tests
 * nothing itself.
 */
#include "rules/campaign_orders.h"

#include <cstdio>

#include "data/castle_relations.h"
#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/player_command_effects.h"
#include "rules/season_announcement.h"

namespace {

constexpr int kFatigueMax = 100;
constexpr uint8_t kPickSelectable = 0;
constexpr uint8_t kPickGreyed = 1;

// The link word from `origin` to `target`; kNoLink when they are not linked.
uint16_t LinkTo(uint16_t origin, uint16_t target) {
    for (int i = 0; i < 5; ++i) {
        const uint16_t link = Siro[origin].links[i];
        if (link != kNoLink && GetLinkedCastle(link) == target) return link;
    }
    return kNoLink;
}

std::string AboutCastle(const char* format, uint16_t castle) {
    char text[160];
    std::snprintf(text, sizeof text, format, CastleText(castle).c_str());
    return text;
}

}  // namespace

int CampaignOrderCost(uint16_t corps, uint8_t house) {
    const int level = house < kDaimCount ? Daim[house].level : 0;
    // Multiplying before dividing loses the fraction only once: 250 soldiers at a rate of 3 give
    // 750 / 100 = 7 gold.
    return SumCorpsSoldiers(corps) * CostForLevel(OperationCostTable, level) / 100;
}

std::string CampaignCorpsRefusal(uint16_t corps, uint8_t house, int pending, int cost,
                                 int rowType) {
    if (Gun[corps].flags & kCorpsActed) return "行動済みです";
    if (int64_t(Daim[house].gold) < int64_t(pending) + cost) return "残金が、足りません";
    if (rowType == 1) return "攻撃可能な城に隣接していません";
    return {};
}

void MarkCampaignTargets(uint16_t origin, uint8_t house) {
    // Every castle is greyed first, so that no mark from an earlier origin survives.
    for (SiroData& s : Siro) s.pickMark = kPickGreyed;
    if (origin >= kSiroCount) return;
    for (int i = 0; i < 5; ++i) {
        const uint16_t to = GetLinkedCastle(Siro[origin].links[i]);
        if (to >= kSiroCount || Siro[to].owner == house) continue;
        if (Siro[to].actionCount < kMaxAttackOrders) Siro[to].pickMark = kPickSelectable;
    }
    Siro[origin].pickMark = kPickSelectable;
}

CampaignMarch CheckCampaignTarget(uint16_t origin, uint16_t corps, uint16_t target, uint8_t house) {
    const SiroData& t = Siro[target];
    if (t.owner == house) return {AboutCastle("%6s城は、我家の城です", target)};
    const uint16_t link = origin < kSiroCount ? LinkTo(origin, target) : kNoLink;
    if (link == kNoLink) return {AboutCastle("%6s城は、隣接している城ではありません", target)};
    if (t.allegiance == kAllegianceAllied)
        return {AboutCastle("%6s城は、同盟大名の城です", target)};
    if (t.allegiance == kAllegianceSameCamp)
        return {AboutCastle("%6s城は、臣従大名の城です", target)};
    const bool sea = (link & kLinkSeaRoute) != 0;
    // A typhoon closes a sea link only when the origin has its islandFlag set.
    if (sea && (SysDat.weatherFlags & kWeatherTyphoon) && Siro[origin].islandFlag)
        return {"台風の為、海上を通る事ができません"};
    if (t.actionCount >= kMaxAttackOrders)
        return {AboutCastle("%6s城は、すでに３軍団の目標です", target)};
    // A sea link doubles the march: a cost of 30 becomes 60, which a corps at fatigue 40 can still
    // bear (exactly 100) and one at 41 cannot.
    const int march = GetMarchCost(origin, target, house) * (sea ? 2 : 1);
    if (Gun[corps].fatigue + march > kFatigueMax) {
        char text[80];
        std::snprintf(text, sizeof text, "疲労が多すぎます（行軍疲労%3d）", march);
        return {text, march};
    }
    return {{}, march};
}

void RecordCampaignOrder(uint16_t corps, uint16_t target, uint8_t house, int gold) {
    Gun[corps].flags |= kCorpsActed;
    Gun[corps].targetCastle = target;
    // This count is what closes the castle to a fourth order, both in the map marks and in
    // CheckCampaignTarget.
    ++Siro[target].actionCount;
    PayHouse(house, 0, gold);
}
