#pragma once
// Map tables that come with the map pictures: generated at build time by orvanti-mapgen from
// tools/mapsrc, so the game and the pictures share one geography.

#include <cstdint>

// Per province: x, y, width, height of its overlay pieces on the 640 x 475 national map, 0, 0.
extern const int32_t ProvinceOverlayRect[68][6];

// Per castle: top-left of its 24 x 24 icon on the 4738 x 3522 castle map.
extern const int32_t CastleIconPos[431][2];
