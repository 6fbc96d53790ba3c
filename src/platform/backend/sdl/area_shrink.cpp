#include "platform/backend/sdl/area_shrink.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kOne = 256;  // the shares of one target pixel add up to this

// For each target pixel along one axis, the source pixels it covers and their shares of it.
struct Spans {
    std::vector<int> first, count;
    std::vector<uint32_t> weights;  // count[i] shares for target i, one after another
};

Spans MakeSpans(int from, int to) {
    Spans s;
    // Positions in units of 1/to of a source pixel: target i covers [i*from, (i+1)*from).
    for (int i = 0; i < to; ++i) {
        const int64_t a = int64_t(i) * from, b = a + from;
        const int first = int(a / to), last = int((b - 1) / to);
        s.first.push_back(first);
        s.count.push_back(last - first + 1);
        const size_t start = s.weights.size();
        uint32_t sum = 0;
        size_t largest = start;
        for (int p = first; p <= last; ++p) {
            const int64_t cover =
                std::min<int64_t>(b, int64_t(p + 1) * to) - std::max<int64_t>(a, int64_t(p) * to);
            s.weights.push_back(uint32_t(cover * kOne / from));
            sum += s.weights.back();
            if (s.weights.back() > s.weights[largest]) largest = s.weights.size() - 1;
        }
        s.weights[largest] += kOne - sum;  // rounding goes to the largest share
    }
    return s;
}

// Red and blue, and green, of a pixel, each in a 16-bit lane: a share of at most kOne times a
// byte fits its lane, so one multiply weighs two channels.
constexpr uint32_t kRedBlue = 0x00FF00FF;

uint32_t Mix(const uint32_t* src, size_t step, const uint32_t* weights, int count) {
    uint32_t rb = 0, g = 0;
    for (int k = 0; k < count; ++k, src += step) {
        rb += weights[k] * (*src & kRedBlue);
        g += weights[k] * ((*src >> 8) & 0xFF);
    }
    // Rounded back to bytes.
    rb = ((rb + 0x00800080u) >> 8) & kRedBlue;
    g = ((g + 0x80u) >> 8) & 0xFF;
    return 0xFF000000u | rb | g << 8;
}

}  // namespace

void ShrinkByArea(const Surface& from, Surface& to) {
    const int sw = from.Width(), sh = from.Height(), tw = to.Width(), th = to.Height();
    const Spans across = MakeSpans(sw, tw), down = MakeSpans(sh, th);
    // Down each column first, into a row of the source's width; then across that row.
    std::vector<uint32_t> row(sw);
    size_t dk = 0;
    for (int y = 0; y < th; ++y) {
        const uint32_t* top = from.Row(down.first[y]);
        for (int x = 0; x < sw; ++x)
            row[x] = Mix(top + x, size_t(sw), &down.weights[dk], down.count[y]);
        dk += size_t(down.count[y]);
        uint32_t* dst = to.Row(y);
        size_t ak = 0;
        for (int x = 0; x < tw; ++x) {
            dst[x] = Mix(&row[across.first[x]], 1, &across.weights[ak], across.count[x]);
            ak += size_t(across.count[x]);
        }
    }
}
