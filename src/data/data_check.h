#pragma once

// Reports every inconsistency between generals, corps, castles and houses in its own
// "Data Check" box; changes nothing, so play goes on.
void CheckGameData();
