#pragma once

#include <cstdint>
#include <string>

class BattleClient;

// The battle's popups and sounds: nothing of them while the player's house takes no part.
void ShowBattleMessage(BattleClient* window, const std::string& text);
// The same about side `side`: side 1's messages show on maroon.
void ShowBattleSideMessage(BattleClient* window, int side, const std::string& text);
void ShowBattlePause(BattleClient* window);
void ShowBattlePauseFor(BattleClient* window, int32_t ticks);
void PlayBattleSound(BattleClient* window, int32_t effect);
