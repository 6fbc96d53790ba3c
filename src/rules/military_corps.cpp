/*
 * Regroups the generals of the current house's corps castle by castle. Up to three corps per
 * castle are emptied into a pool, refilled with a commander and up to three others each, and
 * disbanded when nobody is left for them. Vassal corps are passed over. The member lists and each
 * general's corps field are rewritten together, and morale follows the soldiers into their new
 * corps.
 */
#include <algorithm>
#include <vector>

#include "data/corps_removal.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"

namespace {

constexpr int kRegroupedCorps = 3;

struct Pooled {
    uint16_t general;
    uint8_t morale;  // of the corps he came from
};

bool Regroupable(uint8_t house, uint16_t corps) {
    return IsHouseCorps(house, corps) && !(Gun[corps].flags & kCorpsVassal);
}

uint8_t Rating(const Pooled& p) {
    return Busyo[p.general].aiRating;
}

// The head, else the last family member, else the best of the most loyal.
size_t ChooseCommander(uint8_t house, const std::vector<Pooled>& pool) {
    for (size_t i = 0; i < pool.size(); ++i)
        if (pool[i].general == Daim[house].head) return i;
    // Searched from the back. The pool is in garrison order for the first corps and in falling
    // order of rating for later ones, so then the lowest-rated family member is found.
    for (size_t i = pool.size(); i-- > 0;)
        if (Busyo[pool[i].general].status == kStatusFamily) return i;
    size_t best = pool.size();
    for (size_t i = 0; i < pool.size(); ++i)
        if (Busyo[pool[i].general].loyalty >= 100 &&
            (best == pool.size() || Rating(pool[i]) > Rating(pool[best])))
            best = i;
    if (best < pool.size()) return best;
    // Nobody has loyalty 100 here, so loyalty comes first and the rating settles ties.
    best = 0;
    for (size_t i = 1; i < pool.size(); ++i) {
        const BusyoData &a = Busyo[pool[i].general], &b = Busyo[pool[best].general];
        if (a.loyalty > b.loyalty ||
            (a.loyalty == b.loyalty && Rating(pool[i]) > Rating(pool[best])))
            best = i;
    }
    return best;
}

// Average weighted by soldiers: 300 men at morale 60 and 100 at 80 give 26000 / 400 = 65.
uint8_t WeightedMorale(const std::vector<Pooled>& members) {
    uint32_t soldiers = 0, weighted = 0;
    for (const Pooled& p : members) {
        soldiers += Busyo[p.general].soldiers;
        weighted += uint32_t(Busyo[p.general].soldiers) * p.morale;
    }
    // Without soldiers the commander's old corps sets the morale.
    return soldiers == 0 ? members.front().morale : uint8_t(weighted / soldiers);
}

}  // namespace

void ReorganizeCastleCorpsAI(uint16_t castle) {
    const uint8_t house = CurrentHouse();
    std::vector<uint16_t> emptied;
    std::vector<Pooled> pool;
    for (uint16_t corps : Siro[castle].garrison) {
        // Corps beyond the third regroupable one keep their members.
        if (!Regroupable(house, corps) || emptied.size() >= kRegroupedCorps) continue;
        emptied.push_back(corps);
        for (uint16_t& g : Gun[corps].members) {
            if (g >= kBusyoCount) continue;
            BusyoData& b = Busyo[g];
            // Intellect counts double and the tens are cut off first: military 75 and intellect 68
            // give 7 + 12 = 19. The rating must be set here, as the choices below read it.
            b.aiRating = uint8_t(b.military / 10 + b.intellect / 10 * 2);
            b.corps = kNoCorps;
            pool.push_back({g, Gun[corps].morale});
            g = kNoGeneral;
        }
    }

    std::vector<std::vector<Pooled>> filled(emptied.size());
    // Earlier corps fill up first. Seven generals from three corps make groups of four and three,
    // and the third corps stays empty.
    for (size_t i = 0; i < emptied.size() && !pool.empty(); ++i) {
        const size_t chosen = ChooseCommander(house, pool);
        filled[i].push_back(pool[chosen]);
        pool.erase(pool.begin() + long(chosen));
        std::stable_sort(pool.begin(), pool.end(), [](const Pooled& a, const Pooled& b) {
            if (Rating(a) != Rating(b)) return Rating(a) > Rating(b);
            return Busyo[a.general].soldiers > Busyo[b.general].soldiers;
        });
        const size_t take = std::min<size_t>(3, pool.size());
        filled[i].insert(filled[i].end(), pool.begin(), pool.begin() + long(take));
        pool.erase(pool.begin(), pool.begin() + long(take));
    }

    for (size_t i = 0; i < emptied.size(); ++i) {
        const uint16_t corps = emptied[i];
        if (filled[i].empty()) {
            DisbandCorps(house, corps, castle);
            continue;
        }
        for (size_t m = 0; m < filled[i].size(); ++m) {
            Gun[corps].members[m] = filled[i][m].general;
            Busyo[filled[i][m].general].corps = corps;
        }
        Gun[corps].morale = WeightedMorale(filled[i]);
    }
    // Compacted after all disbanding; the loop above works from its own list of corps, so the
    // garrison may change meanwhile.
    CompactCastleCorpsLists(castle);
    for (size_t i = 0; i < emptied.size(); ++i)
        if (!filled[i].empty()) ReorderCorpsMembers(emptied[i]);
}

void ReorganizeCorpsAI() {
    const uint8_t house = CurrentHouse();
    std::vector<uint16_t> castles;
    for (int c = 0; c < kSiroCount; ++c) {
        SiroData& s = Siro[c];
        s.aiScore = 0;
        if (s.owner != house) continue;
        uint32_t soldiers = 0;
        bool any = false;
        for (uint16_t corps : s.garrison) {
            // Relies on a compacted garrison, where the first empty slot ends the list.
            if (corps == kNoCorps) break;
            if (!Regroupable(house, corps)) continue;
            any = true;
            soldiers += SumCorpsSoldiers(corps);
        }
        if (!any) continue;
        // The sum of regroupable soldiers, held at 65535 to fit the field; the house's other
        // castles keep 0.
        s.aiScore = uint16_t(std::min<uint32_t>(soldiers, 0xFFFF));
        castles.push_back(uint16_t(c));
    }
    // Regrouping starts after every castle has been scored and listed.
    for (uint16_t c : castles) ReorganizeCastleCorpsAI(c);
}
