#pragma once

#include <cstdint>

class BattleClient;
class TWindow;

// Fights one attacked castle in a modal battle window; returns when the window has closed.
// A failed battle step is raised to the caller once the window is gone.
void StartBattle(TWindow* parent, uint16_t castle);
// One entry of the battle step table, or, when the player's house takes no part, all of them.
// False when a step is already running (a nested loop's pass): then the pass has nothing to do.
bool RunBattleStep(BattleClient* window);
