#pragma once

class BattleView;

// In a fallen castle the garrison corps may surrender to the attacking house, which takes
// them in as new corps of its own.
void AcceptSurrenders(BattleView* view);
