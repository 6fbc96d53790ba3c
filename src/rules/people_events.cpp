/*
 * Runs the events in the lives of generals and castles: ageing, death by illness, decline,
 * renaming and rebuilding. RunPeopleEvents fixes the order, with ageing first so that illness is
 * judged at the new age. Messages are written to Game.messageText before each AnnounceInProvince
 * call. A death leads through Die either to EndLine, when there is no heir, or to a successor who
 * takes over the same general number.
 */
#include "rules/people_events.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/regeneration.h"
#include "data/slot_lookups.h"
#include "data/succession.h"
#include "rules/game_view.h"
#include "rules/general_debuts.h"
#include "rules/house_members.h"
#include "rules/season_announcement.h"

namespace {

constexpr int kGoneAge = 100;

bool IsMonto(const BusyoData& b) {
    return b.status == 2 || b.status == 9;
}

uint8_t ProvinceOfCorps(uint16_t corps) {
    return corps < kGunCount ? GetCastleProvince(Gun[corps].castle) : kNoProvince;
}

void GoneForGood(BusyoData& b) {
    b.soldiers = b.guns = 0;
    // The debut year of 255 also makes AgeGenerals pass him over as long as fewer than 255 years
    // have gone by since 1500.
    b.debutYear = b.debutProvince = b.debutHouse = 0xFF;
}

void FormatName(const char* format, uint16_t general) {
    std::snprintf(Game.messageText, sizeof Game.messageText, format,
                  BusyoNameText(general).c_str());
}

// The dead general leaves nobody: his corps may go, his troops to the house.
void EndLine(uint16_t general, uint8_t owner) {
    BusyoData& b = Busyo[general];
    const uint16_t corps = b.corps;
    // Copied first, because the troops are handed out after he has been taken out of his corps.
    const int soldiers = b.soldiers, guns = b.guns;
    RemoveGeneralFromCorps(general);
    ReorderCorpsMembers(corps);
    // An empty first slot after reordering means nobody is left, so the corps is disbanded.
    if (Gun[corps].members[0] == kNoGeneral) {
        const uint16_t castle = Gun[corps].castle;
        DisbandCorps(owner, corps, castle);
        CompactCastleCorpsLists(castle);
    }
    DistributeTroops(owner, soldiers, guns);
}

// A family successor goes to the end of the family; one outside it serves as a retainer.
void PlaceFamilySuccessor(uint16_t general, uint8_t owner) {
    const uint16_t slot = FindFamilyMember(owner, general);
    if (slot == kNotFound) {
        Busyo[general].status = 0;
        return;
    }
    uint16_t* family = Daim[owner].family;
    family[slot] = kNoGeneral;
    // Closing the gap first frees the last place; otherwise the write to family[5] could overwrite
    // another member.
    CompactFamilyList(owner);
    family[5] = general;
    CompactFamilyList(owner);
}

void Die(uint16_t general) {
    // Callers pass only generals with a valid corps. Province and owner are read now because
    // EndLine may disband that corps.
    const uint16_t corps = Busyo[general].corps;
    const uint8_t province = ProvinceOfCorps(corps);
    const uint16_t castle = Gun[corps].castle;
    const uint8_t owner = castle < kSiroCount ? Siro[castle].owner : kNoHouse;
    FormatName("%12sが病のため死亡しました", general);
    AnnounceInProvince(province);
    if (DecideNoHeir(owner, general)) {
        FormatName("%12sの跡継ぎは、いませんでした", general);
        AnnounceInProvince(province, -1);
        EndLine(general, owner);
        return;
    }
    // Kept across RegenerateGeneral, so that the successor holds the same standing and a family
    // member can be recognised below.
    const uint8_t status = Busyo[general].status;
    if (!RegenerateGeneral(general)) return;
    Busyo[general].status = status;
    FormatName("%12sが代わりに兵を引き継ぎます", general);
    AnnounceInProvince(province, -1);
    if (status == 1 && owner < kDaimCount) PlaceFamilySuccessor(general, owner);
}

void LoseAbility(uint8_t& ability) {
    if (ability > 0) --ability;
}

void Decline(BusyoData& b) {
    if (b.age <= 50 || b.age % 2 == 0) return;
    // Abilities fall at odd ages above 50. With a lifespan of 60 the loss is 1 point at 57 and 2
    // at 59.
    const int steps = b.lifespan < b.age + 3 ? 2 : 1;
    for (int i = 0; i < steps; ++i) {
        LoseAbility(b.military);
        LoseAbility(b.politics);
        LoseAbility(b.intellect);
    }
}

}  // namespace

