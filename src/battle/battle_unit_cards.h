#pragma once

#include "platform/core/geometry.h"

class TDC;

// The length of a bar of a unit panel or card: value / divisor pixels, held inside the bar box.
int UnitBarLength(int value, int divisor);

// Unit numbers 壱-伍, 別 (detached), 予 (reserve), then 負 (wounded), 死 (killed), 敗 (routed).
extern const char PositionLabels[10][4];

// A unit's card (127 x 68): mode 0 shows the reserve units as choosable, other modes show
// who has acted.
void DrawUnitCard(TDC& dc, int x, int y, int side, int slot, int mode);
// The side's twelve cards in 3 rows of 4.
void DrawUnitCardGrid(TDC& dc, int x, int y, int side, int mode);
// Card k of a grid whose first card is at (x, y), and the card under a point (-1 none).
TRect UnitCardRect(int x, int y, int k);
int UnitCardAt(int x, int y, TPoint p);
