#pragma once

#include <cstdint>

// The windows of the ending check.

// The game's palettes and castle map closed (CloseAllPalettes) and the frame hidden.
void CloseGameWindows();
// The full-screen ending `type` (EndingType), run until it ends.
void RunEnding(int type);
// The Kampaku ending with the maps and palettes hidden, then the question whether to go on:
// 1 when the player stops.
int AskContinueAfterKampaku();
// Waits `ms` of the tick count, handling pending messages.
void WaitMilliseconds(uint32_t ms);
