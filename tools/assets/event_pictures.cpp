/*
 * Paints the event pictures from a table that gives each one a title, a sky and a set of motif
 * bits. Scene draws the layers from back to front in the full game palette, then lays the title on
 * top. ToEventTable reduces the result to the 64 kept colours, and WriteEventPictures saves it
 * under EVENT/. The row number in the table seeds the hills and the ground, so the order of the
 * rows affects how the pictures look.
 */
#include "event_pictures.h"

#include <cmath>
#include <vector>

#include "canvas.h"
#include "castle_art.h"
#include "game_palette.h"
#include "platform/gfx/font.h"
#include "platform/gfx/memory_dc.h"

namespace {

constexpr int W = 471, H = 268;

// The 64 game-palette entries an event picture keeps; scenes are drawn in the game palette
// and each pixel then takes the nearest of these.
constexpr uint8_t EventColors[64] = {
    Pal::Black,      Pal::Grey,          Pal::Grey + 1,    Pal::Grey + 2,   Pal::Grey + 3,
    Pal::Grey + 4,   Pal::Grey + 5,      Pal::Grey + 6,    Pal::Grey + 7,   Pal::Grey + 8,
    Pal::Grey + 9,   Pal::Grey + 10,     Pal::Paper,       Pal::Paper + 3,  Pal::Paper + 6,
    Pal::Paper + 9,  Pal::Paper + 11,    Pal::Wood,        Pal::Wood + 2,   Pal::Wood + 4,
    Pal::Wood + 6,   Pal::Wood + 9,      Pal::Green,       Pal::Green + 2,  Pal::Green + 4,
    Pal::Green + 6,  Pal::Green + 8,     Pal::Green + 10,  Pal::Green + 12, Pal::Green + 15,
    Pal::Sea,        Pal::Sea + 3,       Pal::Sea + 6,     Pal::Sea + 8,    Pal::Sea + 10,
    Pal::Sea + 11,   Pal::Red,           Pal::Red + 3,     Pal::Red + 6,    Pal::Red + 8,
    Pal::Red + 11,   Pal::Gold,          Pal::Gold + 3,    Pal::Gold + 6,   Pal::Gold + 8,
    Pal::Gold + 10,  Pal::Gold + 11,     Pal::Indigo,      Pal::Indigo + 3, Pal::Indigo + 6,
    Pal::Indigo + 9, Pal::Teal + 2,      Pal::Teal + 6,    Pal::Skin + 3,   Pal::Skin + 7,
    Pal::Skin + 10,  Pal::Plum + 2,      Pal::Plum + 6,    Pal::Snow + 1,   Pal::Snow + 4,
    Pal::TintOrange, Pal::TintHighlight, Pal::TintBlossom, Pal::BaseWhite};

enum class Sky { Day, Grey, Storm, Dusk, Night, Hot };
// One bit per motif, so a scene can combine them with |. A new motif needs the next unused power
// of two, 1048576.
enum Motif : unsigned {
    Village = 1,
    Field = 2,
    // Draws nothing alone: with Mountain it adds a glittering mine mouth, and with Field it
    // colours the crop.
    Gold = 4,
    Cracks = 8,
    Rain = 16,
    // Besides the flakes, it switches the hills, the ground and the house roofs to snow colours.
    SnowFall = 32,
    Wind = 64,
    Crowd = 128,
    Ship = 256,
    Keep = 512,
    // Scatters flames over the ground and also sets the keep alight when Keep is present.
    Fire = 1024,
    Mountain = 2048,
    Scroll = 4096,
    Moon = 8192,
    Sun = 16384,
    Flood = 32768,
    // Changes the ground ramp and the crop colour and has no shape of its own.
    Withered = 65536,
    Scaffold = 131072,
    Procession = 262144,
    // Read only while drawing a Crowd.
    WhiteBanners = 524288,
};

struct EventScene {
    const char* file;
    const char* title;
    Sky sky;
    unsigned motifs;
};

// A scene's position is its seed. Inserting a row in the middle changes the hills and ground grain
// of the scenes after it, while adding one at the end leaves the others as they were.
constexpr EventScene Scenes[] = {
    {"E1.BMP", "大地震発生！！", Sky::Grey, Village | Cracks | Mountain},
    {"E2.BMP", "大雨", Sky::Storm, Village | Field | Rain | Flood},
    {"E3.BMP", "旱魃", Sky::Hot, Field | Withered | Sun},
    {"E4.BMP", "台風", Sky::Storm, Village | Wind | Rain},
    {"E5.BMP", "大雪", Sky::Grey, Village | SnowFall | Mountain},
    {"E6.BMP", "凶作", Sky::Grey, Field | Withered | Village},
    {"E7.BMP", "豊作", Sky::Day, Field | Gold | Village | Sun},
    {"E8.BMP", "飢饉", Sky::Dusk, Field | Withered | Village},
    {"E9.BMP", "疫病", Sky::Night, Village | Moon},
    {"E10.BMP", "百姓一揆", Sky::Dusk, Crowd | Fire | Village},
    {"E11.BMP", "一向一揆", Sky::Dusk, Crowd | WhiteBanners | Fire},
    {"E13.BMP", "鉱山発見", Sky::Day, Mountain | Gold},
    {"E16.BMP", "南蛮貿易", Sky::Day, Ship},
    {"E17.BMP", "築城法の改善", Sky::Day, Keep | Scaffold},
    {"E18.BMP", "朝廷からの使者", Sky::Day, Procession | Village},
    {"E19.BMP", "将軍の御動座", Sky::Dusk, Procession | Keep},
    {"E20.BMP", "武将の謀反", Sky::Night, Keep | Fire | Moon},
    {"E20_1.BMP", "名医の来訪", Sky::Day, Village | Scroll},
    {"E23.BMP", "臣従大名の離反", Sky::Storm, Crowd | Keep},
    {"E24.BMP", "従属大名の独立", Sky::Dusk, Keep | Crowd},
    {"E25.BMP", "御家再興", Sky::Day, Keep | Sun},
    {"E25_1.BMP", "御家騒動", Sky::Night, Keep | Moon},
    {"E26.BMP", "剣豪の来訪", Sky::Night, Moon | Mountain | Procession},
    {"E27.BMP", "兵法の講義", Sky::Day, Scroll | Village},
    {"E28.BMP", "明・南蛮の新知識", Sky::Day, Scroll | Ship},
    {"E14.BMP", "廃鉱", Sky::Grey, Mountain | Withered},
};

// Fills down to y = 160, which must match `horizon` in Scene. The last two numbers are steps
// within the colour ramp, first for the top row and then for the bottom.
void DrawSky(Canvas& c, Sky s) {
    const TRect sky{0, 0, W, 160};
    switch (s) {
        case Sky::Day:
            c.Gradient(sky, Pal::Sea, 7, 11);
            break;
        case Sky::Grey:
            c.Gradient(sky, Pal::Grey, 5, 9);
            break;
        case Sky::Storm:
            c.Gradient(sky, Pal::Grey, 1, 5);
            break;
        case Sky::Dusk:
            c.Gradient(sky, Pal::Red, 4, 10);
            break;
        case Sky::Night:
            c.Gradient(sky, Pal::Indigo, 0, 4);
            break;
        case Sky::Hot:
            c.Gradient(sky, Pal::Gold, 7, 11);
            break;
    }
}

// `x` and `w` give the walls, and the eaves reach 6 pixels past them on both sides. The roof
// overlaps the top row of the wall, so it has to be drawn after the frame.
void House(Canvas& c, int x, int ground, int w, bool snow) {
    c.Fill({x, ground - 18, x + w, ground}, Pal::Paper + 9);
    c.Frame({x, ground - 18, x + w, ground}, Pal::Wood + 2);
    c.Fill({x + w / 2 - 3, ground - 12, x + w / 2 + 3, ground}, Pal::Wood + 2);
    c.Polygon({{x - 6, ground - 17}, {x + w + 6, ground - 17}, {x + w / 2, ground - 34}},
              snow ? Pal::Snow + 4 : Pal::Wood + 4);
}

// (x, y) is the point between the feet. A banner of 0 means none, so palette index 0 cannot serve
// as a banner colour.
void Figure(Canvas& c, int x, int y, uint8_t cloth, bool spear, uint8_t banner) {
    c.Fill({x - 3, y - 14, x + 4, y - 3}, cloth);
    c.Line(x - 2, y - 3, x - 3, y, Pal::Grey + 1);
    c.Line(x + 2, y - 3, x + 3, y, Pal::Grey + 1);
    c.Disc(x, y - 17, 3, Pal::Skin + 7);
    if (spear) c.Line(x + 4, y - 4, x + 9, y - 34, Pal::Wood + 6);
    if (banner) {
        c.Line(x - 4, y - 10, x - 4, y - 40, Pal::Wood + 4);
        c.Fill({x - 3, y - 40, x + 6, y - 22}, banner);
    }
}

// Each layer covers the ones before it, so moving a block changes what stands in front. Shapes may
// run over the edge, since Canvas clips them.
Canvas Scene(const EventScene& e, int row) {
    Canvas c(W, H, Pal::Black);
    DrawSky(c, e.sky);
    const int horizon = 160;
    const bool snow = e.motifs & SnowFall;
    if (e.motifs & Sun)
        c.Disc(380, 50, 24, e.sky == Sky::Hot ? Pal::TintHighlight : Pal::Gold + 11);
    if (e.motifs & Moon) {
        c.Disc(390, 46, 20, Pal::Paper + 11);
        // A second disc in roughly the sky's colour cuts the moon to a crescent. The night sky
        // runs from step 0 to 4 over 160 rows, so at y = 40 it is near step 1, hence Indigo + 1.
        c.Disc(398, 40, 18, e.sky == Sky::Night ? Pal::Indigo + 1 : Pal::Grey + 5);
    }
    // Hills come before the ground and end at the horizon. With Mountain their columns are 9 to 90
    // pixels high, otherwise 4 to 40.
    DrawHills(c, horizon, (e.motifs & Mountain) ? 90 : 40,
              snow                  ? Pal::Snow + 1
              : e.sky == Sky::Night ? Pal::Indigo + 2
                                    : Pal::Green + 3,
              uint32_t(row + 7));
    if (e.motifs & Mountain && e.motifs & Gold) {
        // The mouth reaches 6 pixels below the horizon, and the ground painted next cuts it off
        // level.
        c.Ellipse(230, horizon - 10, 22, 16, Pal::Black);
        for (int i = 0; i < 30; ++i)
            c.Set(210 + int(Hash(uint32_t(i), 3) % 40),
                  horizon - 24 + int(Hash(uint32_t(i), 4) % 28), Pal::TintHighlight);
    }
    // Ground.
    const uint8_t groundRamp = snow ? Pal::Snow : (e.motifs & Withered) ? Pal::Gold : Pal::Green;
    const int groundBase = snow ? 3 : (e.motifs & Withered) ? 4 : 7;
    c.Grain({0, horizon, W, H}, groundRamp, snow ? Pal::SnowCount : 10, groundBase, 1,
            uint32_t(row * 13));
    if (e.motifs & Ship) {
        // The sea replaces the ground just painted, while hull, masts and sails go over both sea
        // and sky. Sails are 56 wide on masts 70 apart, leaving gaps of 14.
        c.Gradient({0, horizon, W, H}, Pal::Sea, 5, 8);
        c.Polygon({{120, 210}, {360, 210}, {330, 240}, {150, 240}}, Pal::Wood + 2);
        for (int m = 0; m < 3; ++m) {
            const int mx = 170 + m * 70;
            c.Line(mx, 210, mx, 110, Pal::Wood + 1);
            c.Fill({mx - 28, 120, mx + 28, 190}, Pal::Paper + 10);
            c.Frame({mx - 28, 120, mx + 28, 190}, Pal::Paper + 5);
        }
    }
    if (e.motifs & Field)
        for (int y = horizon + 10; y < H; y += 10)
            for (int x = (y / 10 % 2) * 6; x < W; x += 12) {
                const uint8_t crop = (e.motifs & Gold)       ? Pal::Gold + 9
                                     : (e.motifs & Withered) ? Pal::Wood + 5
                                                             : Pal::Green + 11;
                c.Line(x, y, x + 2, y - 6, crop);
            }
    // Painted after the crops so that it drowns the lower rows, and before the houses, whose feet
    // at 200 and 210 stay above the water.
    if (e.motifs & Flood) c.Fill({0, 225, W, H}, Pal::Sea + 6);
    if (e.motifs & Cracks)
        for (int k = 0; k < 4; ++k) {
            int x = 60 + k * 110, y = horizon + 5;
            while (y < H) {
                // The sidestep of -10 to 10 is hashed from the current point, so a crack takes the
                // same path on each run. From y = 165 it takes nine steps of 12, the last one
                // running past the bottom edge.
                const int nx = x + int(Hash(uint32_t(x), uint32_t(y)) % 21) - 10;
                c.Line(x, y, nx, y + 12, Pal::Black);
                c.Line(x + 1, y, nx + 1, y + 12, Pal::Wood + 1);
                x = nx, y += 12;
            }
        }
    if (e.motifs & Village)
        for (int i = 0; i < 5; ++i) House(c, 30 + i * 90, horizon + 40 + (i % 2) * 10, 44, snow);
    // Three tiers at scale 1.4 rise about 83 pixels from y = 180.
    if (e.motifs & Keep) DrawKeep(c, 235, horizon + 20, 3, 1.4, (e.motifs & Fire) != 0);
    if (e.motifs & Scaffold)
        for (int x = 160; x <= 310; x += 15) {
            c.Line(x, horizon + 20, x, 60, Pal::Wood + 6);
            if (x % 30 == 10) c.Line(160, x - 40, 310, x - 40, Pal::Wood + 6);
        }
    if (e.motifs & Crowd)
        for (int i = 0; i < 18; ++i) {
            const int x = 30 + i * 24 + int(Hash(uint32_t(i), 8) % 10),
                      y = 230 + int(Hash(uint32_t(i), 9) % 20);
            const uint8_t banner = (e.motifs & WhiteBanners) ? Pal::Snow + 4
                                   : i % 3 == 0              ? Pal::Red + 8
                                                             : 0;
            // Testing i % 3 again limits white banners to every third figure as well, which makes
            // six among the eighteen.
            Figure(c, x, y, Pal::Wood + 4, true, i % 3 == 0 ? banner : 0);
        }
    if (e.motifs & Procession)
        for (int i = 0; i < 7; ++i)
            Figure(c, 80 + i * 45, 240, i == 3 ? Pal::Plum + 6 : Pal::Indigo + 6, false,
                   i % 3 == 1 ? Pal::Gold + 9 : 0);
    if (e.motifs & Scroll) {
        c.Fill({140, 190, 330, 250}, Pal::Paper + 11);
        c.Fill({132, 186, 140, 254}, Pal::Wood + 3);
        c.Fill({330, 186, 338, 254}, Pal::Wood + 3);
        // Columns of writing run from right to left, x = 310 down to 163. They are 16 to 45 long
        // and end by y = 241, inside the paper.
        for (int l = 0; l < 8; ++l)
            c.Fill({310 - l * 21, 196, 314 - l * 21, 196 + 16 + int(Hash(uint32_t(l)) % 30)},
                   Pal::Grey + 1);
    }
    if (e.motifs & Fire)
        for (int i = 0; i < 14; ++i) {
            // Feet of the flames lie between y = 180 and 229, and they are drawn after the
            // figures, so they burn in front of them.
            const int x = 20 + int(Hash(uint32_t(i), 21) % (W - 40)),
                      y = horizon + 10 + int(Hash(uint32_t(i), 22) % 50);
            c.Polygon({{x - 8, y + 10}, {x, y - 18}, {x + 8, y + 10}},
                      i % 2 ? Pal::TintOrange : Pal::Red + 8);
        }
    if (e.motifs & Rain)
        for (int i = 0; i < 600; ++i) {
            const int x = int(Hash(uint32_t(i), 31) % W), y = int(Hash(uint32_t(i), 32) % H);
            c.Line(x, y, x - 3, y + 9, Pal::Grey + 8);
        }
    if (e.motifs & Wind)
        for (int k = 0; k < 6; ++k)
            for (int t = 0; t < 200; ++t) {
                // Six spiral arms start one radian apart and make about one and a half turns. They
                // widen from 20 to 219 pixels across but only 10 to 109 down, which gives a
                // flattened whirl.
                const double a = t * 0.05 + k;
                c.Set(235 + int((20 + t) * std::cos(a)), 70 + int((10 + t / 2) * std::sin(a)),
                      Pal::Grey + 9);
            }
    if (snow)
        for (int i = 0; i < 500; ++i)
            c.Disc(int(Hash(uint32_t(i), 41) % W), int(Hash(uint32_t(i), 42) % H), i % 4 ? 0 : 1,
                   Pal::BaseWhite);
    // Title on a paper tag, top left.
    const TFont& f = Gothic(20, true);
    // The tag is sized from the measured title plus 8 pixels on both sides. It comes after the
    // weather so that rain and snow do not cross the words.
    const int tw = c.TextWidth(e.title, f);
    c.Fill({8, 8, 8 + tw + 16, 38}, Pal::Paper + 10);
    c.Frame({8, 8, 8 + tw + 16, 38}, Pal::Wood + 1);
    c.Text(16, 13, e.title, f, Pal::Red + 2);
    c.Frame(c.Bounds(), Pal::Black);
    return c;
}

// The scene in the event table: 64 entries, indices 0-63 only.
Canvas ToEventTable(const Canvas& scene) {
    std::vector<TColor> table;
    // The order of EventColors becomes the index order in the saved picture, so reordering that
    // list renumbers the pixels.
    for (uint8_t i : EventColors) table.push_back(GamePaletteColors()[i]);
    Canvas out(W, H, table);
    uint8_t map[256];
    // Matching the 256 palette entries once saves a nearest-colour search for each of the 126228
    // pixels. Colours outside the kept set, such as the title's Pal::Red + 2, are replaced here by
    // the closest kept one.
    for (int i = 0; i < 256; ++i) map[i] = NearestColorIndex(table, GamePaletteColors()[size_t(i)]);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) out.Set(x, y, map[scene.At(x, y)]);
    return out;
}

}  // namespace

// `row` advances once per scene, in table order, and supplies the seed.
void WriteEventPictures(const std::string& dir) {
    int row = 0;
    for (const EventScene& e : Scenes)
        WritePicture(dir, std::string("EVENT/") + e.file, ToEventTable(Scene(e, row++)));
}
