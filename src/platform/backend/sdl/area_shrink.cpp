#include "platform/backend/sdl/area_shrink.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kOne = 4096;  // weights of one target pixel add up to this

// The source pixels one target pixel covers and their shares of it.
struct Span {
    int first = 0;
    std::vector<uint32_t> weights;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(to);
    // Positions in units of 1/to of a source pixel: target i covers [i*from, (i+1)*from).
    for (int i = 0; i < to; ++i) {
        const int64_t a = int64_t(i) * from, b = a + from;
        Span& s = spans[i];
        s.first = int(a / to);
        const int last = int((b - 1) / to);
        uint32_t sum = 0;
        size_t largest = 0;
        for (int p = s.first; p <= last; ++p) {
            const int64_t cover = std::min<int64_t>(b, int64_t(p + 1) * to) -
                                  std::max<int64_t>(a, int64_t(p) * to);
            s.weights.push_back(uint32_t(cover * kOne / from));
            sum += s.weights.back();
            if (s.weights.back() > s.weights[largest]) largest = s.weights.size() - 1;
        }
        s.weights[largest] += kOne - sum;  // rounding goes to the largest share
    }
    return spans;
}

uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

}  // namespace

void ShrinkByArea(const Surface& from, Surface& to) {
    const int sw = from.Width(), sh = from.Height(), tw = to.Width(), th = to.Height();
    const std::vector<Span> across = Spans(sw, tw), down = Spans(sh, th);
    // Rows shrunk across first, three channels in 8.8 fixed point.
    std::vector<uint32_t> rows(size_t(sh) * tw * 3);
    for (int y = 0; y < sh; ++y) {
        const uint32_t* src = from.Row(y);
        uint32_t* out = rows.data() + size_t(y) * tw * 3;
        for (int x = 0; x < tw; ++x) {
            const Span& s = across[x];
            uint32_t r = 0, g = 0, b = 0;
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const uint32_t p = src[s.first + int(k)], w = s.weights[k];
                r += w * Channel(p, 16);
                g += w * Channel(p, 8);
                b += w * Channel(p, 0);
            }
            out[3 * x] = r >> 4;
            out[3 * x + 1] = g >> 4;
            out[3 * x + 2] = b >> 4;
        }
    }
    for (int y = 0; y < th; ++y) {
        const Span& s = down[y];
        uint32_t* dst = to.Row(y);
        for (int x = 0; x < tw; ++x) {
            uint32_t c[3] = {0, 0, 0};
            for (size_t k = 0; k < s.weights.size(); ++k) {
                const uint32_t* in = rows.data() + (size_t(s.first) + k) * tw * 3 + 3 * x;
                for (int i = 0; i < 3; ++i) c[i] += s.weights[k] * in[i];
            }
            const auto round = [](uint32_t v) { return std::min<uint32_t>(255, (v + (1u << 19)) >> 20); };
            dst[x] = 0xFF000000u | round(c[0]) << 16 | round(c[1]) << 8 | round(c[2]);
        }
    }
}
