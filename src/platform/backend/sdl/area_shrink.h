#pragma once

#include "platform/gfx/surface.h"

// Shrinks `from` into `to` (already sized, no larger than `from` either way): each target pixel
// is the average of the source area it covers, so one-pixel strokes of digits stay visible.
void ShrinkByArea(const Surface& from, Surface& to);
