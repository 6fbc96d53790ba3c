/*
 * Settles the attacks of a computer house and then its plots, working on the orders already held
 * in the targetCastle fields of its corps. MobilizeAllAI releases the CP saved for operations and
 * may mobilise the whole house. ChooseAttackTargetsAI reconsiders the attacks castle by castle,
 * takes the gold for them and calls back surplus corps with a refund. PlotAgainstCastlesAI scores
 * the castles still targeted and sends idle corps against them, so it needs the final orders. Both
 * attack passes use kCommitted as a visited mark.
 */
#include "rules/computer_operations.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/domestic_rules.h"
#include "rules/game_view.h"
#include "rules/house_cost_tables.h"
#include "rules/mission_rules.h"
#include "rules/operation_strength.h"
#include "rules/season_announcement.h"

namespace {

constexpr uint8_t kActed = 0x01;
constexpr uint8_t kCommitted = 0x02;
constexpr int kOperationsPool = 4;
constexpr int kOrdersPerTarget = 3;
constexpr int kPlotCp = 3;
constexpr uint8_t kAdvanced = 2;

template <typename Fn>
void ForEachCorps(uint8_t house, Fn fn) {
    for (uint16_t corps : Daim[house].corpsList)
        if (corps < kGunCount) fn(corps);
}

bool HasOrder(uint16_t corps) {
    return Gun[corps].targetCastle != kNoCastle;
}

int OperationRate(uint8_t house) {
    return CostForLevel(OperationCostTable, Daim[house].level);
}

bool SeaClosed(uint16_t from, uint16_t link) {
    return (SysDat.weatherFlags & kWeatherTyphoon) && Siro[from].islandFlag &&
           (link & kLinkSeaRoute);
}

// The most strongly defended hostile castle next to `from` in one of the house's targets.
uint16_t ChooseTarget(uint8_t house, uint16_t from, ForceEstimate& defence) {
    // defence is filled only when a castle is returned. The first candidate is taken without a
    // comparison, so the caller may pass it unset.
    uint16_t target = kNoCastle;
    for (uint16_t link : Siro[from].links) {
        const uint16_t t = GetLinkedCastle(link);
        if (t >= kSiroCount || !Siro[t].aiTarget || SeaClosed(from, link)) continue;
        if (NotAmongTargetProvinces(house, GetCastleProvince(t))) continue;
        const ForceEstimate e = EstimateCastleDefense(t);
        if (target == kNoCastle || e.strength > defence.strength) {
            target = t;
            defence = e;
        }
    }
    return target;
}

// Decides the attack of one castle's garrison and pays for it.
void DecideCastleAttack(uint8_t house, uint16_t from) {
    DaimData& d = Daim[house];
    ForceEstimate defence;
    uint16_t target = ChooseTarget(house, from, defence);
    if (target != kNoCastle) {
        const ForceEstimate attack =
            EstimateAttackStrength(from, GetMarchCost(from, target, house));
        // Rate 5 and 2000 soldiers cost 100 gold. The house must own more than the cost, so an
        // attack never takes its last gold.
        const uint32_t cost = uint32_t(OperationRate(house)) * SumCastleSoldiers(from) / 100;
        if (DecideAttack(attack, defence, d.personality) && cost < d.gold)
            d.gold -= cost;
        else
            target = kNoCastle;
    }
    // The decision covers the whole garrison: corps without an order join the attack, and with no
    // target those that had one lose it. The mark keeps the castle from being decided and paid for
    // again.
    for (uint16_t corps : Siro[from].garrison) {
        if (corps >= kGunCount) continue;
        Gun[corps].flags |= kCommitted;
        Gun[corps].targetCastle = target;
    }
}

// No target takes more than three of the house's corps; the weakest are called back.
void LimitOrdersPerTarget(uint8_t house) {
    // From here an unmarked corps is one whose target has not been counted yet, so corps without
    // orders are marked off first.
    ForEachCorps(house, [](uint16_t c) {
        if (HasOrder(c))
            Gun[c].flags &= uint8_t(~kCommitted);
        else
            Gun[c].flags |= kCommitted;
    });
    const int rate = CampaignRate(house);
    ForEachCorps(house, [&](uint16_t first) {
        if (Gun[first].flags & kCommitted) return;
        const uint16_t target = Gun[first].targetCastle;
        std::vector<std::pair<int, uint16_t>> gathered;
        // Gathers the corps sharing this target and marks them, so each target is handled once, at
        // its first corps in the list.
        ForEachCorps(house, [&](uint16_t c) {
            if (Gun[c].targetCastle != target) return;
            Gun[c].flags |= kCommitted;
            gathered.emplace_back(EstimateCorpsStrength(c, rate), c);
        });
        std::stable_sort(gathered.begin(), gathered.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        // Strengths of 900, 700, 600, 400 and 300 leave the first three in place and call back the
        // last two. A recalled corps can act again, and its part of the campaign cost is refunded
        // at the rate used to charge it.
        for (size_t i = kOrdersPerTarget; i < gathered.size(); ++i) {
            GunData& gun = Gun[gathered[i].second];
            gun.targetCastle = kNoCastle;
            gun.flags &= uint8_t(~kActed);
            Daim[house].gold +=
                uint32_t(SumCorpsSoldiers(gathered[i].second)) * OperationRate(house) / 100;
        }
    });
}

std::string CastleName(uint16_t castle) {
    return std::string(Siro[castle].name, strnlen(Siro[castle].name, 6));
}

// Tells the player of a plot against one of the player's castles.
void TellPlayer(uint8_t house, uint16_t castle, const char* format, bool castleFirst) {
    // The two names are passed in the order the format expects, which castleFirst must match.
    // Afterwards the map colours and the thinking message are put back.
    const std::string h = HouseNameText(house), c = CastleName(castle);
    char text[160];
    if (castleFirst)
        std::snprintf(text, sizeof text, format, c.c_str(), h.c_str());
    else
        std::snprintf(text, sizeof text, format, h.c_str(), c.c_str());
    HighlightProvince(GetCastleProvince(castle), ProvinceMarked);
    View().ShowMessage(text);
    View().ShowPause(20);
    View().ColourProvincesByMode(house, 1);
    std::snprintf(text, sizeof text, "%8s家の作戦思考中", h.c_str());
    View().ShowMessage(text);
}

// value - amount, but never below 1 nor above what it was.
uint8_t Reduce(uint8_t value, int amount) {
    return uint8_t(value > amount ? value - amount : std::min<uint8_t>(value, 1));
}

// The unacted corps without orders next to the castle with the best intellect.
uint16_t ChoosePlotter(uint8_t house, uint16_t castle) {
    // Searches the house's own castles linked to the target. On equal intellect the first corps
    // found stays; kNoCorps means nobody can go.
    uint16_t plotter = kNoCorps;
    int best = -1;
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].owner != house) continue;
        bool linked = false;
        for (uint16_t link : Siro[c].links) linked |= GetLinkedCastle(link) == castle;
        if (!linked) continue;
        for (uint16_t corps : Siro[c].garrison) {
            if (corps >= kGunCount || (Gun[corps].flags & kActed) || HasOrder(corps)) continue;
            const int intellect = GetCorpsIntellect(corps);
            if (intellect > best) {
                best = intellect;
                plotter = corps;
            }
        }
    }
    return plotter;
}

