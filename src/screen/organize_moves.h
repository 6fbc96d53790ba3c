#pragma once

#include <cstdint>

// The record changes of the army organisation window, on the corps of one castle of the
// player's house. Each answers the refusal text, or null when done.

// The general founds a new corps in the castle's empty garrison slot.
const char* FoundCorpsWith(uint16_t castle, uint16_t general, int garrisonSlot);
// The general moves into an empty place (0-3) of another corps of the castle; a corps he
// leaves empty is dissolved.
void MoveGeneralTo(uint16_t castle, uint16_t general, uint16_t corps, int place);
// Two generals exchange their places.
const char* SwapGenerals(uint16_t a, uint16_t b);
