#pragma once

#include <array>
#include <cstdint>
#include <string>

// Command 8 大名情報: opens the daimyo list whose picks buy a house's information.
void BeginDaimyoInfo();
// A pick on a house in the daimyo list. The player's own house is free;
// another costs 1 CP and the information fee of the player's level. 0 when the report was shown.
int BuyDaimyoInfo(uint8_t house);
// The report window of the house, run modally over the daimyo list with the map coloured by
// the house's castles; the player's marks and colours come back afterwards.
void ShowDaimyoInfo(uint8_t house);
// Lines 0-2 of the house's report and line 3, its caption.
std::array<std::string, 4> DaimyoInfoLines(uint8_t house);
