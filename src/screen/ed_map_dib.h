#pragma once

#include "media/bitmap8.h"
#include "platform/core/geometry.h"
#include "screen/map_pieces.h"

// A window-less national map in the game palette, for the chronicle replay.
class EdMapDib : public BitMap8 {
  public:
    EdMapDib();
    virtual ~EdMapDib();

    // The province in the look of `displayState`; `out` gets its rectangle.
    void DrawProvince(TRect& out, int province, int displayState);

  private:
    MapOverlays overlays;
};
