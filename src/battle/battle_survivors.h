#pragma once

class BattleView;

// The units' troops go back to their generals; the wounded lose lifespan, the killed are gone,
// and a corps left without commander is dissolved.
void ReturnBattleSurvivors(BattleView* view);
