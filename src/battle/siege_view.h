#pragma once

#include <string>

class BattleClient;

// The siege's drawing and messages: nothing of them while the player's house takes no part.
bool SiegeShown();

void DrawSiegeBoard(BattleClient* window);
void DrawSiegeCastlePicture(BattleClient* window);
void InvalidateCastleStatusBox(BattleClient* window);
void InvalidateSiegeMoneyBoxes(BattleClient* window);
void PaintCorpsBoxBand(BattleClient* window, int x, int y, int side);
void PaintAllCorpsBoxBands(BattleClient* window);
void ClearBattleMessages(BattleClient* window);
// Both message lines anew (line 1 may stay empty).
void SetSiegeLines(BattleClient* window, const std::string& line0, const std::string& line1 = {});
// The lines, then a pause.
void TellSiege(BattleClient* window, const std::string& line0, const std::string& line1 = {});
