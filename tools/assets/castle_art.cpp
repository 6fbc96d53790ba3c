/*
 * Draws the scenery shared by the larger pictures: a castle keep, a line of hills and a pine.
 * Shapes are worked out upward from a ground line and painted straight onto the caller's Canvas,
 * so the caller chooses what lies behind and in front by the order of its calls. Hash supplies the
 * irregular parts, which therefore come out the same on each run.
 */
#include "castle_art.h"

#include <cmath>

#include "game_palette.h"

namespace {
int R(double v) {
    return int(std::lround(v));
}
}  // namespace

void DrawKeep(Canvas& c, int cx, int groundY, int tiers, double s, bool burning) {
    // Stone base with sloping sides and a few joints.
    const double baseH = 14 * s, baseW = (22 + tiers * 6) * s;
    c.Polygon({{R(cx - baseW - 6 * s), groundY},
               {R(cx + baseW + 6 * s), groundY},
               {R(cx + baseW), R(groundY - baseH)},
               {R(cx - baseW), R(groundY - baseH)}},
              Pal::Grey + 6);
    for (int j = 1; j < 4; ++j) {
        // A joint at j quarters of the height reaches out by the remaining share of the 6 * s
        // slope, so its ends lie on the sloping sides.
        const int y = R(groundY - baseH * j / 4);
        c.Line(R(cx - baseW - 6 * s * (4 - j) / 4), y, R(cx + baseW + 6 * s * (4 - j) / 4), y,
               Pal::Grey + 4);
    }
    // `top` is the y on which the next storey stands and `half` is half its width. Both stay in
    // doubles and are rounded only when drawn, so rounding errors do not add up from storey to
    // storey.
    double top = groundY - baseH;
    double half = baseW - 2 * s;
    for (int t = 0; t < tiers; ++t) {
        const double wall = (t == 0 ? 11 : 8) * s;
        c.Fill({R(cx - half), R(top - wall), R(cx + half), R(top)}, Pal::Snow + 4);
        c.Fill({R(cx - half), R(top - wall), R(cx - half + 1), R(top)}, Pal::Grey + 8);
        // Windows.
        for (double wx = cx - half + 4 * s; wx < cx + half - 3 * s; wx += 6 * s)
            c.Fill({R(wx), R(top - wall * 0.65), R(wx + 2 * s), R(top - wall * 0.3)},
                   Pal::Grey + 1);
        // Roof with upturned eaves.
        const double eave = half + 5 * s, ridge = half * 0.55, roofH = 6 * s;
        // The eaves start one pixel below the wall's top, so the roof covers the top row of the
        // wall and leaves no gap.
        c.Polygon({{R(cx - eave), R(top - wall + 1)},
                   {R(cx + eave), R(top - wall + 1)},
                   {R(cx + ridge), R(top - wall - roofH)},
                   {R(cx - ridge), R(top - wall - roofH)}},
                  Pal::Grey + 1);
        c.Line(R(cx - eave), R(top - wall + 1), R(cx - eave - 2 * s), R(top - wall - 1 * s),
               Pal::Grey + 1);
        c.Line(R(cx + eave), R(top - wall + 1), R(cx + eave + 2 * s), R(top - wall - 1 * s),
               Pal::Grey + 1);
        c.Line(R(cx - ridge), R(top - wall - roofH), R(cx + ridge), R(top - wall - roofH),
               Pal::Grey + 4);
        // At scale 1 three tiers climb 14 for the base, then 17, 14 and 14, which makes 59 pixels.
        top -= wall + roofH;
        half *= 0.72;
    }
    // Golden ridge ornaments.
    c.Fill({R(cx - half - 1), R(top - 2 * s), R(cx - half + 1), R(top)}, Pal::Gold + 10);
    c.Fill({R(cx + half - 1), R(top - 2 * s), R(cx + half + 1), R(top)}, Pal::Gold + 10);
    if (burning) {
        for (int i = 0; i < 12; ++i) {
            // The second Hash argument separates the x and y series. Offsets run from -30 to 29
            // across and 0 to 49 down from the roof top, before scaling.
            const int fx = R(cx + (int(Hash(uint32_t(i), 41) % 60) - 30) * s);
            const int fy = R(top + (int(Hash(uint32_t(i), 42) % 50)) * s);
            c.Polygon({{fx - R(5 * s), fy + R(8 * s)},
                       {fx, fy - R(10 * s)},
                       {fx + R(5 * s), fy + R(8 * s)}},
                      i % 2 ? Pal::TintOrange : Pal::Red + 8);
        }
    }
}

void DrawHills(Canvas& c, int baseY, int height, uint8_t color, uint32_t seed) {
    const double p1 = 40 + Hash(seed) % 40, p2 = 15 + Hash(seed, 1) % 15, ph = Hash(seed, 2) % 100;
    for (int x = 0; x < c.Width(); ++x) {
        // The two waves add at most 0.45 either way to 0.55, so hills stand between a tenth of
        // `height` and the full height: 6 to 60 pixels for 60. p1 and p2 divide the angle in
        // radians, so larger values give broader hills.
        const double h =
            height * (0.55 + 0.3 * std::sin((x + ph) / p1) + 0.15 * std::sin((x + ph) / p2));
        c.Fill({x, R(baseY - h), x + 1, baseY}, color);
    }
}

void DrawPine(Canvas& c, int x, int groundY, int h) {
    c.Line(x, groundY, x, groundY - h, Pal::Wood + 2);
    for (int k = 0; k < 3; ++k) {
        // For h = 36 the clumps sit 36, 27 and 18 pixels above the ground, swinging left, right,
        // left.
        const int y = groundY - h + k * h / 4;
        c.Ellipse(x + (k % 2 ? 3 : -3), y, 6 - k, 3, Pal::Green + 1 + k);
    }
}
