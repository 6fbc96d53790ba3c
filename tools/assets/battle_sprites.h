#pragma once

#include <string>

// The battle board's unit sprites (90 x 62, key 12), effect frames and markers (90 x 45,
// key 65) among the bitmap resources.
void WriteBattleSprites(const std::string& gameDir);