void Plot(uint8_t house, uint16_t castle, uint16_t plotter) {
    SiroData& siro = Siro[castle];
    const int intellect = GetCorpsIntellect(plotter);
    const bool garrisoned = siro.garrison[0] != kNoCorps;
    const bool burning = !garrisoned && RandomUpTo(100) > 49;
    // Intellect 10 succeeds on draws below 30. What is hit depends on the castle: a garrison is
    // tired out, while an empty castle loses either provisions or level.
    const bool success = RandomUpTo(50) < intellect + 20;
    const bool playersCastle = siro.owner == SysDat.playerHouse;
    if (success) {
        const char* text;
        if (garrisoned) {
            for (uint16_t corps : siro.garrison)
                if (corps < kGunCount)
                    Gun[corps].fatigue =
                        uint8_t(std::min(99, Gun[corps].fatigue + intellect + RandomUpTo(20)));
            text = "%8s家の謀略により%6s城の軍団が混乱しました";
        } else if (burning) {
            siro.provisions = Reduce(siro.provisions, (intellect + RandomUpTo(20)) / 2);
            text = "%8s家の謀略により%6s城の兵糧が焼かれました";
        } else {
            // Intellect 40 and a draw of 8 take 48 / 6 = 8 levels; the same numbers would burn 24
            // provisions.
            siro.level = Reduce(siro.level, (intellect + RandomUpTo(20)) / 6);
            text = "%8s家の謀略により%6s城が破壊されました";
        }
        if (playersCastle) TellPlayer(house, castle, text, false);
    } else if (playersCastle) {
        TellPlayer(house, castle, "%6s城に対する%8s家の謀略を防ぎました", true);
    }
    DaimData& d = Daim[house];
    // Paid and marked whether or not the plot worked. The caller has checked CP and gold, without
    // which these subtractions would wrap around.
    d.cp = uint8_t(d.cp - kPlotCp);
    d.gold -= uint32_t(d.level + 1) * 20;
    Gun[plotter].flags |= kActed;
    GrowCorpsAbilities(plotter, MissionIntellect, 50);
}

}  // namespace

