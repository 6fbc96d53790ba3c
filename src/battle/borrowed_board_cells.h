#pragma once

#include "platform/core/geometry.h"

// The board cell under a client point of the battle view; false when there is none.
bool CellAtBattleBoardPoint(TPoint p, int& row, int& column);
