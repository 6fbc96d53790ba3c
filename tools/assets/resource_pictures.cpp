/*
 * Draws the numbered bitmaps, program icons and cursor of the RES folder in code and writes each
 * as a picture file. WriteResourcePictures drives it all: each helper paints a canvas of its own
 * and returns it, and the canvas goes straight to disk. CastleIcon and AttackMark instead paint
 * into a canvas they are given, which lets IconSheet place them in a grid and ProgramIcon reuse
 * the castle. Later strokes cover earlier ones, so the drawing order inside each helper matters.
 */
#include "resource_pictures.h"

#include <cmath>

#include "canvas.h"
#include "game_palette.h"

namespace {

void Write(const std::string& dir, int id, const Canvas& c) {
    WritePicture(dir, "RES/" + std::to_string(id) + ".BMP", c);
}

// The colour table is the content here; the single pixel, set to index 0, just gives the bitmap a
// body.
Canvas PaletteCarrier() {
    Canvas c(1, 1, ResourcePaletteColors());
    c.Set(0, 0, 0);
    return c;
}

// One castle icon of `size` pixels (24 or 12) at (x0, y0): a plate in the allegiance colour,
// a white castle whose tiers grow with the size class, and one flag per garrison corps.
void CastleIcon(Canvas& c, int x0, int y0, int size, int allegiance, int sizeClass, int corps) {
    // Indexed by allegiance without a check, so it must be 0 to 3. The first colour fills the
    // plate, the second frames it.
    constexpr uint8_t Plates[4][2] = {{Pal::Indigo + 3, Pal::Indigo + 1},
                                      {Pal::Red + 4, Pal::Red + 2},
                                      {Pal::Green + 5, Pal::Green + 2},
                                      {Pal::Gold + 5, Pal::Gold + 2}};
    // All shapes are given on a 24-unit grid and scaled by s. At size 12, X(3) is x0 + 2, because
    // lround takes 1.5 away from zero.
    const double s = size / 24.0;
    auto X = [&](double v) { return x0 + int(std::lround(v * s)); };
    auto Y = [&](double v) { return y0 + int(std::lround(v * s)); };
    c.Fill({x0, y0, x0 + size, y0 + size}, Plates[allegiance][0]);
    c.Frame({x0, y0, x0 + size, y0 + size}, Plates[allegiance][1]);
    // Stone base, then tiers of white wall under dark roofs.
    const int tiers = sizeClass + 1;
    const double baseTop = 19 - (sizeClass > 0 ? 1 : 0);
    c.Polygon({{X(3), Y(22)}, {X(21), Y(22)}, {X(19), Y(baseTop)}, {X(5), Y(baseTop)}},
              Pal::Grey + 6);
    double top = baseTop;
    // Each tier is 2 units narrower per side and lifts top by 5.5. With sizeClass 2 the top goes
    // 18, 12.5, 7 and ends at 1.5, so the gold finial just reaches 0. A fourth tier would leave
    // the icon.
    for (int t = 0; t < tiers; ++t) {
        const double half = 7.5 - t * 2.0, wall = 3.0;
        c.Fill({X(12 - half + 1), Y(top - wall), X(12 + half - 1), Y(top)}, Pal::Snow + 5);
        c.Polygon({{X(12 - half - 1), Y(top - wall)},
                   {X(12 + half + 1), Y(top - wall)},
                   {X(12 + half - 2), Y(top - wall - 2.5)},
                   {X(12 - half + 2), Y(top - wall - 2.5)}},
                  Pal::Grey);
        top -= wall + 2.5;
    }
    c.Fill({X(11), Y(top - 1.5), X(13), Y(top)}, Pal::Gold + 10);
    // Poles stand at 2, 5 and 8 units. At size 24 the first flag covers columns 3 to 5, and the
    // next pole is then drawn over its last column, so pole and flag must stay in one loop.
    for (int k = 0; k < corps; ++k) {
        const double fx = 2 + k * 3.0;
        c.Line(X(fx), Y(2), X(fx), Y(9), Pal::Snow + 5);
        c.Fill({X(fx) + 1, Y(2), X(fx + 2.5) + 1, Y(5) + 1}, Pal::TintHighlight);
    }
}

// The attack mark: flames over the square.
void AttackMark(Canvas& c, int x0, int y0, int size) {
    const double s = size / 24.0;
    c.Fill({x0, y0, x0 + size, y0 + size}, Pal::Red + 1);
    c.Frame({x0, y0, x0 + size, y0 + size}, Pal::Black);
    auto P = [&](double x, double y) {
        return TPoint{x0 + int(std::lround(x * s)), y0 + int(std::lround(y * s))};
    };
    c.Polygon({P(4, 22), P(3, 12), P(7, 15), P(8, 5), P(12, 11), P(15, 2), P(17, 12), P(20, 9),
               P(21, 22)},
              Pal::TintOrange);
    c.Polygon({P(8, 22), P(8, 15), P(11, 17), P(13, 10), P(15, 16), P(17, 14), P(17, 22)},
              Pal::TintHighlight);
    // The crossed strokes come last so that they stay visible over both flame layers.
    c.Line(P(2, 2).x, P(2, 2).y, P(21, 21).x, P(21, 21).y, Pal::Snow + 5);
    c.Line(P(21, 2).x, P(21, 2).y, P(2, 21).x, P(2, 21).y, Pal::Snow + 5);
}

// The sheet has 4 columns for 0 to 3 corps and 13 rows: three per allegiance, largest castle on
// top, then the attack mark in the first cell of the last row. At size 24, allegiance 1, class 0
// and two corps land at x = 48, y = 72 + 48 = 120.
Canvas IconSheet(int size) {
    Canvas c(size * 4, size * 13, Pal::Black);
    for (int b = 0; b < 4; ++b)
        for (int cls = 0; cls < 3; ++cls)
            for (int col = 0; col < 4; ++col)
                CastleIcon(c, col * size, b * size * 3 + (2 - cls) * size, size, b, cls, col);
    AttackMark(c, 0, size * 12, size);
    return c;
}

// Caption panels of the battle units: a dark title strip, the program's bar box, a light field.
Canvas UnitPanel(uint8_t ramp, int light) {
    Canvas c(127, 68, Pal::Paper + 10);
    c.Grain({0, 19, 127, 68}, Pal::Paper, Pal::PaperCount, 10, 1, 67u + ramp);
    // The title strip darkens from light - 3 to light - 6: a light of 7 gives shades 4 to 1. The
    // clamp keeps the end from dropping below the ramp, but light itself must be at least 3.
    c.Gradient({0, 0, 127, 19}, ramp, light - 3, light - 6 < 0 ? 0 : light - 6);
    c.Fill({0, 18, 127, 19}, Pal::Black);
    c.Frame({0, 0, 127, 68}, uint8_t(ramp + light));
    c.Frame({1, 1, 126, 67}, Pal::Black);
    c.Frame({8, 19, 121, 35}, Pal::Grey + 5);
    return c;
}

// Wallpaper tiles, 128 x 128, seamless.
Canvas Wallpaper(int pattern) {
    Canvas c(128, 128, Pal::Black);
    switch (pattern) {
        case 0:  // seigaiha waves
            c.Fill(c.Bounds(), Pal::Sea + 1);
            for (int row = -1; row < 9; ++row)
                for (int col = -1; col < 5; ++col) {
                    // Odd rows shift by half a wave; row -1 counts as odd too, since -1 % 2 is -1
                    // and not zero. Rows are painted downwards, so each covers the lower part of
                    // the one above.
                    const int cx = col * 32 + (row % 2 ? 16 : 0), cy = row * 16;
                    // Half discs of radius 16, 12, 8 and 4 are stacked from large to small, which
                    // leaves rings: 16 and 8 take the lighter shade, 12 and 4 the darker. Adding
                    // 128 before the remainder keeps coordinates positive for waves that begin
                    // outside the tile.
                    for (int r = 16; r > 0; r -= 4)
                        for (int dy = -r; dy <= 0; ++dy)
                            for (int dx = -r; dx <= r; ++dx)
                                if (dx * dx + dy * dy <= r * r)
                                    c.Set((cx + dx + 128) % 128, (cy + dy + 16 + 128) % 128,
                                          r % 8 ? Pal::Sea + 2 : Pal::Sea + 4);
                }
            break;
        case 1:  // checks
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    c.Set(x, y, ((x / 16) + (y / 16)) % 2 ? Pal::Green + 2 : Pal::Green + 4);
            break;
        case 2:  // brick-laid boards
            c.Fill(c.Bounds(), Pal::Wood + 2);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    // Every second course is shifted by 16. The tile holds eight courses, an even
                    // number, so the shift still alternates across its lower edge.
                    const int gx = (x + (y / 16 % 2) * 16) % 32, gy = y % 16;
                    if (gy == 0 || gx == 0) c.Set(x, y, Pal::Wood + 5);
                }
            break;
        case 3:  // linked circles
            c.Fill(c.Bounds(), Pal::Indigo + 1);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    const int dx = x % 32 - 16, dy = y % 32 - 16;
                    const int d = dx * dx + dy * dy;
                    if (d >= 15 * 15 && d <= 17 * 17) c.Set(x, y, Pal::Indigo + 4);
                    // The second set of circles is centred on the cell corners, half a cell from
                    // the first, so the rings cross. Where they do, this later shade wins.
                    const int ex = (x + 16) % 32 - 16, ey = (y + 16) % 32 - 16;
                    const int e = ex * ex + ey * ey;
                    if (e >= 15 * 15 && e <= 17 * 17) c.Set(x, y, Pal::Indigo + 3);
                }
            break;
        case 4:  // hemp leaf stars
            c.Fill(c.Bounds(), Pal::Plum + 1);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col) {
                    const int cx = col * 32 + 16, cy = row * 32 + 16;
                    for (int a = 0; a < 6; ++a) {
                        const double t = a * 3.14159265 / 3;
                        c.Line(cx, cy, cx + int(16 * std::cos(t)), cy + int(16 * std::sin(t)),
                               Pal::Plum + 4);
                    }
                    c.Frame({cx - 16, cy - 16, cx + 16, cy + 16}, Pal::Plum + 3);
                }
            break;
        case 5:  // wood grain
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    // The grain repeats every 16 pixels across and its sway every 64 down. Both
                    // divide 128, so the edges meet. The shade stays within Wood + 1 and Wood + 6:
                    // 3, plus or minus 2, plus a hash bit.
                    const double v =
                        std::sin((x + 6 * std::sin(y * 6.2831853 / 64)) * 6.2831853 / 16);
                    c.Set(x, y,
                          uint8_t(Pal::Wood + 3 + int(std::lround(v * 1.5)) +
                                  int(Hash(uint32_t(x), uint32_t(y), 5) % 2)));
                }
            break;
        case 6:  // paper fibres
            c.Grain(c.Bounds(), Pal::Paper, Pal::PaperCount, 4, 1, 606);
            for (int i = 0; i < 40; ++i) {
                const int x = int(Hash(uint32_t(i), 1) % 128), y = int(Hash(uint32_t(i), 2) % 128);
                // Fibres are 4 to 13 pixels long and drop one pixel every three columns; the
                // remainders below carry them round the tile edge.
                const int len = 4 + int(Hash(uint32_t(i), 3) % 10);
                for (int k = 0; k < len; ++k)
                    c.Set((x + k) % 128, (y + k / 3) % 128, Pal::Paper + 7);
            }
            break;
        case 7:  // diagonal lattice
            c.Fill(c.Bounds(), Pal::Teal + 1);
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    if ((x + y) % 16 == 0 || (x - y + 128) % 16 == 0) c.Set(x, y, Pal::Teal + 3);
            break;
        case 8:  // pine needles
            c.Fill(c.Bounds(), Pal::Green + 1);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col) {
                    const int cx = col * 32 + 6 + (row % 2) * 16, cy = row * 32 + 20;
                    // Seven needles fan out from one root, their tips 3 pixels apart from -9 to 9.
                    for (int a = -3; a <= 3; ++a)
                        c.Line(cx, cy, cx + a * 3, cy - 10, Pal::Green + 4);
                }
            break;
        // Pattern 9 ends up here, as does any number without a case of its own.
        default:  // plain dark grain
            c.Grain(c.Bounds(), Pal::Grey, Pal::GreyCount, 1, 1, 909);
    }
    return c;
}

