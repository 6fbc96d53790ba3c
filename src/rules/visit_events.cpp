/*
 * Rolls the season's finds and visits and applies their gains or losses to provinces, castles and
 * garrisoned generals. Each Run function passes a chance test, then mines go through RunMineBlock
 * and visitors through RunVisit, with the text and the effect handed in as callables. Foreign
 * ships have their own loop over a fixed list of harbour provinces. Values are summed as int and
 * limited before they go back into narrow fields.
 */
#include "rules/visit_events.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/game_records.h"
#include "data/random.h"
#include "media/sound_cues.h"
#include "rules/event_news.h"
#include "rules/event_rules.h"
#include "rules/game_view.h"
#include "rules/independent_corps.h"

namespace {

enum Picture {
    MineFound = 11,
    ForeignShip = 12,
    Physician = 17,
    SwordMaster = 22,
    Lecture = 23,
    Books = 24,
    MineExhausted = 25
};

constexpr int kMostMine = 250;
constexpr int kMostGuns = 250;
constexpr int kMostAbility = 200;
constexpr int kShipProvinceCount = 21;
constexpr uint8_t ForeignShipProvinces[kShipProvinceCount] = {
    61, 60, 63, 67, 18, 37, 39, 52, 53, 58, 59, 64, 65, 66, 7, 11, 12, 13, 14, 15, 16};
constexpr int kGunLevelMax = 4;

// Three masters for each period: before 1571, 1571-1590, from 1591.
constexpr char SwordMasterNames[9][15] = {
    "霧島　玄斎", "朝霞　一刀", "岩倉　無念", "鷲尾　宗雪", "月岡　雲舟",
    "白峰　鉄心", "桐生　無住", "早瀬　一閑", "黒沼　道円",
};

uint8_t AnyProvince() {
    return static_cast<uint8_t>(RandomUpTo(kKuniCount - 1));
}

bool HasGarrison(uint8_t province) {
    bool any = false;
    // ForCastles visits the remaining castles as well, so the result is accumulated instead of
    // returned early.
    ForCastles(province, [&](uint16_t c) { any = any || CastleHasGarrison(c); });
    return any;
}

// Mines found or exhausted: one to three tries, each in a random province with a mine.
template <typename Change>
void RunMineBlock(int picture, int cue, const char* format, Change change) {
    EventNews news(picture, cue);
    const int tries = RandomUpTo(2) + 1;
    for (int i = 0; i < tries; ++i) {
        const uint8_t p = AnyProvince();
        KuniData& k = Kuni[p];
        // A province without a mine still uses up a try, so the block may pass without any news.
        if (k.mineMax == 0) continue;
        news.Hit(p, ProvinceHeld);
        FormatNews(format, ProvinceText(p));
        news.Say();
        // The amount is a tenth of the mine's maximum but at least 10: a maximum of 180 gives 18,
        // one of 60 gives 10. It is fixed before the change alters that maximum.
        change(k, std::max(10, k.mineMax / 10));
        View().ShowPause(20);
    }
}

uint8_t LowerToZero(uint8_t value, int by) {
    // The comparison keeps the byte from wrapping: 8 lowered by 10 gives 0, not 254.
    return value > by ? static_cast<uint8_t>(value - by) : 0;
}

// A visitor to a random garrisoned province teaches every general there.
template <typename Say, typename Teach>
void RunVisit(int picture, Say say, Teach teach) {
    const uint8_t p = AnyProvince();
    // Leaves before the news object exists; the visit is lost and no other province is drawn.
    if (!HasGarrison(p)) return;
    EventNews news(picture, MusicGoodNews);
    news.EndInProvince(p);
    news.Hit(p, ProvinceHeld);
    // The callable only prepares the text, which the next call shows, so the two must stay
    // together.
    say(ProvinceText(p));
    news.Say();
    ForCastles(p, [&](uint16_t c) { ForGarrisonGenerals(c, teach); });
    View().ShowPause(20);
}

uint8_t Learnt(uint8_t ability) {
    return RaiseTo(ability, RandomUpTo(4) + 1, kMostAbility);
}

int Period() {
    return SysDat.year < 1571 ? 0 : SysDat.year <= 1590 ? 1 : 2;
}

}  // namespace

