#pragma once

#include <cstdint>

class BattleClient;

void StormCastle(BattleClient* window);
void EncircleCastle(BattleClient* window);
void InciteTreachery(BattleClient* window);
// The player's pick of the next corps to storm, by a click on its box.
int PickStormCorps(BattleClient* window);

// The terms of the encirclement: the attackers' pressure E, the garrison's base loss B and the
// castle's resistance T.
struct Encirclement {
    int64_t pressure;
    int64_t baseLoss;
    int64_t resistance;
};
Encirclement MeasureEncirclement();
