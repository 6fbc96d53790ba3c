/*
 * Paints the pictures behind a battle: the field and deployment view in four weathers, the siege
 * board, the choosers and the castle views. WriteBattleBackgrounds runs one painter per picture,
 * each painter returns a finished Canvas, and Write stores it under GF/. Painters work back to
 * front, so the order of their calls decides what stays visible. Seeds come from constants, the
 * weather, a strip's position or the picture number, not from a clock.
 */
#include "battle_backgrounds.h"

#include <cmath>

#include "canvas.h"
#include "castle_art.h"
#include "game_palette.h"
#include "panel_style.h"
#include "platform/gfx/font.h"

namespace {

enum class Weather { Fine, Rain, Fog, Snow };

// ramp, count and base go to Grain together, with base an offset inside the ramp. lane, flank and
// line are complete palette indices, ready for Polygon and Line.
struct Ground {
    uint8_t ramp;
    int count, base;
    uint8_t lane, flank, line;
};

Ground GroundOf(Weather w) {
    switch (w) {
        case Weather::Rain:
            return {Pal::Green, Pal::GreenCount, 4, Pal::Green + 5, Pal::Green + 3, Pal::Green + 1};
        case Weather::Fog:
            return {Pal::Green,      Pal::GreenCount, 11,
                    Pal::Green + 12, Pal::Green + 11, Pal::Green + 8};
        case Weather::Snow:
            return {Pal::Snow, Pal::SnowCount, 2, Pal::Snow + 3, Pal::Snow + 1, Pal::Grey + 8};
        case Weather::Fine:
            break;
    }
    return {Pal::Green, Pal::GreenCount, 7, Pal::Green + 9, Pal::Green + 7, Pal::Green + 4};
}

// The 7 x 8 board of diamonds, `dy` lower in the deployment view.
void Board(Canvas& c, Weather w, int dy) {
    const Ground g = GroundOf(w);
    for (int r = 0; r < 7; ++r)
        for (int col = 0; col < 8; ++col) {
            // One step in r moves 44 right and 22 down, one step in col 44 left and 22 down. With
            // dy 0 the first cell is centred on (342, 77) and the last, r 6 and col 7, on (298,
            // 363).
            const int x = 320 + 44 * r - 44 * col + 22, y = 38 + 22 * r + 22 * col + 39 + dy;
            const bool flank = r == 0 || r == 6;
            uint8_t fill = flank ? g.flank : g.lane;
            // Odd cells take the palette entry just before the plain one, which makes the checker.
            // lane and flank therefore need an entry below them in the same ramp; for snow the
            // flank goes from Snow + 1 to Snow + 0.
            if ((r + col) % 2) fill = uint8_t(fill - 1);
            c.Polygon({{x, y - 21}, {x + 43, y}, {x, y + 21}, {x - 43, y}}, fill);
            // Just the two right-hand edges are drawn, because the left ones are the right-hand
            // edges of the neighbours at r - 1 and col + 1. The fill stops a pixel short so that
            // it does not cover those lines.
            c.Line(x, y - 22, x + 44, y, g.line);
            c.Line(x + 44, y, x, y + 22, g.line);
        }
}

void Sky(Canvas& c, const TRect& r, Weather w) {
    switch (w) {
        case Weather::Fine:
            c.Gradient(r, Pal::Sea, 11, 8);
            break;
        case Weather::Rain:
            c.Gradient(r, Pal::Grey, 3, 6);
            break;
        case Weather::Fog:
            c.Gradient(r, Pal::Grey, 8, 10);
            break;
        case Weather::Snow:
            c.Gradient(r, Pal::Grey, 6, 9);
            break;
    }
}

void WeatherOver(Canvas& c, const TRect& r, Weather w, uint32_t seed) {
    if (w == Weather::Rain)
        for (int i = 0; i < 700; ++i) {
            // Index and seed pick the place, so a given seed repeats its rain. The extra 1 in the
            // second Hash keeps y from following x, and the remainders keep the starting point
            // inside r.
            const int x = r.left + int(Hash(uint32_t(i), seed) % uint32_t(r.Width()));
            const int y = r.top + int(Hash(uint32_t(i), seed, 1) % uint32_t(r.Height()));
            c.Line(x, y, x - 2, y + 6, Pal::Grey + 8);
        }
    if (w == Weather::Snow)
        for (int i = 0; i < 900; ++i) {
            const int x = r.left + int(Hash(uint32_t(i), seed) % uint32_t(r.Width()));
            const int y = r.top + int(Hash(uint32_t(i), seed, 1) % uint32_t(r.Height()));
            c.Set(x, y, Pal::BaseWhite);
            if (i % 3 == 0) c.Set(x + 1, y, Pal::Snow + 4);
        }
    if (w == Weather::Fog)
        // Drifting banks of mist: a checker veil where the bands run.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((x + y) % 2 == 0 && std::sin(y / 9.0 + 2.5 * std::sin(x / 71.0 + seed)) > 0.6 &&
                    std::sin(x / 43.0 - y / 61.0 + seed) > 0.1)
                    c.Set(x, y, Pal::Snow + 1);
}

