#pragma once

#include <cstdint>

// Sets every province's display state for a colouring mode (see
// GameView::ColourProvincesByMode); false, with nothing changed, for a mode outside 0-5.
bool SetProvinceDisplayStates(uint8_t house, int mode);
