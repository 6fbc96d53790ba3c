#pragma once

#include <cstdint>

class BattleClient;

// The field board and the unit panels as the window draws them: nothing while unwatched.
void DrawBoardUnits(BattleClient* window);
void ClearBoardUnits(BattleClient* window);
void RedrawBattleBoard(BattleClient* window, bool force);
void UpdateUnitPanel(BattleClient* window, int side, int position);
void UpdateFrontPanels(BattleClient* window);
void InvalidateUnitPanel(BattleClient* window, uint8_t code);
// The two combatants in the panel bands: side 1's unit on top, side 0's below.
void ShowCombatantPanels(BattleClient* window, int side0Slot, int side1Slot);
void ShowCombatantsBeforeAttack(BattleClient* window, int side0Slot, int side1Slot);
void RestoreBattlePanels(BattleClient* window);