// A wooden strip 68 pixels high with a gold line in its first and last row. top goes into the
// seed, so the strips at 0 and 370 use different ones, 5 and 375.
void Band(Canvas& c, int top) {
    c.Grain({0, top, c.Width(), top + 68}, Pal::Wood, Pal::WoodCount, 1, 1, uint32_t(top + 5));
    c.Fill({0, top, c.Width(), top + 1}, Pal::Gold + 4);
    c.Fill({0, top + 67, c.Width(), top + 68}, Pal::Gold + 4);
}

Canvas Field(Weather w) {
    Canvas c(634, 438, Pal::Black);
    const Ground g = GroundOf(w);
    c.Grain({0, 68, 634, 370}, g.ramp, g.count, g.base, 1, 77 + uint32_t(w));
    Board(c, w, 0);
    WeatherOver(c, {0, 68, 634, 370}, w, 99 + uint32_t(w));
    // The bands go on last because the board is taller than the gap between them: its outer tips
    // lie at y 55 and 385, while the gap runs from 68 to 370. They also cover rain that falls past
    // 370.
    Band(c, 0);
    Band(c, 370);
    return c;
}

// The weather announcement and deployment view: sky and hills above the lowered board.
Canvas Deployment(Weather w) {
    Canvas c(635, 438, Pal::Black);
    const Ground g = GroundOf(w);
    Sky(c, {0, 0, 635, 140}, w);
    if (w == Weather::Fine) c.Disc(520, 40, 18, Pal::Gold + 11);
    DrawHills(c, 120, 50,
              w == Weather::Snow  ? Pal::Snow + 1
              : w == Weather::Fog ? Pal::Grey + 8
                                  : Pal::Green + 2,
              5);
    DrawHills(c, 140, 35,
              w == Weather::Snow  ? Pal::Grey + 8
              : w == Weather::Fog ? Pal::Grey + 7
                                  : Pal::Green + 3,
              6);
    // Painted after the hills so that the ground hides whatever they draw from row 130 down. The
    // board, lowered by 74, has its top tip at 129, right at the start of the ground.
    c.Grain({0, 130, 635, 438}, g.ramp, g.count, g.base, 1, 88 + uint32_t(w));
    Board(c, w, 74);
    WeatherOver(c, c.Bounds(), w, 111 + uint32_t(w));
    return c;
}

Canvas CombatantPanel() {
    Canvas c = Panel(634, 68, Look::Lacquer, 44);
    Well(c, {6, 20, 122, 46}, Look::Lacquer);
    Well(c, {217, 15, 477, 29}, Look::Lacquer);
    Well(c, {217, 39, 477, 53}, Look::Lacquer);
    for (int i = 0; i < 3; ++i) {
        const int cx = 520 + i * 40;
        // The largest disc goes first, so the smaller ones leave rings 4 and 6 pixels wide.
        c.Disc(cx, 34, 14, Pal::Wood + 4);
        c.Disc(cx, 34, 10, Pal::Wood + 1);
        c.Disc(cx, 34, 4, Pal::Gold + 6);
    }
    return c;
}

Canvas SiegeBoard() {
    Canvas c = Panel(640, 395, Look::Dark, 45);
    Well(c, {8, 3, 268, 101}, Look::Dark);
    Well(c, {9, 102, 266, 139}, Look::Dark);
    Caption(c, 200, 104, "地形", Look::Dark);
    Caption(c, 12, 121, "Lv", Look::Dark);
    Caption(c, 124, 121, "兵糧", Look::Dark);
    Caption(c, 208, 121, "町", Look::Dark);
    Well(c, {9, 146, 266, 178}, Look::Dark);
    c.Text(20, 154, "軍資金", Gothic(20, true), Pal::Gold + 9);
    Well(c, {13, 184, 620, 210}, Look::Dark);
    for (int k = 0; k < 3; ++k) {
        Well(c, TRect::FromSize(275, 5 + 60 * k, 356, 52), Look::Dark);
        Well(c, TRect::FromSize(10, 217 + 60 * k, 356, 52), Look::Dark);
    }
    Well(c, {374, 215, 634, 250}, Look::Dark);
    c.Fill({374, 250, 634, 264}, Pal::Indigo + 2);
    return c;
}

// The wells share the sizes of the faces in button_faces.cpp: 112 x 35 for formations, 83 x 27 for
// reserves, 44 x 28 and 134 x 27 for orders. Change both together. An empty prompt draws no text,
// but the pointer must not be null.
Canvas Chooser(int w, int h, const std::vector<TRect>& wells, const char* prompt, uint32_t seed) {
    Canvas c = Panel(w, h, Look::Lacquer, seed);
    for (const TRect& r : wells) Well(c, r, Look::Lacquer);
    if (*prompt) c.TextShadow(12, 16, prompt, Gothic(20, true), Pal::Gold + 10, Pal::Black);
    return c;
}

