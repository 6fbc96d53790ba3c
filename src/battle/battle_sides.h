#pragma once

#include <cstdint>
#include <string>

class BattleView;

// "%8s軍" of the house head's family name; "独立勢力" for the independents.
void SetBattleSideName(int side, uint8_t house);
// The side's name without a final 軍, for "%s家".
std::string BattleSideHouseText(int side);
// The side indexes and houses, their names and the watch mode.
void SetUpBattleSides(BattleView* view);
void AnnounceBattle(BattleView* view);
// The battle's province on the national map in a display state.
void MarkBattleProvince(int displayState);
// Shown only when the player's house takes part: the castle map and palettes of the battle's
// province with a pause, before the muster and after the outcome.
void ShowBattleOpening(BattleView* view);
void RefreshAfterBattle(BattleView* view);
// Castle and name texts of the battle messages.
const char* BattleCastleName();
// The general's full name, the family name widened to 8 bytes.
std::string BattleGeneralName(int general);
