/*
 * Decides at the season's end whether the game is over and which houses receive court titles.
 * CheckEndingConditions runs the checks in a fixed order: destruction and unification, then
 * promotions and the player's title, then rivals and the time limit. An ending goes through
 * LeaveGame, which clears Game.turnEnabled so that the later groups are skipped and raises
 * GameOverFlag so that the step table is reset once the checks are finished. Strength is measured
 * throughout as kokudaka including vassals.
 */
#include "rules/ending_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "platform/core/application.h"
#include "rules/ending_type.h"
#include "rules/game_steps.h"
#include "rules/game_view.h"

namespace {

constexpr uint8_t kKampaku = 39;
constexpr uint8_t kTaiko = 40;
constexpr int kCourtEffect = 12;

// Raised by LeaveGame and cleared by CheckEndingConditions after the reset, so one ending resets
// the steps once.
uint8_t GameOverFlag = 0;

void PumpPendingMessages() {
    if (TApplication* app = TApplication::Current()) app->Pump();
}

void ShowWithoutWindows(int type) {
    View().CloseGameWindows();
    View().RunEnding(type);
}

void LeaveGame() {
    Game.turnEnabled = 0;
    Game.gameRunning = 0;
    GameOverFlag = 1;
}

bool IsHouse(uint8_t house) {
    return house < kDaimCount && Daim[house].head != 0xFFFF;
}

// House and kind must match in the same one of the eight treaty slots; kind 1 is the vassal tie.
bool IsPlayersVassal(uint8_t house) {
    const DaimData& player = Daim[SysDat.playerHouse];
    for (int i = 0; i < 8; ++i)
        if (player.treatyHouses[i] == house && player.treatyKinds[i] == 1) return true;
    return false;
}

std::string HeadName(uint8_t house) {
    const uint16_t head = Daim[house].head;
    // strnlen bounds the read in case the name fills its 12 bytes without a terminator. A missing
    // head gives 12 spaces, which keeps the message width.
    return head < kBusyoCount ? std::string(Busyo[head].name, strnlen(Busyo[head].name, 12))
                              : std::string(12, ' ');
}

// `format` must hold exactly one %s; text beyond the 64-byte buffer is cut.
void CourtMessage(const char* format, uint8_t house) {
    char text[64];
    std::snprintf(text, sizeof text, format, HeadName(house).c_str());
    Game.messagePrefix[0] = '\0';
    View().ShowMessage(text);
}

// One general of status 2 or 9 is enough, and only corps listed in a castle garrison are searched.
bool MontoInAnyGarrison() {
    for (const SiroData& castle : Siro)
        for (uint16_t corps : castle.garrison) {
            if (corps >= kGunCount) continue;
            for (uint16_t member : Gun[corps].members)
                if (member < kBusyoCount &&
                    (Busyo[member].status == 2 || Busyo[member].status == 9))
                    return true;
        }
    return false;
}

}  // namespace

// Only direct vassals are added, not the vassals of vassals. The house number must be valid, as it
// isn't checked here.
uint32_t KokudakaWithVassals(uint8_t house) {
    uint32_t total = UpdateDaimyoKokudaka(house);
    const DaimData& d = Daim[house];
    for (int i = 0; i < 8; ++i)
        if (d.treatyKinds[i] == 1 && d.treatyHouses[i] < kDaimCount)
            total += UpdateDaimyoKokudaka(d.treatyHouses[i]);
    return total;
}

bool MeetsKampakuConditions(uint8_t house) {
    const DaimData& d = Daim[house];
    if (GetProvinceShare(kCapitalProvince, house) < 80) return false;
    bool greatCastle = false, greatCastleBuilt = false;
    for (const SiroData& castle : Siro) {
        if (castle.owner != house) continue;
        greatCastle |= castle.levelMax >= 30;
        greatCastleBuilt |= castle.level >= 30;
    }
    // The castle rule binds only a house owning a castle that can reach level 30; one such castle
    // built to 30 satisfies it, even if others are unfinished.
    if (greatCastle && !greatCastleBuilt) return false;
    if (d.prestige < 18 || d.level != 5) return false;
    const uint32_t power = KokudakaWithVassals(house);
    // Prestige makes up for land at 500 a point: at prestige 20 the power must exceed 10000, at
    // the minimum of 18 it must exceed 11000.
    if (power + 500u * d.prestige <= 20000) return false;
    uint32_t largest = 0;
    // The house's own vassals are compared too, each with its vassals included, so a strong vassal
    // can block the title.
    for (int other = 0; other < kDaimCount; ++other)
        if (other != house && IsHouse(uint8_t(other)))
            largest = std::max(largest, KokudakaWithVassals(uint8_t(other)));
    // If the strongest other house has 4000, at least 12000 is needed.
    return power >= 3 * largest;
}

void CheckEndingConditions(GameSteps& steps) {
    if (Game.turnEnabled != 1) return;
    View().StopMusicIfPlaying();
    View().StopMusic();
    PumpPendingMessages();
    CheckHouseDestroyed();
    CheckUnification();
    // Still 1 only if neither check above ended the game. It is tested again below because the
    // player may choose to stop on becoming kampaku.
    if (Game.turnEnabled == 1) {
        CheckTaikoPromotion();
        CheckPlayerKampaku();
    }
    if (Game.turnEnabled == 1) {
        CheckRivalKampaku();
        CheckTimeLimit();
    }
    if (GameOverFlag) {
        View().CloseGameWindows();
        // Done after the checks have all returned, so the step table isn't reset while one is
        // still running.
        steps.Reset();
        GameOverFlag = 0;
    }
}