// Twelve touching cells of 127 x 68, row by row. They end at x 516 and, for top 34, at y 238,
// inside the 524 x 242 chooser.
std::vector<TRect> Cards(int top) {
    std::vector<TRect> r;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            r.push_back(TRect::FromSize(8 + 127 * col, top + 68 * row, 127, 68));
    return r;
}

// Six order wells with one-pixel gaps span x 5 to 139, the width of the long well below them. The
// optional card ends at y 162, so its picture is 164 high instead of 95.
std::vector<TRect> OrderWells(bool card) {
    std::vector<TRect> r;
    for (int row = 0; row < 2; ++row)
        for (int x : {5, 50, 95}) r.push_back(TRect::FromSize(x, 5 + 29 * row, 44, 28));
    r.push_back(TRect::FromSize(5, 63, 134, 27));
    if (card) r.push_back(TRect::FromSize(8, 94, 127, 68));
    return r;
}

// Castle views: size grows with the picture number's band (forts, hill castles, great keeps),
// sky and setting vary within a band.
Canvas CastleView(int n) {
    Canvas c(260, 98, Pal::Black);
    // Picture 6, for example, gives band 1 and variant 2: a hill castle under the Sea sky with a
    // moat, since even variants have one.
    const int band = n / 4, variant = n % 4;
    c.Gradient({0, 0, 260, 60},
               variant == 1   ? Pal::Gold
               : variant == 3 ? Pal::Indigo
                              : Pal::Sea,
               variant == 1   ? 7
               : variant == 3 ? 3
                              : 8,
               variant == 1   ? 11
               : variant == 3 ? 6
                              : 11);
    DrawHills(c, 70, 26 + band * 4, variant == 3 ? Pal::Indigo + 2 : Pal::Green + 4,
              uint32_t(n * 3 + 1));
    const bool moat = variant % 2 == 0;
    c.Grain({0, 70, 260, 98}, Pal::Green, Pal::GreenCount, 5, 1, uint32_t(n + 200));
    if (moat) c.Fill({0, 86, 260, 92}, Pal::Sea + 6);
    const int ground = moat ? 86 : 90;
    if (band == 0) {
        // A fort: palisade and a watch tower.
        for (int x = 60; x < 200; x += 4) c.Fill({x, ground - 16, x + 3, ground}, Pal::Wood + 4);
        c.Fill({118, ground - 40, 142, ground - 16}, Pal::Wood + 5);
        c.Polygon({{112, ground - 40}, {148, ground - 40}, {130, ground - 52}}, Pal::Wood + 2);
    } else {
        // A hill under the keep for hill castles.
        if (band == 1) c.Ellipse(130, ground, 100, 18, Pal::Green + 3);
        DrawKeep(c, 130, ground - (band == 1 ? 12 : 0), band + 1, band == 1 ? 0.85 : 1.0);
    }
    for (int i = 0; i < 5; ++i) DrawPine(c, 12 + i * 53 + (n * 7) % 20, 96, 14 + (i * 5) % 8);
    c.Frame(c.Bounds(), Pal::Black);
    return c;
}

void Write(const std::string& dir, const std::string& name, const Canvas& c) {
    WritePicture(dir, "GF/" + name, c);
}

}  // namespace

void WriteBattleBackgrounds(const std::string& dir) {
    const struct {
        const char* letter;
        Weather weather;
    } weathers[] = {
        {"H", Weather::Fine}, {"A", Weather::Rain}, {"K", Weather::Fog}, {"Y", Weather::Snow}};
    for (const auto& w : weathers) {
        Write(dir, std::string("FOp") + w.letter + "Bg.BMP", Field(w.weather));
        Write(dir, std::string("FOpP") + w.letter + "Bg.BMP", Deployment(w.weather));
    }
    Write(dir, "BattleBd.bmp", CombatantPanel());
    Write(dir, "COpBg.bmp", SiegeBoard());
    std::vector<TRect> formation;
    for (int x : {4, 118, 232, 346, 460}) formation.push_back(TRect::FromSize(x, 56, 112, 35));
    formation.push_back(TRect::FromSize(400, 4, 112, 35));
    Write(dir, "SZinBg.bmp", Chooser(580, 100, formation, "陣形を選んで下さい", 46));
    std::vector<TRect> reserve;
    for (int y : {26, 54})
        for (int x : {4, 89, 174}) reserve.push_back(TRect::FromSize(x, y, 83, 27));
    Write(dir, "SelUBg.bmp", Chooser(261, 85, reserve, "", 47));
    Write(dir, "SelBBg.bmp", Chooser(524, 242, Cards(34), "", 48));
    Write(dir, "PUnitBg.bmp", Chooser(524, 242, Cards(33), "", 49));
    Write(dir, "FComBg1.bmp", Chooser(144, 95, OrderWells(false), "", 50));
    Write(dir, "FComBg2.bmp", Chooser(144, 164, OrderWells(true), "", 51));
    // Twelve pictures fill three bands of four. A thirteenth would reach band 3, which CastleView
    // has no setting of its own for and would draw like band 2 with a larger keep argument.
    for (int n = 0; n < CastlePictureCount; ++n)
        Write(dir, "SIROPIC" + std::to_string(n) + ".BMP", CastleView(n));
}
