/*
 * Overwrites one general's record in place, drawing the new abilities from a randomly picked
 * model. PickModel only reads the records and finishes before the first write, so a failed pick
 * leaves them as they were. The marks set on both records at the end make later picks less likely
 * to settle on either.
 */
#include "data/regeneration.h"

#include "data/game_records.h"
#include "data/random.h"

namespace {

// Draws before the first fitting record is taken instead; far beyond what a roster with
// any fitting record needs.
constexpr int kModelDraws = 1 << 16;

bool CanModel(int candidate, uint16_t general) {
    return candidate != general && (Busyo[candidate].status == 0 || Busyo[candidate].status == 1);
}

int PickModel(uint16_t general) {
    int firstFit = 0;
    while (firstFit < kBusyoCount && !CanModel(firstFit, general)) ++firstFit;
    if (firstFit == kBusyoCount) return -1;

    // Only the first marked draw is passed over; the next fitting draw is taken, marked or not.
    bool refusedMarked = false;
    for (int draw = 0; draw < kModelDraws; ++draw) {
        const int candidate = RandomUpTo(kBusyoCount - 1);
        if (!CanModel(candidate, general)) continue;
        if (Busyo[candidate].regenMark && !refusedMarked) {
            refusedMarked = true;
            continue;
        }
        return candidate;
    }
    return firstFit;
}

}  // namespace

bool RegenerateGeneral(uint16_t general) {
    if (general >= kBusyoCount) return false;
    const int model = PickModel(general);
    if (model < 0) return false;
    BusyoData& b = Busyo[general];
    const BusyoData& m = Busyo[model];

    for (int i = 6; i < 12; ++i) b.name[i] = m.name[i];
    b.age = static_cast<uint8_t>(RandomUpTo(20) + 18);
    const int lifespan = RandomUpTo(25);
    b.lifespan = static_cast<uint8_t>(lifespan + RandomUpTo(25) + 30);
    // Tests the old status, so this must come before the reset to 0 below.
    if (b.status == 0) b.loyalty = static_cast<uint8_t>(RandomUpTo(50) + 50);
    b.stipend /= 2;
    b.status = 0;

    // A young general starts weaker than his model.
    const int e = b.age + 62;
    // At age 20 the factor is 82, so a model's 90 becomes 82 * 90 / 100 = 73.
    b.military = static_cast<uint8_t>(e * m.military / 100);
    b.intellect = static_cast<uint8_t>(e * m.intellect / 100);
    b.politics = static_cast<uint8_t>(e * m.politics / 100);
    b.regenMark = 1;
    Busyo[model].regenMark = 1;
    return true;
}
