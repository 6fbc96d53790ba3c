#pragma once

#include <cstdint>

// Takes a serving general out of his corps for good (killed, retired without heir).
void RemoveGeneralFromCorps(uint16_t general);
// Takes the corps out of the house's list (not for 0xFF) and out of the castle's garrison
// or attacking list, and leaves it without castle and flags. In a battle the castle is
// the one fought for, whose lists hold both sides' corps.
void DisbandCorps(uint8_t house, uint16_t corps, uint16_t castle);
