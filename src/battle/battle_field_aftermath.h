#pragma once

class BattleView;

// After the rounds: the losing side's generals may be wounded or killed and its units lose
// troops; a routed attacker withdraws.
void DecideGeneralsFate(BattleView* view);
void GainBattleExperience(BattleView* view);
// The killed generals leave their corps; a corps without commander is disbanded.
void RemoveFallenGenerals(BattleView* view);
