#pragma once

#include <cstdint>
#include <functional>

// What the player's diplomacy does to the records: 援軍要請, 使者派遣, 大名従属, 大名臣従, 同盟破棄
// and 朝廷使者, without the questions and texts around them. The player is SysDat.playerHouse.

// 援軍要請: the house lends its strongest retainer-led corps to the castle of the player's
// head. The new record, or kNoCorps when it has none to lend or no place is left for it.
// `answer` learns the corps to be lent (kNoCorps: refused) before it changes sides.
uint16_t LendReinforcementToPlayer(uint8_t house,
                                   const std::function<void(uint16_t corps)>& answer = {});

// 使者派遣's alliance offer: the house that judges it (the house, or its overlord) and the
// threshold it applies.
struct AllianceJudge {
    uint8_t judge;
    int threshold;
};
AllianceJudge JudgeAllianceOffer(uint8_t house);
// 20 when the player is the smaller, else 10 plus its lead, at most 20.
int AlliancePowerTerm(uint8_t judge);
// Whether the house asks for a non-aggression alliance after the envoy.
bool HouseOffersAlliance(uint8_t house);
// Both houses hold the alliance; a subordinate house leaves its overlord for it.
void ConcludeAlliance(uint8_t house);

// 大名従属 and 大名臣従: the draws, with the envoy corps' politics and the head's 政.
bool SubordinationSucceeds(uint8_t house, uint16_t envoy);
bool VassalageSucceeds(uint8_t house, uint16_t envoy);
// 大名臣従's cost to the player's standing with every other house.
void LowerRelationsAfterVassalage(uint8_t house);

// 同盟破棄 once paid: the treaty ends and the player loses relations, prestige and the
// retainers' loyalty by how well the house was liked.
void BreakTreatyWith(uint8_t house, uint16_t envoy);

// 朝廷使者: whether the envoy wins the court over, and the title of the house at its new
// prestige.
bool CourtEnvoySucceeds(uint16_t envoy);
uint8_t CourtTitleAfter(uint8_t house, int prestige);
