/*
 * Follows the links between the records from both ends and reports those that disagree. Corps are
 * checked against their members and castle, generals against their corps, and houses against the
 * owners of the castles where their corps stand. Each finding opens a box that must be closed
 * before the check goes on.
 */
#include "data/data_check.h"

#include <cstdio>

#include "data/game_records.h"
#include "platform/ui/message_box.h"

namespace {

template <typename... Args>
void Report(const char* format, Args... args) {
    char text[128];
    std::snprintf(text, sizeof text, format, args...);
    MessageBox(nullptr, text, "Data Check", MB_OK);
}

// The corps must be in range; CheckGenerals tests that first.
bool IsMemberOf(uint16_t general, uint16_t corps) {
    for (int i = 0; i < 4; ++i)
        if (Gun[corps].members[i] == general) return true;
    return false;
}

bool IsInGarrison(uint16_t corps, uint16_t castle) {
    for (int i = 0; i < 3; ++i)
        if (Siro[castle].garrison[i] == corps) return true;
    return false;
}

// A record id out of its array's range is reported under the message of the field
// that holds it, and never followed.
void CheckCorps() {
    for (int c = 0; c < kGunCount; ++c) {
        const GunData& gun = Gun[c];
        // An empty first member slot marks the whole corps as unused.
        if (gun.members[0] == kNoGeneral) continue;
        for (int i = 0; i < 4; ++i) {
            const uint16_t g = gun.members[i];
            if (g == kNoGeneral) continue;
            // The range test comes first, so a bad id never indexes Busyo.
            if (g >= kBusyoCount || Busyo[g].corps != c)
                Report("武将データ内の軍団番号が正しくありません[%4X]", g);
        }
        if (gun.castle >= kSiroCount)
            Report("軍団データ内の地点情報が正しくありません[%4x:%4x]", c, gun.castle);
        else if (!IsInGarrison(static_cast<uint16_t>(c), gun.castle))
            Report("城データの軍団情報と軍団データの城情報が一致しません[%4x]", c);
    }
}

// The reverse of the member test in CheckCorps: it finds a general 12 who names corps 7 while
// corps 7 does not list him.
void CheckGenerals() {
    for (int g = 0; g < kBusyoCount; ++g) {
        const uint16_t corps = Busyo[g].corps;
        if (corps == kNoCorps) continue;
        if (corps >= kGunCount || !IsMemberOf(static_cast<uint16_t>(g), corps))
            Report("武将[%3d]データの軍団情報が正しくありません", g);
    }
}

void CheckHouses() {
    for (int h = 0; h < kDaimCount; ++h) {
        // A house without a head is not in play, and its list is not read.
        if (Daim[h].head == kNoGeneral) continue;
        for (int i = 0; i < 64; ++i) {
            const uint16_t corps = Daim[h].corpsList[i];
            if (corps == kNoCorps) continue;
            if (corps >= kGunCount) {
                Report("大名[%2d]の軍団番号[%4x]が正しくありません", h, corps);
                // The number cannot be used as an index, so the castle test is skipped.
                continue;
            }
            // A corps without a valid castle was reported with the corps.
            const uint16_t castle = Gun[corps].castle;
            if (castle < kSiroCount && Siro[castle].owner != h)
                Report("大名[%2d]の軍団[%4x]が正しい城[%3d]にいません", h, corps, castle);
        }
    }
}

}  // namespace

void CheckGameData() {
    CheckCorps();
    CheckGenerals();
    CheckHouses();
}
