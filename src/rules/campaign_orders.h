#pragma once

#include <cstdint>
#include <string>

// The attack orders a house's player gives in the operations phase; the campaign resolution
// carries them out at the end of the season.

inline constexpr int kMaxAttackOrders = 3;

// Gold of an order: the corps' soldiers at the house level's rate (percent).
int CampaignOrderCost(uint16_t corps, uint8_t house);
// Why the corps takes no order (empty: it can): acted, gold short of `pending` + `cost`, or a
// corps-list row of type 1 (no attackable castle linked).
std::string CampaignCorpsRefusal(uint16_t corps, uint8_t house, int pending, int cost, int rowType);
// The castle map's pick marks: only `origin` and the castles linked to it that are not the
// house's and take further orders stay selectable.
void MarkCampaignTargets(uint16_t origin, uint8_t house);

struct CampaignMarch {
    std::string refusal;  // empty: the order may be given
    int fatigue = 0;      // the march fatigue shown
};
CampaignMarch CheckCampaignTarget(uint16_t origin, uint16_t corps, uint16_t target, uint8_t house);
// The corps acts, marches on `target` at the resolution and the house pays `gold`.
void RecordCampaignOrder(uint16_t corps, uint16_t target, uint8_t house, int gold);