void AgeGenerals() {
    if (SysDat.season != 0) return;
    const int yearsIn = SysDat.year - 1500;
    for (BusyoData& b : Busyo) {
        if (IsMonto(b) || b.debutYear > yearsIn) continue;
        if (b.age < 0xFF) ++b.age;
        if (b.corps == kNoCorps && b.age >= kGoneAge) GoneForGood(b);
    }
}

void KillGeneralsByIllness() {
    for (uint16_t g = 0; g < kBusyoCount; ++g) {
        const BusyoData& b = Busyo[g];
        if (b.corps >= kGunCount || IsMonto(b)) continue;
        // Reaching the lifespan carries no risk yet; three years past it the threshold is 15. At
        // age 100 death is certain.
        const int threshold = b.age < b.lifespan ? 0 : 5 * (b.age - b.lifespan);
        const bool dies = RandomUpTo(99) < threshold || b.age == kGoneAge;
        if (dies) Die(g);
    }
    // A separate pass after the deaths, so a successor is judged by his own age and a general who
    // left no heir is no longer in a corps.
    for (BusyoData& b : Busyo)
        if (b.corps < kGunCount && !IsMonto(b)) Decline(b);
}

void RenameGenerals() {
    for (BusyoRename& r : BusyoRenames) {
        if (r.general >= kBusyoCount) continue;
        BusyoData& b = Busyo[r.general];
        if (r.year > SysDat.year || b.corps >= kGunCount) continue;
        // The entry applies only while the general still bears the old name. A failed roll leaves
        // it in place for the next call.
        if (std::memcmp(r.oldName, b.name, 12) != 0 || RandomUpTo(100) >= 25) continue;
        const std::string oldName = BusyoNameText(r.general);
        std::memcpy(b.name, r.newName, 12);
        std::snprintf(Game.messageText, sizeof Game.messageText,
                      "%14sが名を改め、%14sと名乗りました", oldName.c_str(),
                      BusyoNameText(r.general).c_str());
        AnnounceInProvince(ProvinceOfCorps(b.corps));
        // Marks the entry as used, so the renaming happens once.
        r.general = kNoGeneral;
    }
}

void RebuildCastles() {
    for (SiroRename& r : SiroRenames) {
        if (r.castle >= kSiroCount) continue;
        SiroData& s = Siro[r.castle];
        if (r.year > SysDat.year || std::memcmp(r.newName, s.name, 6) == 0) continue;
        if (RandomUpTo(100) >= 25) continue;
        // The name may fill all six bytes, so its length is bounded here, and it is copied before
        // being overwritten.
        const std::string oldName(s.name, strnlen(s.name, 6));
        std::memcpy(s.name, r.newName, 6);
        s.name[6] = '\0';
        const std::string newName(s.name, strnlen(s.name, 6));
        std::snprintf(Game.messageText, sizeof Game.messageText,
                      "%6s城が取り壊され、%6s城が築かれました", oldName.c_str(), newName.c_str());
        // Rebuilding can raise the limits but does not lower them.
        if (s.levelMax < r.newLevelMax) s.levelMax = r.newLevelMax;
        if (s.townMax < r.newTownMax) s.townMax = r.newTownMax;
        AnnounceInProvince(GetCastleProvince(r.castle));
        r.castle = kNoCastle;
    }
}

void RunPeopleEvents() {
    AgeGenerals();
    KillGeneralsByIllness();
    RenameGenerals();
    BringInGenerals();
    RebuildCastles();
    if (!View().MessageText().empty())
        EndAnnouncements();  // a death or a new head does not stay up
}
