/*
 * Decides how each province is coloured on the map for a given mode and writes it to
 * Kuni[].displayState. SetProvinceDisplayStates checks the mode, then asks StateFor province by
 * province; the result depends on corps present, the house's share or the shares of the player's
 * treaty partners.
 */
#include "rules/province_display.h"

#include "data/game_records.h"
#include "data/province_rules.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"

namespace {
constexpr int kFullShare = 80;

// A share of 0 is neutral, 1 to 79 in part, 80 and up held.
uint8_t ShareState(int share) {
    if (share == 0) return ProvinceNeutral;
    return share < kFullShare ? ProvinceInPart : ProvinceHeld;
}

// The shares of the player's treaty partners of one kind: the strongest look wins.
uint8_t PartnersState(uint8_t province, uint8_t treatyKind) {
    uint8_t state = ProvinceNeutral;
    if (SysDat.playerHouse >= kDaimCount) return state;
    const DaimData& player = Daim[SysDat.playerHouse];
    for (int i = 0; i < 8; ++i) {
        const uint8_t partner = player.treatyHouses[i];
        if (partner >= kDaimCount || player.treatyKinds[i] != treatyKind) continue;
        const int share = GetProvinceShare(province, partner);
        // Partners' shares are not added up: two with 50 each still show the province in part.
        if (share >= kFullShare)
            state = ProvinceHeld;
        else if (share > 0 && state != ProvinceHeld)
            state = ProvinceInPart;
    }
    return state;
}

uint8_t StateFor(uint8_t province, uint8_t house, int mode) {
    switch (mode) {
        case 0:
            return NoHouseCorpsInProvince(province, house) ? ProvinceNeutral : ProvinceMarked;
        case 1:
            return ShareState(GetProvinceShare(province, house));
        case 2:
            return PartnersState(province, 0);
        case 3:
            return ProvinceNeutral;
        case 4:
            return GetProvinceShare(province, house) > 0 ? ProvinceMarked : ProvinceNeutral;
        // Only mode 5 gets here, as the caller rejects others. Like modes 2 and 3 it ignores the
        // house argument.
        default:
            return PartnersState(province, 1);
    }
}
}  // namespace

bool SetProvinceDisplayStates(uint8_t house, int mode) {
    if (mode < 0 || mode > 5) return false;
    for (int p = 0; p < kKuniCount; ++p) Kuni[p].displayState = StateFor(uint8_t(p), house, mode);
    return true;
}
