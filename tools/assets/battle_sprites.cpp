/*
 * Draws the battle board's units, order effects and cell markers and stores each as a numbered
 * bitmap under RES/. Two id tables in WriteBattleSprites drive the work. Unit and EffectFrame both
 * choose colours for the side, ask FormationPlaces where the men stand, and call Soldier for each
 * place. Variation comes from Hash over seeds built from the sprite's own parameters, so a sprite
 * does not depend on which others were drawn before it.
 */
#include "battle_sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "game_palette.h"

namespace {

constexpr int SpriteW = 90, SpriteH = 62, MarkerH = 45;
// Centre of the cell's ground diamond inside a sprite.
constexpr int GroundX = 45, GroundY = 39;

enum class Pose { Stand, Kneel, Reel, Ride, Aim, Thrust, Run };

struct Colors {
    uint8_t banner, bannerDark, armour, armourLight, skin, spear;
};

// ghost overrides both side and dim. Side 0 is indigo and other values are red. Dimming subtracts
// from palette indices, so each base offset must be at least as large as what is taken off, or the
// colour slips into the ramp before it: indigo armour goes from + 2 to + 1.
Colors SideColors(int side, bool dim, bool ghost) {
    if (ghost)
        return {Pal::Gold + 10, Pal::Gold + 6, Pal::Gold + 4,
                Pal::Gold + 7,  Pal::Gold + 9, Pal::Gold + 8};
    Colors c = side == 0 ? Colors{Pal::Indigo + 7, Pal::Indigo + 3, Pal::Indigo + 2,
                                  Pal::Indigo + 5, Pal::Skin + 8,   Pal::Wood + 9}
                         : Colors{Pal::Red + 8, Pal::Red + 4,  Pal::Red + 3,
                                  Pal::Red + 6, Pal::Skin + 8, Pal::Wood + 9};
    if (dim) {
        c.banner = uint8_t(c.banner - 3);
        c.bannerDark = uint8_t(c.bannerDark - 1);
        c.armour = uint8_t(c.armour - 1);
        c.armourLight = uint8_t(c.armourLight - 2);
        c.skin = Pal::Skin + 5;
        c.spear = Pal::Wood + 6;
    }
    return c;
}

// One soldier with his feet at (x, y), facing right (dir 1) or left (-1).
void Soldier(Canvas& c, int x, int y, int dir, Pose pose, const Colors& k, uint32_t seed) {
    if (pose == Pose::Ride) {
        c.Ellipse(x, y - 6, 7, 3, Pal::Wood + 3);  // horse
        c.Line(x - 5, y - 3, x - 5, y, Pal::Wood + 2);
        c.Line(x + 5, y - 3, x + 5, y, Pal::Wood + 2);
        c.Line(x + 6 * dir, y - 8, x + 9 * dir, y - 11, Pal::Wood + 3);
        c.Disc(x + 9 * dir, y - 11, 1, Pal::Wood + 2);
        // Lifts the rider onto the horse. Everything below is measured from y, so his body, head,
        // flag and spear rise together.
        y -= 8;
    }
    if (pose != Pose::Ride) c.Line(x - 3, y + 1, x + 3, y + 1, Pal::Grey + 2);  // shadow
    // Head, flag and weapon heights follow from body. With 8, the torso covers rows y - 11 to y -
    // 4 and the head starts at y - 13; with 5, for kneeling and aiming, the head starts at y - 10.
    const int body = pose == Pose::Kneel || pose == Pose::Aim ? 5 : 8;
    const int lean = pose == Pose::Run || pose == Pose::Thrust ? dir : 0;
    const int tilt = pose == Pose::Reel ? int(Hash(seed) % 5) - 2 : 0;
    // Legs, body, head and helmet.
    if (pose != Pose::Ride) {
        c.Line(x - 1, y, x - 1 + (pose == Pose::Run ? -dir : 0), y - 3, Pal::Grey);
        c.Line(x + 1, y, x + 1 + (pose == Pose::Run ? dir : 0), y - 3, Pal::Grey);
    }
    c.Fill({x - 2 + lean, y - 3 - body, x + 3 + lean, y - 3}, k.armour);
    c.Fill({x - 1 + lean, y - 2 - body, x + 1 + lean, y - 4}, k.armourLight);
    const int hx = x + lean + tilt, hy = y - 5 - body;
    c.Fill({hx - 1, hy, hx + 2, hy + 2}, k.skin);
    c.Fill({hx - 2, hy - 1, hx + 3, hy}, Pal::Grey);
    c.Fill({hx - 1, hy - 2, hx + 2, hy - 1}, Pal::Grey);
    // The small back flag.
    c.Line(hx - dir * 2, hy + 2, hx - dir * 2, hy - 6, k.bannerDark);
    // min and max keep left below right for both directions. Facing right the cloth covers hx - 5
    // to hx - 2, facing left hx + 2 to hx + 5, and so it trails behind the man and hides the upper
    // part of the pole.
    c.Fill({std::min(hx - dir * 2, hx - dir * 5), hy - 6, std::max(hx - dir * 2, hx - dir * 5) + 1,
            hy - 2},
           k.banner);
    // The weapon.
    switch (pose) {
        case Pose::Aim:
            c.Line(hx + dir, hy + 3, hx + 8 * dir, hy + 1, Pal::Grey);
            break;
        case Pose::Thrust:
        case Pose::Run:
            c.Line(hx, hy + 4, hx + 13 * dir, hy - 2, k.spear);
            c.Set(hx + 14 * dir, hy - 3, Pal::Snow + 3);
            break;
        case Pose::Reel:
            c.Line(hx, hy + 4, hx + int(Hash(seed, 1) % 15) - 7, hy - 8, k.spear);
            break;
        case Pose::Kneel:
            c.Line(hx + dir, hy + 4, hx + 9 * dir, hy - 9, k.spear);
            break;
        default:
            c.Line(hx + 2 * dir, hy + 6, hx + 3 * dir, hy - 12, k.spear);
            c.Set(hx + 3 * dir, hy - 13, Pal::Snow + 3);
    }
}

// Standard-bearer's tall banner.
void Nobori(Canvas& c, int x, int y, const Colors& k) {
    c.Line(x, y, x, y - 30, Pal::Wood + 2);
    c.Fill({x + 1, y - 29, x + 6, y - 14}, k.banner);
    c.Fill({x + 1, y - 29, x + 6, y - 27}, Pal::Snow + 4);
    c.Frame({x + 1, y - 29, x + 6, y - 14}, k.bannerDark);
    c.Fill({x + 2, y - 24, x + 5, y - 21}, Pal::Snow + 4);
}

// Places on the diamond, back to front, centre first.
std::vector<TPoint> FormationPlaces(int count, bool scatter, uint32_t seed) {
    std::vector<std::pair<double, TPoint>> all;
    for (int u = 0; u < 4; ++u)
        for (int v = 0; v < 4; ++v) {
            const double du = u - 1.5, dv = v - 1.5;
            // The 4 x 4 grid is turned onto the ground diamond: before scatter x runs from 12 to
            // 78 and y from 31 to 61.
            int x = GroundX + int(std::lround((du - dv) * 11.0));
            int y = GroundY + 7 + int(std::lround((du + dv) * 5.0));
            if (scatter) {
                x += int(Hash(seed, uint32_t(u), uint32_t(v)) % 11) - 5;
                y += int(Hash(seed, uint32_t(v), uint32_t(u) + 7) % 7) - 3;
            }
            // The key is the squared distance from the centre: 0.5 for the inner four, then 2.5,
            // then 4.5 for the corners. The small term, at most 0.015, breaks ties by grid
            // position without mixing the rings, since std::sort promises no order among equal
            // keys.
            all.push_back({du * du + dv * dv + (u * 4 + v) * 0.001, {x, y}});
        }
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<TPoint> out;
    // Small units fill the middle first. A count above 16 yields just 16 places.
    for (int i = 0; i < count && i < int(all.size()); ++i) out.push_back(all[size_t(i)].second);
    // Sorted again by depth, so that nearer men are painted over those behind them.
    std::sort(out.begin(), out.end(),
              [](TPoint a, TPoint b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}

enum class Kind { Ready, Acted, Confused, Preview };

// A unit on its cell: more men and banners the higher its morale level (0-5).
Canvas Unit(int side, Kind kind, bool detached, int level) {
    Canvas c(SpriteW, SpriteH, Pal::SpriteKey);
    const Colors k = SideColors(side, kind == Kind::Acted, kind == Kind::Preview);
    const int dir = side == 0 ? 1 : -1;
    // level is a single digit and detached is 0 or 1, so each combination gets its own seed.
    const uint32_t seed = uint32_t(side * 1000 + int(kind) * 100 + level * 10 + detached);
    if (kind == Kind::Confused)
        for (int i = 0; i < 4; ++i)
            c.Ellipse(20 + int(Hash(seed, uint32_t(i)) % 50),
                      40 + int(Hash(seed, uint32_t(i), 3) % 14), 6, 3, Pal::Paper + 4);
    // Levels 0 to 5 give 1, 1, 2, 2, 3 and 3 banners; three of them stand at x 27, 36 and 45. They
    // are painted before the men, who therefore stand in front of the poles.
    const int banners = 1 + level / 2;
    for (int b = 0; b < banners; ++b)
        Nobori(c, GroundX - 10 + b * 9 - (banners - 1) * 4, GroundY - 2 + (b % 2) * 2, k);
    // detached is tested first, so a detached unit that has acted still rides, and its dim colours
    // alone show that it is done.
    const Pose pose = detached                 ? Pose::Ride
                      : kind == Kind::Acted    ? Pose::Kneel
                      : kind == Kind::Confused ? Pose::Reel
                                               : Pose::Stand;
    const int men = detached ? 2 + level : 4 + 2 * level;
    const std::vector<TPoint> at = FormationPlaces(men, kind == Kind::Confused, seed);
    for (size_t i = 0; i < at.size(); ++i) {
        // Roughly one confused man in three faces the wrong way.
        const int d = kind == Kind::Confused && Hash(seed, uint32_t(i), 9) % 3 == 0 ? -dir : dir;
        Soldier(c, at[i].x, at[i].y, d, pose, k, Hash(seed, uint32_t(i)));
    }
    return c;
}

enum class Effect { Gunfire, Attack, Charge, DetachedCharge };

void Puff(Canvas& c, int x, int y, int r) {
    c.Disc(x, y, r, Pal::Grey + 8);
    c.Disc(x - r / 3, y - r / 3, std::max(1, r * 2 / 3), Pal::Snow + 1);
}

// An order being carried out, frame 0-2.
Canvas EffectFrame(int side, Effect e, int frame) {
    Canvas c(SpriteW, SpriteH, Pal::SpriteKey);
    const Colors k = SideColors(side, false, false);
    const int dir = side == 0 ? 1 : -1;
    const uint32_t seed = uint32_t(side * 100 + int(e) * 10 + frame);
    // Scatter is off, so the seed has no effect here and the men keep the same places through the
    // three frames.
    const std::vector<TPoint> at =
        FormationPlaces(e == Effect::DetachedCharge ? 6 : 10, false, seed);
    // Dust trails behind a charge, smoke in front of a volley.
    if (e == Effect::Charge || e == Effect::DetachedCharge)
        for (int i = 0; i < 5; ++i) {
            const TPoint p = at[size_t(i) % at.size()];
            c.Ellipse(p.x - dir * (8 + frame * 3), p.y - 1, 4 + frame, 2 + frame / 2,
                      Pal::Paper + 5);
        }
    // Frames 0, 1 and 2 give -4, 0 and 4, a step along the facing direction. For side 0 the men
    // start 4 pixels left and 2 lower and end 4 right and 2 higher. A volley stands still.
    const int shift = e == Effect::Gunfire ? 0 : (frame - 1) * 4;
    const Pose pose = e == Effect::Gunfire          ? Pose::Aim
                      : e == Effect::Attack         ? Pose::Thrust
                      : e == Effect::DetachedCharge ? Pose::Ride
                                                    : Pose::Run;
    for (size_t i = 0; i < at.size(); ++i)
        Soldier(c, at[i].x + shift * dir, at[i].y - shift / 2, dir, pose, k,
                Hash(seed, uint32_t(i)));
    if (e == Effect::Gunfire) {
        for (size_t i = 0; i < at.size(); i += 2) {
            // An aiming man's gun ends 8 pixels ahead of him at y - 9, so flash and smoke start 2
            // pixels beyond it. Changing the Aim pose in Soldier means changing this too.
            const int mx = at[i].x + 10 * dir, my = at[i].y - 9;
            if (frame == 0) {
                c.Disc(mx, my, 2, Pal::TintOrange);
                c.Set(mx, my, Pal::TintHighlight);
            } else {
                Puff(c, mx + dir * frame * 3, my - frame * 2, 2 + frame * 2);
            }
        }
    }
    if (e == Effect::Attack) {
        // Clash sparks ahead of the line.
        const int sx = GroundX + dir * 26, sy = GroundY - 6;
        for (int i = 0; i < 4 + frame * 2; ++i) {
            // An angle in degrees, turned into radians by the factor below. The frame is part of
            // the seed, so the sparks are picked anew for each frame while growing from 4 of
            // length 3 to 8 of length 7.
            const int a = int(Hash(seed, uint32_t(i)) % 360);
            const int len = 3 + frame * 2;
            c.Line(sx, sy, sx + int(len * std::cos(a * 0.0174533)),
                   sy + int(len * std::sin(a * 0.0174533)),
                   i % 2 ? Pal::TintHighlight : Pal::Snow + 5);
        }
    }
    return c;
}

Canvas Marker(int which) {
    Canvas c(SpriteW, MarkerH, Pal::MarkerKey);
    const uint8_t outer[] = {Pal::Gold + 9, Pal::Red + 8, Pal::Grey + 8};
    const uint8_t inner[] = {Pal::TintHighlight, Pal::Red + 11, Pal::Snow + 3};
    for (int t = 0; t < 3; ++t) {
        // Each outline moves in by 2 pixels at the sides for 1 at top and bottom, which keeps its
        // edges parallel to the one outside it.
        const std::vector<TPoint> d = {{45, t}, {89 - 2 * t, 22}, {45, 44 - t}, {1 + 2 * t, 22}};
        for (size_t i = 0; i < d.size(); ++i) {
            const TPoint a = d[i], b = d[(i + 1) % d.size()];
            // Marker 2 leaves out the middle outline, so the key colour stays between the other
            // two.
            if (which == 2 && t == 1) continue;
            c.Line(a.x, a.y, b.x, b.y, t == 1 ? inner[which] : outer[which]);
        }
    }
    if (which == 2) {
        // Fog: dashes inside the outline and a question mark.
        for (int i = 0; i < 40; i += 8) c.Line(45 - 40 + i, 22, 45 - 36 + i, 22, Pal::Grey + 9);
        c.TextCentered({0, 0, 90, 45}, "？", Gothic(16, true), Pal::Snow + 5, Pal::Black);
    }
    if (which == 1) {
        c.Line(45, 14, 45, 30, Pal::Red + 9);
        c.Line(33, 22, 57, 22, Pal::Red + 9);
    }
    return c;
}

void Write(const std::string& dir, int id, const Canvas& c) {
    WritePicture(dir, "RES/" + std::to_string(id) + ".BMP", c);
}

}  // namespace

void WriteBattleSprites(const std::string& dir) {
    struct Row {
        int firstId, side;
        Kind kind;
        bool detached;
    };
    // Each row takes six ids, one per level: 10 covers 10 to 15, and the next row starts at 16.
    // The markers use 64 to 66, between the rows at 58 and 72, so a seventh level would make rows
    // overwrite each other.
    constexpr Row Units[] = {
        {10, 0, Kind::Ready, false},    {16, 0, Kind::Ready, true},
        {22, 0, Kind::Acted, false},    {28, 0, Kind::Acted, true},
        {34, 0, Kind::Confused, false}, {40, 1, Kind::Ready, false},
        {46, 1, Kind::Ready, true},     {52, 1, Kind::Acted, false},
        {58, 1, Kind::Confused, false}, {72, 0, Kind::Preview, false},
    };
    for (const Row& r : Units)
        for (int level = 0; level < 6; ++level)
            Write(dir, r.firstId + level, Unit(r.side, r.kind, r.detached, level));
    for (int m = 0; m < 3; ++m) Write(dir, 64 + m, Marker(m));
    struct EffectRow {
        int firstId, side;
        Effect effect;
    };
    // Each row takes three ids, one per frame, which fills 399 to 422. The button faces share the
    // RES/ directory and leave exactly that range free.
    constexpr EffectRow Effects[] = {
        {399, 0, Effect::Gunfire}, {402, 0, Effect::Attack},
        {405, 0, Effect::Charge},  {408, 0, Effect::DetachedCharge},
        {411, 1, Effect::Gunfire}, {414, 1, Effect::Attack},
        {417, 1, Effect::Charge},  {420, 1, Effect::DetachedCharge},
    };
    for (const EffectRow& e : Effects)
        for (int f = 0; f < 3; ++f) Write(dir, e.firstId + f, EffectFrame(e.side, e.effect, f));
}