Canvas ProgramIcon(bool second) {
    Canvas c(32, 32, Pal::Black);
    c.Fill({1, 1, 31, 31}, second ? Pal::Green + 4 : Pal::Red + 5);
    c.Bevel({1, 1, 31, 31}, second ? Pal::Green + 8 : Pal::Red + 9, Pal::Black, 2);
    // A 24-pixel castle at 4, 4 leaves an even margin in the 32-pixel icon. Allegiance 1 or 2
    // gives a red or green plate to match the background.
    CastleIcon(c, 4, 4, 24, second ? 2 : 1, 2, 0);
    return c;
}

// An arrow pointer, white with a black edge; the rest is index 0.
Canvas GameCursor() {
    Canvas c(32, 32, Pal::Black);
    const std::vector<TPoint> arrow = {{0, 0},   {0, 20}, {5, 15}, {9, 24},
                                       {12, 23}, {8, 14}, {15, 14}};
    // The edge is Grey + 1 rather than Pal::Black, which already fills the background; with the
    // same index the two could not be told apart.
    c.Polygon(arrow, Pal::Grey + 1);
    const std::vector<TPoint> inside = {{1, 2},   {1, 18}, {5, 13}, {9, 22},
                                        {11, 21}, {7, 13}, {13, 13}};
    c.Polygon(inside, Pal::BaseWhite);
    return c;
}

}  // namespace

void WriteResourcePictures(const std::string& dir) {
    Write(dir, 1, PaletteCarrier());
    Write(dir, 9, IconSheet(24));
    Write(dir, 8, IconSheet(12));
    Write(dir, 67, UnitPanel(Pal::Indigo, 7));
    Write(dir, 68, UnitPanel(Pal::Green, 10));
    Write(dir, 69, UnitPanel(Pal::Grey, 8));
    Write(dir, 70, UnitPanel(Pal::Red, 9));
    Write(dir, 71, UnitPanel(Pal::Grey, 8));
    // Patterns 0 to 9 become pictures 78 to 87, so a new pattern also needs this bound raised.
    for (int p = 0; p < 10; ++p) Write(dir, 78 + p, Wallpaper(p));
    WritePicture(dir, "RES/ICON1001.BMP", ProgramIcon(false));
    WritePicture(dir, "RES/ICON1002.BMP", ProgramIcon(true));
    WritePicture(dir, "RES/CURSOR1000.BMP", GameCursor());
}