void CheckHouseDestroyed() {
    const uint8_t player = SysDat.playerHouse;
    // A house with no corps left counts as destroyed, whatever castles it still has on record.
    if (player >= kDaimCount || CountDaimyoCorps(player) != 0) return;
    std::snprintf(Game.messageText, sizeof Game.messageText, "%6s家は、滅亡しました",
                  HeadName(player).substr(0, 6).c_str());
    ShowWithoutWindows(EndingDestruction);
    Display.MapRecolourHold = 0;
    LeaveGame();
}

void CheckUnification() {
    const uint8_t player = SysDat.playerHouse;
    if (player >= kDaimCount) return;
    // One castle held by anyone but the player or a direct vassal ends the check.
    for (const SiroData& castle : Siro)
        if (castle.owner != player && !IsPlayersVassal(castle.owner)) return;
    ShowCourtEnvoy();
    ShowUnificationEnding();
    // The unification ending has already played, so the nonzero argument keeps EndGame from
    // running another.
    EndGame(1);
}

void CheckTaikoPromotion() {
    if (MontoInAnyGarrison()) return;
    for (int h = 0; h < kDaimCount; ++h) {
        const uint8_t house = uint8_t(h);
        if (!IsHouse(house) || Daim[house].courtTitle != kKampaku) continue;
        // At prestige 20 kokudaka must exceed 15000. Requiring exactly kKampaku above keeps a
        // taiko from being promoted again.
        if (KokudakaWithVassals(house) + 500u * Daim[house].prestige <= 25000) continue;
        if (house == SysDat.playerHouse) ShowCourtEnvoy();
        Daim[house].courtTitle = kTaiko;
        CourtMessage("%12sは太閤となりました", house);
        View().WaitMilliseconds(5000);
        View().RefreshDaimPalette();
    }
}

void CheckPlayerKampaku() {
    const uint8_t player = SysDat.playerHouse;
    // kampakuDone makes the envoy and the question happen once; it is set below whichever answer
    // is given.
    if (SysDat.kampakuDone != 0 || player >= kDaimCount || !MeetsKampakuConditions(player)) return;
    ShowCourtEnvoy();
    Daim[player].courtTitle = kKampaku;
    if (View().AskContinueAfterKampaku() == 1) EndGame(0);
    SysDat.kampakuDone = 1;
}

void CheckRivalKampaku() {
    for (int h = 0; h < kDaimCount; ++h) {
        const uint8_t house = uint8_t(h);
        // Testing for kKampaku or higher passes over a taiko as well, so neither is announced
        // again.
        if (house == SysDat.playerHouse || !IsHouse(house) || Daim[house].courtTitle >= kKampaku ||
            !MeetsKampakuConditions(house))
            continue;
        View().ColourProvincesByMode(house, 1);
        CourtMessage("%12sは関白となりました", house);
        View().PlaySoundEffect(kCourtEffect);
        View().WaitMilliseconds(5000);
        View().ClearMessage();
        View().ColourProvincesByMode(house, 3);
        Daim[house].courtTitle = kKampaku;
    }
}

void CheckTimeLimit() {
    // With a finalYear of 1600 the game ends in season 3 of 1599; a later year also ends it, but
    // only in season 3.
    if (SysDat.season != 3 || SysDat.year < SysDat.finalYear - 1) return;
    ShowWithoutWindows(EndingTimeLimit);
    Display.MapRecolourHold = 0;
    LeaveGame();
}

void ShowCourtEnvoy() {
    const uint8_t player = SysDat.playerHouse;
    View().ColourProvincesByMode(player, 1);
    Game.messagePrefix[0] = '\0';
    View().ShowMessage("朝廷から特別な使者が来ました");
    View().PlaySoundEffect(kCourtEffect);
    // Flashes the player's provinces: 400 ms in mode 1, then 100 ms in mode 3, three times. The
    // loop leaves mode 1 on for the last second, and mode 3 is restored at the end.
    for (int i = 0; i < 6; ++i) {
        View().WaitMilliseconds(i % 2 == 0 ? 400 : 100);
        View().ColourProvincesByMode(player, i % 2 == 0 ? 3 : 1);
    }
    View().WaitMilliseconds(1000);
    View().ClearMessage();
    View().ColourProvincesByMode(player, 3);
}

void ShowUnificationEnding() {
    ShowWithoutWindows(EndingUnification);
}

// The chronicle ending runs when the argument is 0; any other value only leaves the game.
void EndGame(int withChronicle) {
    if (withChronicle == 0) {
        View().CloseGameWindows();
        // The map hold is lifted while the ending runs and then put back.
        const uint8_t hold = Display.MapRecolourHold;
        Display.MapRecolourHold = 0;
        View().RunEnding(EndingChronicle);
        Display.MapRecolourHold = hold;
    }
    LeaveGame();
}
