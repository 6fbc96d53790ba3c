/*
 * Computes and applies the effects of flood control, market reform and general mobilisation on
 * provinces and castles. The first two are split into a growth step and a sentiment step, which
 * the Apply functions run back to back and an interactive caller can separate with a message. Of
 * the three, only mobilisation pays its own cost.
 */
#include "rules/domestic_rules.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/player_command_effects.h"

namespace {

constexpr int kSentimentMax = 100;
// Share from which a province counts as wholly the house's and takes the full mobilisation loss.
constexpr int kWholeShare = 80;

// value - amount, or 1 when that would not leave more than 0.
uint8_t LowerToOne(uint8_t value, int amount) {
    // The comparison comes before the subtraction, so the unsigned byte can't wrap; 5 less 2 gives
    // 3, 5 less 9 gives 1.
    return uint8_t(value <= amount ? 1 : value - amount);
}

}  // namespace

int RaiseKokudakaByFloodControl(uint16_t corps, uint8_t province) {
    if (province >= kKuniCount) return 0;
    KuniData& kuni = Kuni[province];
    const int politics = GetCorpsPolitics(corps);
    // A province at or above its maximum has no room (and one of maximum 0 none either).
    const int room = kuni.kokudaka <= kuni.kokudakaMax / 2 ? 50
                     : kuni.kokudaka >= kuni.kokudakaMax
                         ? 0
                         : (kuni.kokudakaMax - kuni.kokudaka) * 100 / kuni.kokudakaMax;
    // At 400 out of 1000 room is 50; politics 10 and a draw of 10 give 50 * 10 * 2 * 20 / 1000 =
    // 20. At 900 room is 10 and the gain 4.
    const int gain = room * politics * 2 * (RandomUpTo(20) + 10) / 1000;
    if (gain > 0) kuni.kokudaka = uint16_t(std::min(kuni.kokudaka + gain, int{kuni.kokudakaMax}));
    // This is the gain before the cap, so it can exceed the rise actually stored.
    return gain;
}

void RaiseSentimentAfterFloodControl(uint8_t province, int gain) {
    if (province >= kKuniCount) return;
    KuniData& kuni = Kuni[province];
    // A gain of 20 with a draw of 10 gives 20 * 20 / 100 + 1 = 5; the added 1 lifts sentiment even
    // when the gain was 0.
    const int rise = gain * (RandomUpTo(20) + 10) / 100 + 1;
    kuni.sentiment = uint8_t(std::min(kuni.sentiment + rise, kSentimentMax));
}

void ApplyFloodControl(uint16_t corps, uint8_t province) {
    RaiseSentimentAfterFloodControl(province, RaiseKokudakaByFloodControl(corps, province));
}

// Able politicians pay less: for a town of 80, politics 10 costs (80 - 50) / 3 = 10 gold, while a
// town of 50 or less costs the minimum of 1.
int MarketReformCost(uint16_t corps, uint16_t castle) {
    if (castle >= kSiroCount) return 1;
    const int town = Siro[castle].town, p5 = 5 * GetCorpsPolitics(corps);
    return town > p5 ? std::max(1, (town - p5) / 3) : 1;
}

void RaiseTownByMarketReform(uint16_t corps, uint16_t castle) {
    if (castle >= kSiroCount) return;
    SiroData& siro = Siro[castle];
    const int gain = std::max(1, GetCorpsPolitics(corps) * (RandomUpTo(10) + 10) / 50);
    // Taking the larger of maximum and present size as the cap keeps a town already above its
    // maximum from shrinking.
    siro.town = uint8_t(std::min<int>(siro.town + gain, std::max(siro.townMax, siro.town)));
}

void RaiseSentimentAfterMarketReform(uint16_t castle) {
    if (castle >= kSiroCount) return;
    const uint8_t province = GetCastleProvince(castle);
    const int rise = RandomUpTo(2) + 1;
    if (province < kKuniCount)
        Kuni[province].sentiment =
            uint8_t(std::min(Kuni[province].sentiment + rise, kSentimentMax));
}

void ApplyMarketReform(uint16_t corps, uint16_t castle) {
    RaiseTownByMarketReform(corps, castle);
    RaiseSentimentAfterMarketReform(castle);
}

int GeneralMobilisationCost(uint8_t house) {
    if (house >= kDaimCount) return 0;
    // A mobilisation of 45 costs 72 / 18 = 4 CP; 100 costs nothing, as 17 / 18 rounds down to 0.
    return (117 - Daim[house].mobilisation) / 18;
}

void ApplyGeneralMobilisation(uint8_t house) {
    if (house >= kDaimCount) return;
    DaimData& d = Daim[house];
    PayHouse(house, GeneralMobilisationCost(house), 0);
    d.fullMobilised = 1;
    // Level 5 at mobilisation 50 gives 10 * 50 * 40 / 1000 = 20: the full harvest loss, halved to
    // 10 in partly held provinces.
    const int fall = (d.level + 5) * (100 - d.mobilisation) * 40 / 1000;
    for (int p = 0; p < kKuniCount; ++p) {
        const int share = GetProvinceShare(uint8_t(p), house);
        if (share <= 0) continue;
        KuniData& kuni = Kuni[p];
        if (share >= kWholeShare) {
            kuni.sentiment = LowerToOne(kuni.sentiment, 2);
            kuni.harvestRate = LowerToOne(kuni.harvestRate, fall);
        } else {
            if (kuni.sentiment > 1) --kuni.sentiment;
            kuni.harvestRate = LowerToOne(kuni.harvestRate, fall / 2);
        }
    }
}
