#pragma once

#include <string>

// GF\: the battle field in each weather, the siege board, the choosers and order panels,
// and the castle views SIROPIC<n>.BMP.
void WriteBattleBackgrounds(const std::string& gameDir);

// SIROPIC0 .. SIROPIC11: the picture numbers the scenarios use.
constexpr int CastlePictureCount = 12;
