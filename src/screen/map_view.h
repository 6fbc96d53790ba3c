#pragma once

#include <cstdint>

class TWindow;

// What the two map windows share: scrolling a picture larger than the client, one pixel per line,
// one client extent per page, and the mouse messages their tooltips are told of.

// The scroll position a scroll-bar action leads to; `pos` when nothing moves. Thumb tracking is
// ignored, a thumb position beyond the last one too.
int MapScrollTarget(uint32_t scrollCode, int pos, int clientExtent, int pictureExtent,
                    int thumbPos);
// WM_SIZE in one direction: back to 0 when the client holds the whole picture (page = picture),
// else page = client; the position is then kept within the picture and set on the bar.
void FitMapScroll(TWindow& w, int bar, int pictureExtent, int32_t& pos);
// The client extent of a scroll direction.
int MapClientExtent(const TWindow& w, int bar);
// Moves the client picture to a new position of one bar and sets the bar.
void ApplyMapScroll(TWindow& w, int bar, int32_t& pos, int next);
// Scroll position limited to 0 .. last (0 when the client holds the picture).
int LimitMapScroll(int pos, int last);
bool IsTooltipMouseMessage(uint32_t code);
