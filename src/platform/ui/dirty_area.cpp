/*
 * Keeps a short list of dirty rectangles that never overlap, trading exactness for length: merging
 * may mark clean pixels dirty, but never loses dirty ones. TakeUncovered hands out the parts
 * outside the covered areas and puts the rest back through Add.
 */
#include "platform/ui/dirty_area.h"

namespace {
long long Area(const TRect& r) {
    return r.IsEmpty() ? 0 : (long long)r.Width() * r.Height();
}
}  // namespace

void DirtyArea::Add(const TRect& given) {
    if (given.IsEmpty()) return;
    TRect r = given;
    // Merging may make the rectangle meet others it did not: repeat until none overlaps it.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            if (!it->Intersects(r)) continue;
            r = r.Union(*it);
            rects.erase(it);
            merged = true;
            // The erase invalidated the iterator, so the scan restarts with the grown rectangle.
            break;
        }
    }
    if (rects.size() < kMaxRects) {
        rects.push_back(r);
        return;
    }
    // The list is full: join the rectangle whose area grows least. The recursion ends because each
    // round removes one entry first.
    auto nearest = rects.begin();
    for (auto it = rects.begin(); it != rects.end(); ++it)
        if (Area(it->Union(r)) - Area(*it) < Area(nearest->Union(r)) - Area(*nearest)) nearest = it;
    const TRect joined = nearest->Union(r);
    rects.erase(nearest);
    Add(joined);
}

// Cuts r into full-width strips above and below the overlap, then pieces beside it. Taking
// (2,2,4,4) from (0,0,10,10) leaves (0,0,10,2), (0,4,10,10), (0,2,2,4) and (4,2,10,4).
void SubtractRect(const TRect& r, const TRect& c, std::vector<TRect>& out) {
    const TRect o = r.Intersect(c);
    if (o.IsEmpty()) {
        if (!r.IsEmpty()) out.push_back(r);
        return;
    }
    const TRect parts[] = {{r.left, r.top, r.right, o.top},
                           {r.left, o.bottom, r.right, r.bottom},
                           {r.left, o.top, o.left, o.bottom},
                           {o.right, o.top, r.right, o.bottom}};
    for (const TRect& p : parts)
        if (!p.IsEmpty()) out.push_back(p);
}

std::vector<TRect> DirtyArea::TakeUncovered(const std::vector<TRect>& covered) {
    std::vector<TRect> open = rects;
    for (const TRect& c : covered) {
        std::vector<TRect> next;
        for (const TRect& r : open) SubtractRect(r, c, next);
        open = std::move(next);
    }
    // What stays dirty: each rectangle's covered part (bounded, so the list stays short).
    std::vector<TRect> kept;
    for (const TRect& r : rects)
        for (const TRect& c : covered) kept.push_back(r.Intersect(c));
    rects.clear();
    // Add drops the empty intersections and merges overlapping ones.
    for (const TRect& k : kept) Add(k);
    return open;
}
