/*
 * Rebuilds the subclass's three text lines and paints them 20 pixels apart.
 */
#include "screen/info_lines_client.h"

#include "platform/gfx/dc.h"

void InfoLinesClient::Refresh() {
    BuildLines();
    Invalidate(false);
}

void InfoLinesClient::PaintTexts(TDC& dc) {
    for (int i = 0; i < 3; ++i) dc.TextOut(4, 2 + 20 * i, lines[i]);
}
