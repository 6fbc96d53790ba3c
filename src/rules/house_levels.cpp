/*
 * Recomputes the kokudaka of each living house, finds the largest, and then moves each house to
 * the level its holdings call for. The level rule is a pure function of the old level and a
 * snapshot of holdings. The rest stores a changed level, announces it and raises the retainers'
 * pay and loyalty. Houses without a head are passed over.
 */
#include "rules/house_levels.h"

#include <algorithm>
#include <cstdio>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "media/sound_cues.h"
#include "rules/game_view.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t kCapitalProvince = 33;

bool Living(int house) {
    return Daim[house].head != kNoGeneral;
}

HouseStanding Standing(uint8_t house, int largestHouse) {
    HouseStanding s{Daim[house].kokudaka, house == largestHouse, 0, 0, 0};
    for (int p = 0; p < kKuniCount; ++p) {
        const int share = GetProvinceShare(static_cast<uint8_t>(p), house);
        s.bestShare = std::max(s.bestShare, share);
        if (share > 0) ++s.provincesHeld;
        if (p == kCapitalProvince) s.shareOfCapital = share;
    }
    return s;
}

// Runs on a fall in level as well as a rise, with the level already stored: at level 3 a stipend
// of 240 would gain 15 but stops at 250, which still fits the byte. Members with a nonzero status,
// such as the head, get nothing.
void RewardRetainers(uint8_t house) {
    const int level = Daim[house].level;
    for (uint16_t corps : Daim[house].corpsList) {
        if (corps >= kGunCount) continue;
        for (uint16_t g : Gun[corps].members) {
            if (g >= kBusyoCount || Busyo[g].status != 0) continue;
            Busyo[g].stipend = static_cast<uint8_t>(std::min(Busyo[g].stipend + 5 * level, 250));
            Busyo[g].loyalty = static_cast<uint8_t>(std::min(Busyo[g].loyalty + 10, 200));
        }
    }
}

void AnnounceLevel(uint8_t house) {
    std::snprintf(Game.messageText, sizeof Game.messageText, "%6s家は、［%.10s］レベルになりました",
                  HouseNameText(house).c_str(), NameOrBlank(HouseLevelNames, Daim[house].level));
    View().ColourProvincesByMode(house, 1);
    const bool player = house == SysDat.playerHouse;
    if (player) View().PlayMusicTrack(MusicGoodNews);
    Announce(player ? -1 : 12);
    if (player) View().PlayMusicTrack(MusicSeasonUpdate);
    View().ColourProvincesByMode(house, 3);
}

}  // namespace

// The order of the tests matters. From 1000 kokudaka a house drops to 3 first and must earn 4 or 5
// again, so a level 5 house with 6000 that is still the largest ends at 4. Below 1000 a level of 3
// is kept, and 1 and 2 are never lost.
uint8_t NextHouseLevel(uint8_t level, const HouseStanding& s) {
    if (level == 0 && s.bestShare >= 50) level = 1;
    if (level < 2 && (s.provincesHeld > 1 || s.bestShare == 100)) level = 2;
    if (s.kokudaka >= 1000) level = 3;
    if (level > 3 && s.kokudaka < 1000) level = 3;
    if (s.kokudaka >= 5000 && s.largest) level = 4;
    if (s.kokudaka >= 10000 && s.largest && s.shareOfCapital >= 80) level = 5;
    return level;
}

void UpdateDaimyoLevels() {
    int largest = -1;
    for (int h = 0; h < kDaimCount; ++h) {
        if (!Living(h)) continue;
        UpdateDaimyoKokudaka(static_cast<uint8_t>(h));
        if (largest < 0 || Daim[h].kokudaka > Daim[largest].kokudaka) largest = h;
    }
    bool announced = false;
    for (int h = 0; h < kDaimCount; ++h) {
        if (!Living(h)) continue;
        const uint8_t house = static_cast<uint8_t>(h);
        const uint8_t level = NextHouseLevel(Daim[h].level, Standing(house, largest));
        if (level == Daim[h].level) continue;
        // Stored before the two calls below, which both read the level from the record.
        Daim[h].level = level;
        AnnounceLevel(house);
        RewardRetainers(house);
        announced = true;
    }
    if (announced) EndAnnouncements();
    View().RefreshDaimPalette();
}
