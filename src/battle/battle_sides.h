#pragma once

#include <cstdint>
#include <string>

class BattleClient;

// "%8s軍" of the house head's family name; "独立勢力" for the independents.
void SetBattleSideName(int side, uint8_t house);
// The side's name without a final 軍, for "%s家".
std::string BattleSideHouseText(int side);
// The side indexes and houses, their names and the watch mode.
void SetUpBattleSides(BattleClient* window);
void AnnounceBattle(BattleClient* window);
void ShowBattleOpening(BattleClient* window);
// Castle and name texts of the battle messages.
const char* BattleCastleName();
// The general's full name, the family name widened to 8 bytes.
std::string BattleGeneralName(int general);
