/*
 * Carries out the steps of the current computer house that are paid from its political CP pool:
 * flood control, market growth, poaching of generals and agitation in other houses' provinces. The
 * steps share that pool and the kCorpsActed flags, so what one spends or marks is gone for the
 * next. Flood control, market growth and agitation choose a place and the ablest fresh corps for
 * it, while poaching goes through the corps and looks for a target for each. The player gets news
 * of poaching and agitation only when the player's own castles or provinces are touched.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/province_rules.h"
#include "data/random.h"
#include "rules/computer_political_steps.h"
#include "rules/domestic_rules.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"
#include "rules/mission_rules.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"

namespace {

constexpr int kHouseCorpsMax = 64;
constexpr unsigned kPrizeWorth = 250;

bool Fresh(uint16_t corps) {
    return !(Gun[corps].flags & kCorpsActed);
}

uint8_t& PoliticalPool(uint8_t house) {
    return Daim[house].aiCpPools[kCpPolitical];
}

// The fresh corps of the house standing in the province with the highest value (first on ties).
template <typename Value>
uint16_t BestFreshCorpsIn(uint8_t house, uint8_t province, Value value) {
    uint16_t best = kNoCorps;
    ForEachHouseGarrison(house, province, [&](uint16_t corps) {
        if (Fresh(corps) && (best == kNoCorps || value(corps) > value(best))) best = corps;
    });
    return best;
}

bool IsHomeOrGoal(uint8_t house, uint8_t province) {
    const DaimData& d = Daim[house];
    return province == d.homeProvince ||
           std::find(std::begin(d.goalProvinces), std::end(d.goalProvinces), province) !=
               std::end(d.goalProvinces);
}

uint8_t ProvinceOfCorps(uint16_t corps) {
    return GetCastleProvince(Gun[corps].castle);
}

}  // namespace

void FloodControlAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.level < 2) return;
    std::vector<bool> candidate(kKuniCount, false);
    // A province counts when the house holds a share of 80 or more and at least a tenth of the
    // maximum is unused: with a maximum of 100, kokudaka 90 passes (900 >= 900) and 91 does not.
    for (int p = 0; p < kKuniCount; ++p)
        candidate[p] = GetProvinceShare(uint8_t(p), house) >= 80 &&
                       uint32_t(Kuni[p].kokudakaMax) * 9 >= uint32_t(Kuni[p].kokudaka) * 10;
    while (PoliticalPool(house) >= 2 && d.gold >= 50) {
        int best = -1;
        uint16_t worker = kNoCorps;
        for (int p = 0; p < kKuniCount; ++p) {
            if (!candidate[p]) continue;
            // The worker is chosen along with the province, so a province without a fresh corps
            // cannot win and block the others.
            const uint16_t corps = BestFreshCorpsIn(house, uint8_t(p), GetCorpsPolitics);
            if (corps == kNoCorps) continue;
            const int room = Kuni[p].kokudakaMax - Kuni[p].kokudaka;
            if (best < 0 || room > Kuni[best].kokudakaMax - Kuni[best].kokudaka)
                best = p, worker = corps;
        }
        if (best < 0) return;
        // Struck off at once, so a province is worked on at most once per call and the loop ends.
        candidate[best] = false;
        ApplyFloodControl(worker, uint8_t(best));
        GrowCorpsAbilities(worker, MissionPolitics, 50);
        Gun[worker].flags |= kCorpsActed;
        PoliticalPool(house) = uint8_t(PoliticalPool(house) - 2);
        d.gold -= 50;
    }
}

void FreeMarketAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    // Indexed by castle; zero means there is nothing to do there, either no fresh corps or a fully
    // grown town.
    std::vector<int> score(kSiroCount, 0);
    ForEachHouseCorps(house, [&](uint16_t corps) {
        const uint16_t c = Gun[corps].castle;
        if (!Fresh(corps) || c >= kSiroCount) return;
        // Doubling leaves space for a bonus that only breaks ties: room for 10 in a home or goal
        // province scores 21, above the 20 of the same room elsewhere but below the 22 of a town
        // with room for 11.
        score[c] = 2 * (Siro[c].townMax - Siro[c].town);
        if (score[c] != 0 && IsHomeOrGoal(house, GetCastleProvince(c))) ++score[c];
    });
    // A reform spends one point, but the loop stops with one point left in the pool.
    while (PoliticalPool(house) > 1 && d.gold >= 2) {
        const auto best = std::max_element(score.begin(), score.end());
        // Taken to the letter the walk would go on taking scoreless castles, each already
        // tried or with nothing to grow, and never end: it stops here instead.
        if (*best <= 0) return;
        *best = 0;
        const uint16_t castle = uint16_t(best - score.begin());
        uint16_t worker = kNoCorps;
        for (uint16_t corps : Siro[castle].garrison)
            if (IsHouseCorps(house, corps) && Fresh(corps) &&
                (worker == kNoCorps || GetCorpsPolitics(corps) > GetCorpsPolitics(worker)))
                worker = corps;
        if (worker == kNoCorps) continue;
        const uint32_t cost = uint32_t(MarketReformCost(worker, castle));
        if (d.gold < cost) continue;
        --PoliticalPool(house);
        d.gold -= cost;
        GrowCorpsAbilities(worker, MissionPolitics, 50);
        Gun[worker].flags |= kCorpsActed;
        ApplyMarketReform(worker, castle);
    }
}

// Politics counts half: military 100, intellect 90 and politics 120 give 250, just enough for
// kPrizeWorth.
unsigned PoachTargetValue(uint16_t general) {
    const BusyoData& b = Busyo[general];
    return b.military + b.intellect + b.politics / 2u;
}

uint16_t PickPoachTargetAI(uint16_t corps) {
    const uint8_t house = CurrentHouse();
    const uint8_t province = ProvinceOfCorps(corps);
    if (province >= kKuniCount) return kNoGeneral;
    // Collects foreign castles in the corps' province and one link beyond its castles; links from
    // the house's own castles count too. The seen marks keep a castle reached by several links
    // from being listed twice.
    std::vector<bool> seen(kSiroCount, false);
    std::vector<uint16_t> castles;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        auto add = [&](uint16_t castle) {
            if (castle < kSiroCount && !seen[castle] && Siro[castle].owner != house) {
                seen[castle] = true;
                castles.push_back(castle);
            }
        };
        add(c);
        for (uint16_t link : Siro[c].links)
            if (link != kNoLink) add(GetLinkedCastle(link));
    });
    struct Candidate {
        uint16_t general;
        bool players;
    };
    std::vector<Candidate> candidates;
    for (uint16_t c : castles)
        for (uint16_t held : Siro[c].garrison) {
            if (held >= kGunCount || Gun[held].lentBy != kNoHouse) continue;
            for (uint16_t g : Gun[held].members)
                if (g < kBusyoCount && Busyo[g].status == 0)
                    candidates.push_back({g, Siro[c].owner == SysDat.playerHouse});
        }

    const uint32_t kokudaka = Daim[house].kokudaka;
    auto mostValuable = [&](bool playersOnly) {
        uint16_t best = kNoGeneral;
        for (const Candidate& c : candidates)
            if ((!playersOnly || c.players) && PoachTargetValue(c.general) >= kPrizeWorth &&
                (best == kNoGeneral || PoachTargetValue(c.general) > PoachTargetValue(best)))
                best = c.general;
        return best;
    };
    // Here the stipend must be affordable: a kokudaka of 5000 allows one of up to 100.
    // mostValuable has no such limit.
    auto leastLoyal = [&](bool playersOnly) {
        uint16_t best = kNoGeneral;
        for (const Candidate& c : candidates)
            if ((!playersOnly || c.players) &&
                uint32_t(Busyo[c.general].stipend) * 50 <= kokudaka &&
                (best == kNoGeneral || Busyo[c.general].loyalty < Busyo[best].loyalty))
                best = c.general;
        return best;
    };
    // The order is the preference: the player's generals come first, so even the player's least
    // loyal affordable general is taken ahead of a more valuable one of another house.
    for (uint16_t pick :
         {mostValuable(true), leastLoyal(true), mostValuable(false), leastLoyal(false)})
        if (pick != kNoGeneral) return pick;
    return kNoGeneral;
}

void ExecutePoachingAI(uint16_t corps, uint16_t general) {
    const uint8_t house = CurrentHouse();
    // Leaves before the general is approached when there is no free corps record or no slot in the
    // house's list for a corps.
    if (AllocateCorps(house) == kNotFound || FindDaimyoCorpsSlot(house, kNoCorps) == kNotFound)
        return;
    // Read before ResolvePoaching, because a general won over may leave this corps while the news
    // still has to tell the old castle and whether he led the corps.
    const uint16_t target = Busyo[general].corps;
    const uint16_t castle = Gun[target].castle;
    const bool players = castle < kSiroCount && Siro[castle].owner == SysDat.playerHouse;
    const bool commanded = Gun[target].members[0] == general;
    const std::string name = BusyoNameText(general);
    // Silent unless the castle was the player's. It refers to local variables, so ResolvePoaching
    // has to call it before returning.
    auto announce = [&](bool won) {
        if (!players) return;
        View().ColourProvincesByMode(house, 3);
        HighlightProvince(GetCastleProvince(castle), ProvinceHeld);
        const std::string houseName = HouseNameText(house);
        if (won) {
            View().PlaySoundEffect(0);
            ShowPoliticalNews(FormatText("当家の%s%sが、%s家に引抜かれました", name.c_str(),
                                         commanded ? "軍団" : "", houseName.c_str()));
        } else {
            ShowPoliticalNews(FormatText("%8s家の引き抜きで%14sが動揺しています", houseName.c_str(),
                                         name.c_str()));
        }
        ResumePoliticalThinking(house);
    };
    ResolvePoaching(corps, general,
                    {[corps] { GrowCorpsAbilities(corps, MissionIntellect, 50); }, announce});
}

void PoachGeneralsAI() {
    const uint8_t house = CurrentHouse();
    if (SysDat.difficulty == 0 || Daim[house].level < 2) return;
    std::vector<uint16_t> agents;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        const uint16_t c = Gun[corps].castle;
        if (Fresh(corps) && c < kSiroCount && Siro[c].garrison[2] == kNoCorps)
            agents.push_back(corps);
    });
    std::stable_sort(agents.begin(), agents.end(), [](uint16_t a, uint16_t b) {
        return GetCorpsIntellect(a) > GetCorpsIntellect(b);
    });
    for (uint16_t corps : agents) {
        // Tested for each agent, since an attempt spends 3 points and a success can add to the
        // house's corps.
        if (PoliticalPool(house) < 3 || CountDaimyoCorps(house) >= kHouseCorpsMax) return;
        const uint16_t commander = Gun[corps].members[0];
        if (commander >= kBusyoCount || Busyo[commander].status != 0) continue;
        // An earlier agent from the same castle may have filled the third garrison place since the
        // list was made.
        if (Siro[Gun[corps].castle].garrison[2] != kNoCorps) continue;
        const uint16_t target = PickPoachTargetAI(corps);
        if (target == kNoGeneral) continue;
        PoliticalPool(house) = uint8_t(PoliticalPool(house) - 3);
        ExecutePoachingAI(corps, target);
    }
}

void AgitateNeighborsAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (SysDat.difficulty != 2 || d.level < 2) return;
    // Higher personality values try more often: personality 1 goes on with draws up to 50,
    // personality 2 up to 70.
    if (RandomUpTo(99) > d.personality * 20 + 30) return;
    const uint32_t cost = uint32_t(d.level + 1) * (d.level + 1) * 10;
    if (PoliticalPool(house) < 2 || d.gold < cost) return;

    // In the first pass 2 marks a province with a share of 80 or more and a fresh corps, and 1 its
    // neighbours. The next loop gives the numbers a new meaning.
    std::vector<uint8_t> mark(kKuniCount, 0);
    ForEachHouseCorps(house, [&](uint16_t corps) {
        const uint8_t p = ProvinceOfCorps(corps);
        if (!Fresh(corps) || p >= kKuniCount || GetProvinceShare(p, house) < 80) return;
        mark[p] = 2;
        for (uint8_t n : Kuni[p].neighbours)
            if (n < kKuniCount && mark[n] == 0) mark[n] = 1;
    });
    for (int p = 0; p < kKuniCount; ++p) {
        if (!mark[p]) continue;
        if (GetProvinceShare(uint8_t(p), house) > 0) {
            mark[p] = 0;
            continue;
        }
        // Now 1 means within reach and 2 that a house with relations of 40 or less holds a share
        // there. Provinces where the house has a share of its own were dropped above, which also
        // removes the starting ones.
        mark[p] = 1;
        for (int h = 0; h < kDaimCount; ++h)
            if (h != house && Daim[h].head != kNoGeneral && d.relations[h] <= 40 &&
                GetProvinceShare(uint8_t(p), uint8_t(h)) > 0)
                mark[p] = 2;
        if (mark[p] == 2 && Kuni[p].sentiment <= 30) mark[p] = 0;
    }
    int target = -1;
    // The highest sentiment wins, then the higher kokudaka, then the lower province number.
    for (int p = 0; p < kKuniCount; ++p) {
        if (mark[p] != 2) continue;
        if (target < 0 || Kuni[p].sentiment > Kuni[target].sentiment ||
            (Kuni[p].sentiment == Kuni[target].sentiment &&
             Kuni[p].kokudaka > Kuni[target].kokudaka))
            target = p;
    }
    if (target < 0) return;
    uint16_t agent = kNoCorps;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        const uint8_t p = ProvinceOfCorps(corps);
        if (!Fresh(corps) || p >= kKuniCount) return;
        // The agent must stand in a province next to the target; unlike in the first pass, the
        // house's share there does not matter.
        const auto& around = Kuni[target].neighbours;
        if (std::find(std::begin(around), std::end(around), p) == std::end(around)) return;
        if (agent == kNoCorps || GetCorpsIntellect(corps) > GetCorpsIntellect(agent)) agent = corps;
    });
    if (agent == kNoCorps) return;

    // Paid before the outcome is drawn. The agent's abilities also grow first, so a gain can
    // already count: intellect 20 succeeds on draws below 20.
    d.gold -= cost;
    PoliticalPool(house) = uint8_t(PoliticalPool(house) - 2);
    Gun[agent].flags |= kCorpsActed;
    GrowCorpsAbilities(agent, MissionIntellect, 50);
    const bool success = RandomUpTo(30) < GetCorpsIntellect(agent);
    if (success) ApplyAgitation(agent, uint8_t(target));
    if (GetProvinceShare(uint8_t(target), SysDat.playerHouse) <= 0) return;
    View().ColourProvincesByMode(house, 3);
    HighlightProvince(uint8_t(target), ProvinceHeld);
    const std::string houseName = HouseNameText(house);
    const std::string province(Kuni[target].name, strnlen(Kuni[target].name, 6));
    ShowPoliticalNews(success ? FormatText("%8s家は、%6s国へ隣国工作を仕掛けました",
                                           houseName.c_str(), province.c_str())
                              : FormatText("%6s国に対する%8s家の隣国工作を防ぎました",
                                           province.c_str(), houseName.c_str()));
    ResumePoliticalThinking(house);
}
