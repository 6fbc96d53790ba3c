#pragma once

#include <cstdint>

// A subordinate house lends a corps to its overlord until the season's campaigns end.

// The lender's retainer-led corps with the most soldiers (the first on a tie); kNoCorps none.
uint16_t CorpsToLend(uint8_t lender);
// The corps leaves the lender for a new record of the borrower's range, in the castle's third
// garrison slot, free to act this turn. Returns the new record.
uint16_t LendCorps(uint8_t borrower, uint8_t lender, uint16_t corps, uint16_t castle);