void MobilizeAllAI(uint8_t house) {
    if (house >= kDaimCount) return;
    DaimData& d = Daim[house];
    if (d.aiStance != 0 || d.aiCpPools[kOperationsPool] == 0) return;
    // The pool is moved into the ordinary CP, capped at 255, and emptied, so a second call finds
    // nothing to move. The points stay there even if no mobilisation follows.
    d.cp = uint8_t(std::min(255, d.cp + d.aiCpPools[kOperationsPool]));
    d.aiCpPools[kOperationsPool] = 0;
    bool ordered = false;
    ForEachCorps(house, [&](uint16_t c) { ordered |= HasOrder(c); });
    if (!ordered || d.cp < GeneralMobilisationCost(house)) return;
    ApplyGeneralMobilisation(house);
}

void ChooseAttackTargetsAI(uint8_t house) {
    if (house >= kDaimCount) return;
    ForEachCorps(house, [](uint16_t c) { Gun[c].flags &= uint8_t(~kCommitted); });
    ForEachCorps(house, [&](uint16_t c) {
        if (!HasOrder(c) || (Gun[c].flags & kCommitted) || Gun[c].castle >= kSiroCount) return;
        DecideCastleAttack(house, Gun[c].castle);
    });
    LimitOrdersPerTarget(house);
}

void PlotAgainstCastlesAI(uint8_t house) {
    if (house >= kDaimCount || SysDat.difficulty != kAdvanced) return;
    DaimData& d = Daim[house];
    const uint32_t price = uint32_t(d.level + 1) * 20;
    if (d.cp < kPlotCp || d.gold < price) return;

    for (SiroData& siro : Siro) siro.aiScore = 0;
    ForEachCorps(house, [&](uint16_t c) {
        const uint16_t t = Gun[c].targetCastle;
        if (t >= kSiroCount) return;
        const uint8_t province = GetCastleProvince(t);
        int weight = 0;
        // The first target province weighs 5, the fifth 1 and others 0. In the second one (weight
        // 4), level 20, terrain 3 and 500 soldiers score 4000 + 230 + 500 = 4730.
        for (int i = 0; i < 5; ++i)
            if (d.aiTargetProvinces[i] == province && province != kNoProvince)
                weight = std::max(weight, 5 - i);
        const int score =
            weight * 1000 + (Siro[t].level + Siro[t].terrain) * 10 + SumCastleSoldiers(t);
        Siro[t].aiScore = uint16_t(std::min(score, 0xFFFF));
    });

    // Each round strikes one castle off by zeroing its score, so the loop ends even when no
    // plotter is found; such a castle costs nothing.
    while (d.cp >= kPlotCp && d.gold >= price) {
        uint16_t castle = kNoCastle;
        for (int c = 0; c < kSiroCount; ++c)
            if (Siro[c].aiScore > 0 &&
                (castle == kNoCastle || Siro[c].aiScore > Siro[castle].aiScore))
                castle = uint16_t(c);
        if (castle == kNoCastle) return;
        Siro[castle].aiScore = 0;
        const uint16_t plotter = ChoosePlotter(house, castle);
        if (plotter != kNoCorps) Plot(house, castle, plotter);
    }
}
