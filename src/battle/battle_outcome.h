#pragma once

class BattleClient;

// What the outcome does to the castle and the corps of both sides.
void ResolveBattleOutcome(BattleClient* window);
