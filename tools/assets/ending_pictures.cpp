#include "ending_pictures.h"

#include <cmath>

#include "canvas.h"
#include "castle_art.h"
#include "game_palette.h"

namespace {

// A sliding door: gold leaf with a pine bough, a lacquered frame and the finger pull on the
// side that meets the other door.
Canvas Door(bool left) {
    constexpr int W = 212, H = 400;
    Canvas c(W, H, Pal::Black);
    c.Grain(c.Bounds(), Pal::Gold, Pal::GoldCount, 8, 1, left ? 501 : 502);
    // Gold leaf squares.
    for (int y = 10; y < H; y += 40) c.Fill({10, y, W - 10, y + 1}, Pal::Gold + 6);
    for (int x = 10; x < W; x += 40) c.Fill({x, 10, x + 1, H - 10}, Pal::Gold + 6);
    // Pine: a trunk from the outer edge and clusters of needles.
    const int base = left ? 20 : W - 20, dir = left ? 1 : -1;
    for (int t = 0; t < 260; ++t) {
        const int x = base + dir * int(t * 0.55 + 14 * std::sin(t / 40.0)), y = H - 20 - t;
        c.Disc(x, y, 5 - t / 80, Pal::Wood + 2);
    }
    for (int k = 0; k < 6; ++k) {
        const int x = base + dir * (40 + k * 22), y = H - 90 - k * 40;
        c.Ellipse(x, y, 34, 12, Pal::Green + 3);
        c.Ellipse(x, y - 3, 28, 8, Pal::Green + 5);
    }
    c.Frame(c.Bounds(), Pal::Black);
    c.Bevel({1, 1, W - 1, H - 1}, Pal::Wood + 4, Pal::Wood + 1, 6);
    const int pull = left ? W - 26 : 26;
    c.Disc(pull, H / 2, 9, Pal::Grey + 1);
    c.Disc(pull, H / 2, 6, Pal::Gold + 10);
    return c;
}

Canvas Court() {
    Canvas c(640, 272, Pal::Black);
    c.Grain({0, 0, 640, 200}, Pal::Wood, Pal::WoodCount, 2, 1, 601);
    // Raised blinds along the top, pillars, steps and the tatami floor.
    for (int x = 0; x < 640; x += 4) c.Fill({x, 0, x + 2, 60}, Pal::Paper + 7);
    c.Fill({0, 60, 640, 66}, Pal::Red + 5);
    for (int x = 40; x < 640; x += 140) {
        c.Fill({x, 66, x + 18, 200}, Pal::Red + 6);
        c.Fill({x, 66, x + 4, 200}, Pal::Red + 8);
    }
    c.Fill({0, 200, 640, 272}, Pal::Green + 11);
    for (int x = 0; x < 640; x += 80) c.Fill({x, 200, x + 2, 272}, Pal::Green + 8);
    c.Fill({0, 236, 640, 238}, Pal::Green + 8);
    for (int s = 0; s < 4; ++s)
        c.Fill({240 - s * 20, 180 + s * 6, 400 + s * 20, 186 + s * 6}, Pal::Wood + 6 - s);
    // The golden screen behind the seat and the seated figure.
    c.Fill({230, 80, 410, 180}, Pal::Gold + 9);
    for (int x = 230; x < 410; x += 30) c.Fill({x, 80, x + 1, 180}, Pal::Gold + 6);
    c.Polygon({{290, 180}, {350, 180}, {338, 140}, {302, 140}}, Pal::Plum + 3);
    c.Disc(320, 130, 10, Pal::Skin + 9);
    c.Fill({314, 108, 326, 122}, Pal::Black);
    return c;
}

Canvas GreatCastle() {
    Canvas c(640, 272, Pal::Black);
    c.Gradient({0, 0, 640, 200}, Pal::Gold, 11, 6);
    c.Disc(520, 80, 34, Pal::TintHighlight);
    DrawHills(c, 200, 60, Pal::Green + 3, 611);
    c.Grain({0, 200, 640, 272}, Pal::Green, Pal::GreenCount, 5, 1, 612);
    c.Fill({0, 236, 640, 246}, Pal::Sea + 7);
    DrawKeep(c, 320, 236, 5, 2.2);
    for (int i = 0; i < 9; ++i) DrawPine(c, 30 + i * 72, 268, 30 + (i % 3) * 6);
    return c;
}

Canvas FallenCastle() {
    Canvas c(640, 475, Pal::Black);
    c.Gradient({0, 0, 640, 320}, Pal::Red, 0, 5);
    for (int i = 0; i < 60; ++i)
        c.Ellipse(int(Hash(uint32_t(i), 71) % 640), int(Hash(uint32_t(i), 72) % 220), 30, 10,
                  Pal::Grey + 1);
    DrawHills(c, 320, 50, Pal::Grey, 621);
    DrawKeep(c, 320, 320, 4, 1.9, true);
    // Calm dark ground where the closing words are written.
    c.Fill({0, 320, 640, 475}, Pal::Black);
    c.Grain({0, 320, 640, 350}, Pal::Grey, Pal::GreyCount, 0, 1, 622);
    return c;
}

}  // namespace

void WriteEndingPictures(const std::string& dir) {
    WritePicture(dir, "ENDING/FUSUMAL.BMP", Door(true));
    WritePicture(dir, "ENDING/FUSUMAR.BMP", Door(false));
    WritePicture(dir, "ENDING/KANPAKU.BMP", Court());
    WritePicture(dir, "ENDING/ENDSIRO.BMP", GreatCastle());
    WritePicture(dir, "ENDING/RAKUJYO.BMP", FallenCastle());
}
