#pragma once

class BattleView;

// What the outcome does to the castle and the corps of both sides.
void ResolveBattleOutcome(BattleView* view);
