#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class BattleClient;

// The siege's drawing and messages: nothing of them while the player's house takes no part.
inline constexpr int kCorpsBoxWidth = 356;
inline constexpr int kCorpsBoxHeight = 52;
// A message line with its terminator.
inline constexpr size_t kSiegeLineBytes = 160;

bool SiegeShown();
// Top-left corner of a corps box: the defender's on the right, the attacker's below.
int CorpsBoxX(int side);
int CorpsBoxY(int side, int k);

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
