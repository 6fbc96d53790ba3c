#pragma once

#include <cstdint>

#include "platform/core/geometry.h"

class BitMap8;
class ZmBitMap;

// How a castle's icon looks: flags 8 under attack, else the allegiance (0-3) plus 4 with a
// garrison; size class 0 below level 10, 1 up to 14, 2 from 15; the garrison count picks the
// column.
struct CastleIconStyle {
    int flags;
    int sizeClass;
    int column;
};
CastleIconStyle GetCastleIconStyle(uint16_t castle);

// How `SiroData.pickMark` shows an icon.
enum CastlePickMark : uint8_t { PickNormal = 0, PickSilhouette = 1 };  // others: crossed out

// Draws the castle's icon from the icon sheet into the picture at `at` by its pick mark; `size`
// is the icon size of the scale (24 or 12), which also scales the sheet.
void DrawCastleIcon(ZmBitMap& picture, const BitMap8& sheet, int size, uint16_t castle, TPoint at,
                    uint8_t pickMark);
// The white double frame of the castle a list row points at.
void DrawCastleMarkFrame(ZmBitMap& picture, int size, TPoint at);
