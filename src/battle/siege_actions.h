#pragma once

#include <cstdint>

class BattleView;

void StormCastle(BattleView* view);
void EncircleCastle(BattleView* view);
void InciteTreachery(BattleView* view);
// The player's pick of the next corps to storm, by a click on its box.
int PickStormCorps(BattleView* view);

// The terms of the encirclement: the attackers' pressure E, the garrison's base loss B and the
// castle's resistance T.
struct Encirclement {
    int64_t pressure;
    int64_t baseLoss;
    int64_t resistance;
};
Encirclement MeasureEncirclement();
