/*
 * Puts news on the message line and builds the names used in it. Callers first write their text to
 * the shared Game.messageText, then call Announce, and call EndAnnouncements once after their last
 * message.
 */
#include "rules/season_announcement.h"

#include <cstring>

#include "data/game_records.h"
#include "data/name_text.h"
#include "rules/game_view.h"

std::string HouseNameText(uint8_t house) {
    std::string name(Busyo[Daim[house].head].name, 6);
    FormatBusyoName(name);
    return name;
}

std::string BusyoNameText(uint16_t general) {
    // The length is bounded because a name may fill all 12 bytes without a terminator.
    std::string name(Busyo[general].name, strnlen(Busyo[general].name, 12));
    FormatBusyoName(name);
    return name;
}

std::string CastleText(uint16_t castle) {
    return std::string(Siro[castle].name, strnlen(Siro[castle].name, 6));
}

void Announce(int effect) {
    if (effect >= 0) View().PlaySoundEffect(effect);
    View().ShowMessage(Game.messageText);
    View().ShowPause(20);
}

void EndAnnouncements() {
    View().ShowMessage("");
}

void HighlightProvince(uint8_t province, int displayState) {
    View().DrawProvinceOverlay(province, displayState);
}

void AnnounceInProvince(uint8_t province, int effect) {
    const bool shown = province < kKuniCount;
    // The check keeps 0xFF, or another number beyond the provinces, from being drawn.
    if (shown) HighlightProvince(province, ProvinceHeld);
    Announce(effect);
    if (shown) HighlightProvince(province, ProvinceNeutral);
}
