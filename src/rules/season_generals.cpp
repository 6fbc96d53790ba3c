/*
 * Changes the generals from season to season: loyalty, abilities, status and the standing of
 * vassal corps. Each step is independent and works directly on the general and corps records,
 * reaching them by a full scan or through a province's castles and their garrisons. Steps with
 * news write Game.messageText, hold the province highlighted while it is shown, and clear the
 * message line once at the end if something was announced.
 */
#include "rules/season_generals.h"

#include <cstdio>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "rules/game_view.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t MontoProvinces[4] = {18, 33, 35, 39};
constexpr uint8_t kVassalCorps = 0x80;

// Every general in the garrison corps of the province's castles.
template <typename F>
void ForGarrisonMembers(uint8_t province, F f) {
    // A province's castles are one unbroken run of numbers, both ends included; the second test
    // stops the loop at the end of the castle table.
    const KuniData& k = Kuni[province];
    for (int c = k.firstCastle; c <= k.lastCastle && c < kSiroCount; ++c)
        for (uint16_t corps : Siro[c].garrison) {
            if (corps >= kGunCount) continue;
            for (uint16_t g : Gun[corps].members)
                if (g < kBusyoCount) f(Busyo[g]);
        }
}

template <typename P>
bool AnyCastle(uint8_t province, P p) {
    const KuniData& k = Kuni[province];
    for (int c = k.firstCastle; c <= k.lastCastle && c < kSiroCount; ++c)
        if (p(Siro[c])) return true;
    return false;
}

// One in five rises by one; the die is cast also at the cap.
void TrainAbility(uint8_t& ability) {
    const bool hit = RandomUpTo(99) < 20;
    if (hit && ability < 200) ++ability;
}

// Youth helps: at age 20 a roll of 0 to 48 out of 0 to 100 hits, and from age 69 none can.
void MatureAbility(uint8_t& ability, int age) {
    const bool hit = RandomUpTo(100) + age < 69;
    if (hit && ability < 200) ++ability;
}

}  // namespace

void DriftLoyalty() {
    for (BusyoData& b : Busyo) {
        if (b.corps == kNoCorps || b.status != 0) continue;
        // One roll decides both ways: 0 to 4 raises loyalty by 10, 5 to 9 lowers it by 10, the
        // rest leaves it. The ends are tested before the sum, so 195 becomes 200 and 5 becomes 0.
        const int r = RandomUpTo(99);
        if (r <= 4)
            b.loyalty = b.loyalty > 190 ? 200 : b.loyalty + 10;
        else if (r <= 9)
            b.loyalty = b.loyalty < 10 ? 0 : b.loyalty - 10;
    }
}

void StirMonto() {
    bool announced = false;
    for (uint8_t p : MontoProvinces) {
        // One castle held by a house of level 3 or more is enough. The owner is checked first
        // because an unowned castle must not index Daim.
        const bool strongHouse = AnyCastle(
            p, [](const SiroData& s) { return s.owner < kDaimCount && Daim[s.owner].level >= 3; });
        if (!strongHouse) continue;
        bool stirred = false;
        ForGarrisonMembers(p, [&](BusyoData& b) {
            // Status 9 turns into 2, so a general is stirred once and does not cause the same news
            // next season.
            if (b.status != 9) return;
            b.status = 2;
            stirred = true;
        });
        if (!stirred) continue;
        std::snprintf(Game.messageText, sizeof Game.messageText, "%6s国の門徒衆が活動し始めました",
                      Kuni[p].name);
        HighlightProvince(p, ProvinceHeld);
        Announce(-1);
        HighlightProvince(p, ProvinceNeutral);
        announced = true;
    }
    if (announced) EndAnnouncements();
}

void TrainGenerals() {
    for (int p = 0; p < kKuniCount; ++p) {
        const uint8_t province = static_cast<uint8_t>(p);
        // One owned castle excludes the whole province; only garrisons of provinces without any
        // owner train here.
        if (AnyCastle(province, [](const SiroData& s) { return s.owner != kNoHouse; })) continue;
        ForGarrisonMembers(province, [](BusyoData& b) {
            if (b.status != 0) return;
            TrainAbility(b.military);
            TrainAbility(b.intellect);
            TrainAbility(b.politics);
        });
    }
}

void DriftUnseenGenerals() {
    // Debut years are counted from 1500, so 1560 compares as 60. Generals already in a corps are
    // left out.
    const int yearsIn = SysDat.year - 1500;
    for (BusyoData& b : Busyo) {
        if (b.debutYear > yearsIn || b.corps != kNoCorps) continue;
        MatureAbility(b.military, b.age);
        MatureAbility(b.intellect, b.age);
        MatureAbility(b.politics, b.age);
    }
}

void MakeCorpsHereditary() {
    bool announced = false;
    for (uint16_t c = 0; c < kIndependentCorpsFirst; ++c) {
        GunData& g = Gun[c];
        if (g.members[0] == kNoGeneral || g.castle >= kSiroCount || !(g.flags & kVassalCorps))
            continue;
        // The die is cast before the shogun is looked at.
        const int r = RandomUpTo(99);
        // Small corps change sooner: one member needs a roll of 0 to 4, so 5 in 100, five members
        // need a 0, and with six or more no roll is low enough.
        if (r > 5 - CountCorpsMembers(c) || g.members[0] == SysDat.shogun) continue;
        g.flags &= ~kVassalCorps;
        // The flag is cleared for any house, but only the player's own corps make news.
        if (Siro[g.castle].owner != SysDat.playerHouse) continue;
        const std::string name = BusyoNameText(g.members[0]);
        const uint8_t province = GetCastleProvince(g.castle);
        std::snprintf(Game.messageText, sizeof Game.messageText,
                      "%12s軍団が、当家の譜代衆になりました", name.c_str());
        if (province < kKuniCount) HighlightProvince(province, ProvinceHeld);
        Announce();
        if (province < kKuniCount) HighlightProvince(province, ProvinceNeutral);
        // The name is padded to 12 first and then set in a field of 14, which keeps the spacing of
        // the second message.
        char padded[40];
        std::snprintf(padded, sizeof padded, "%12s", name.c_str());
        std::snprintf(Game.messageText, sizeof Game.messageText,
                      "以後、%14s軍団は、普通の家臣となります", padded);
        View().ShowMessage(Game.messageText);
        View().ShowPause(20);
        announced = true;
    }
    if (announced) EndAnnouncements();
}
