/*
 * Reorders the generals in Game.ListBuffer in place, so whatever reads that buffer sees the new
 * order. Each public sort picks a key function and hands it to one of three orderings, which all
 * end in the same bubble sort; SortGeneralsByKey chooses the sort by number. As the sort is
 * stable, sorts can be chained: by age and then by castle lists each castle's generals oldest
 * first.
 */
#include "screen/general_list_sort.h"

#include <utility>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "rules/house_corps.h"

uint8_t GeneralListSortKey = 1;

namespace {

// The list ends at the first id of -1, or at the buffer's end when it is full.
int EntryCount() {
    int n = 0;
    while (n < kListBufferSize && Game.ListBuffer[n].id != -1) ++n;
    return n;
}

// Swaps neighbours only when the later one must come first, so equal keys keep their order.
template <class First>
void BubbleSort(First first) {
    const int count = EntryCount();
    // After each pass the entry that ranks last is at the end, so the next pass stops one earlier.
    // Lists of 0 or 1 entries make no pass.
    for (int pass = 0; pass + 1 < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i) {
            ListEntry& a = Game.ListBuffer[i];
            ListEntry& b = Game.ListBuffer[i + 1];
            if (first(b, a)) std::swap(a, b);
        }
}

const BusyoData& General(const ListEntry& e) {
    // The id is used as an index unchecked, so callers must stay below EntryCount.
    return Busyo[uint16_t(e.id)];
}

uint16_t CorpsCastle(const ListEntry& e) {
    const uint16_t corps = General(e).corps;
    return corps < kGunCount ? uint16_t(Gun[corps].castle) : kNoCastle;
}

template <class Key>
void LargerFirst(Key key) {
    BubbleSort([&](const ListEntry& a, const ListEntry& b) { return key(a) > key(b); });
}

template <class Key>
void SmallerFirst(Key key) {
    BubbleSort([&](const ListEntry& a, const ListEntry& b) { return key(a) < key(b); });
}

bool IsPlayerHead(uint16_t g) {
    const uint8_t h = SysDat.playerHouse;
    return h < kDaimCount && uint16_t(Daim[h].head) == g;
}

// The head first, then the family, then the others by `value`, larger first.
template <class Value>
void FamilyThenLarger(Value value) {
    // The head is tested before the status, so he ranks first whatever his status is.
    const auto rank = [](const ListEntry& e) {
        if (IsPlayerHead(uint16_t(e.id))) return 0;
        return General(e).status == kStatusFamily ? 1 : 2;
    };
    BubbleSort([&](const ListEntry& a, const ListEntry& b) {
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        // Values count only among the others; family members keep the order they had.
        return ra == 2 && value(a) > value(b);
    });
}

// The first two bytes after up to 12 leading blanks, first byte high.
unsigned NameKey(const ListEntry& e) {
    const char* name = General(e).name;
    int i = 0;
    while (i < 12 && name[i] == ' ') ++i;
    // A name of twelve blanks has its NUL first and nothing after it in the field.
    const uint8_t second = i + 1 < int(sizeof General(e).name) ? uint8_t(name[i + 1]) : 0;
    // Bytes 0x90 0x44 give 0x9044. Names that share these two bytes count as equal and keep their
    // order.
    return unsigned(uint8_t(name[i])) << 8 | second;
}

}  // namespace

void SortGeneralsByAge() {
    LargerFirst([](const ListEntry& e) { return General(e).age; });
}
void SortGeneralsByLoyalty() {
    // Compares the tenths that the list shows: 874 and 871 both count as 87 and stay as they were.
    FamilyThenLarger([](const ListEntry& e) { return General(e).loyalty / 10; });
}
void SortGeneralsByMilitary() {
    LargerFirst([](const ListEntry& e) { return General(e).military / 10; });
}
void SortGeneralsByIntellect() {
    LargerFirst([](const ListEntry& e) { return General(e).intellect / 10; });
}
void SortGeneralsByPolitics() {
    LargerFirst([](const ListEntry& e) { return General(e).politics / 10; });
}
void SortGeneralsBySoldiers() {
    LargerFirst([](const ListEntry& e) { return uint16_t(General(e).soldiers); });
}
void SortGeneralsByGuns() {
    LargerFirst([](const ListEntry& e) { return uint16_t(General(e).guns); });
}
void SortGeneralsByStipend() {
    FamilyThenLarger([](const ListEntry& e) { return General(e).stipend; });
}
void SortGeneralsByProvince() {
    SmallerFirst([](const ListEntry& e) { return GetCastleProvince(CorpsCastle(e)); });
}
void SortGeneralsByCastle() {
    SmallerFirst(CorpsCastle);
}
void SortGeneralsByName() {
    LargerFirst(NameKey);
}
void SortGeneralsByCorps() {
    // Entries with value 0, which the generals table marks 軍団長, come first.
    SmallerFirst([](const ListEntry& e) { return e.value == 0 ? 0 : 1; });
}
void SortGeneralsByStatus() {
    SmallerFirst([](const ListEntry& e) { return GeneralStatusRank(uint16_t(e.id)); });
}

void SortGeneralsByKey(int key) {
    // The position in this table is the key, so the order must match the keys of the column
    // headers. Key 10 has no sort.
    static void (*const kSorts[14])() = {
        SortGeneralsByAge,
        SortGeneralsByLoyalty,
        SortGeneralsByMilitary,
        SortGeneralsByIntellect,
        SortGeneralsByPolitics,
        SortGeneralsBySoldiers,
        SortGeneralsByGuns,
        SortGeneralsByStipend,
        SortGeneralsByProvince,
        SortGeneralsByCastle,
        nullptr,
        SortGeneralsByName,
        SortGeneralsByCorps,
        SortGeneralsByStatus,
    };
    if (key >= 0 && key < 14 && kSorts[key]) kSorts[key]();
}

int GeneralStatusRank(uint16_t general) {
    if (IsPlayerHead(general)) return 0;
    const BusyoData& g = Busyo[general];
    if (g.status == kStatusFamily) return 1;
    const uint16_t corps = g.corps;
    // The && binds tighter than the ?:, so a corps number out of range gives 3.
    return corps < kGunCount && (Gun[corps].flags & kCorpsVassal) ? 2 : 3;
}
