#pragma once

#include "canvas.h"

// A castle keep standing on (cx, groundY): stone base, `tiers` white storeys under dark roofs,
// `scale` 1.0 for a keep about 60 px tall.
void DrawKeep(Canvas& c, int cx, int groundY, int tiers, double scale, bool burning = false);
// A row of distant hills along `baseY` in one colour.
void DrawHills(Canvas& c, int baseY, int height, uint8_t color, uint32_t seed);
void DrawPine(Canvas& c, int x, int groundY, int height);
