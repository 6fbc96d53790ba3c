#pragma once

class BattleClient;

// After the rounds: the losing side's generals may be wounded or killed and its units lose
// troops; a routed attacker withdraws.
void DecideGeneralsFate(BattleClient* window);
void GainBattleExperience(BattleClient* window);
// The killed generals leave their corps; a corps without commander is disbanded.
void RemoveFallenGenerals(BattleClient* window);
