#pragma once

#include <vector>

#include "platform/core/geometry.h"

// The parts of a top-level window's buffer waiting to be painted: a few rectangles, so that
// changes far apart (the message line and the map) do not repaint everything between them.
// Rectangles that overlap are merged; past a handful the new one joins its nearest.
class DirtyArea {
  public:
    void Add(const TRect& r);
    bool IsEmpty() const { return rects.empty(); }
    void Clear() { rects.clear(); }
    const std::vector<TRect>& Rects() const { return rects; }
    // Takes the parts outside every rectangle of `covered`; the covered parts stay.
    std::vector<TRect> TakeUncovered(const std::vector<TRect>& covered);

  private:
    static constexpr size_t kMaxRects = 8;
    std::vector<TRect> rects;
};

// The parts of r outside c: up to four rectangles.
void SubtractRect(const TRect& r, const TRect& c, std::vector<TRect>& out);