void RunMineFound() {
    if (!Chance(25)) return;
    RunMineBlock(MineFound, MusicGoodNews, "%4s国で、鉱山が発見されました", [](KuniData& k, int e) {
        // Both fields rise by the same amount under the same cap, so the yield does not overtake
        // its maximum.
        k.mine = RaiseTo(k.mine, e, kMostMine);
        k.mineMax = RaiseTo(k.mineMax, e, kMostMine);
    });
}

void RunMineExhausted() {
    if (!Chance(25)) return;
    RunMineBlock(MineExhausted, MusicBadNews, "%6s国の鉱山が、廃鉱になりました",
                 [](KuniData& k, int e) {
                     k.mineMax = LowerToZero(k.mineMax, e);
                     k.mine = LowerToZero(k.mine, e);
                 });
}

void RunForeignShip() {
    // Grows by one every five years: 0 up to 1545, 4 in 1561 and 10 in 1591.
    const int q = std::max((SysDat.year - 1541) / 5, 0);
    if (!Chance(q)) return;
    EventNews news(ForeignShip, MusicGoodNews);
    for (int i = 0; i < kShipProvinceCount; ++i) {
        // The position in ForeignShipProvinces sets the odds, so its order matters. With q at 10,
        // the first four have 100 chances in 1000, the next ten 50 and the rest 10.
        const int weight = i < 4 ? 10 : i < 14 ? 5 : 1;
        if (RandomUpTo(999) >= q * weight) continue;
        const uint8_t p = ForeignShipProvinces[i];
        news.Hit(p, ProvinceHeld);
        FormatNews("%6s国に、南蛮船が来港しました", ProvinceText(p));
        news.Say();
        KuniData& k = Kuni[p];
        if (k.gunLevel < kGunLevelMax) ++k.gunLevel;
        ForCastles(p, [](uint16_t c) {
            SiroData& s = Siro[c];
            // The town gains 1 and its maximum 1 to 5, both held at 255, so the town stays within
            // its maximum.
            s.town = static_cast<uint8_t>(std::min(s.town + 1, 255));
            s.townMax = static_cast<uint8_t>(std::min(s.townMax + RandomUpTo(4) + 1, 255));
            ForGarrisonGenerals(c, [](BusyoData& b) {
                const int guns = std::min<int>(b.guns + RandomUpTo(4) + 1, kMostGuns);
                // A general cannot have more guns than soldiers: 40 guns plus 3 with 30 soldiers
                // end as 30.
                b.guns = static_cast<uint16_t>(std::min<int>(guns, b.soldiers));
            });
        });
        View().ShowPause(20);
    }
}

void RunPhysicianVisit() {
    if (!Chance(50)) return;
    const auto say = [](const std::string& p) { FormatNews("高名な医師が、%4s国を訪れました", p); };
    RunVisit(Physician, say, [](BusyoData& b) {
        // Adds 2 to 7 years and stops at 99.
        b.lifespan = static_cast<uint8_t>(std::min(b.lifespan + RandomUpTo(5) + 2, 99));
    });
}

void RunSwordMasterVisit() {
    if (!Chance(50)) return;
    const auto say = [](const std::string& p) {
        // Names lie in groups of three by period: 1580 is period 1 and draws from entries 3 to 5.
        const char* name = SwordMasterNames[Period() * 3 + RandomUpTo(2)];
        FormatNews("剣聖の%10sが、%6s国を訪れました", std::string(name, strnlen(name, 14)), p);
    };
    RunVisit(SwordMaster, say, [](BusyoData& b) { b.military = Learnt(b.military); });
}

void RunMilitaryLecture() {
    if (!Chance(50)) return;
    const auto say = [](const std::string& p) {
        FormatNews("高名な軍学者が、%6s国で兵法の古典を講じました", p);
    };
    RunVisit(Lecture, say, [](BusyoData& b) { b.intellect = Learnt(b.intellect); });
}

void RunBooksArrive() {
    if (!Chance(50)) return;
    const auto say = [](const std::string& p) {
        FormatNews("%6s国に、明や南蛮の書物が渡来しました", p);
    };
    RunVisit(Books, say, [](BusyoData& b) { b.politics = Learnt(b.politics); });
}
