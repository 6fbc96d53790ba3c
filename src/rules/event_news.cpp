/*
 * Presents an event as a picture, a cue, a highlighted province and a message line. An EventNews
 * object spans one event: the constructor opens the picture, the first hit shows it, and the
 * destructor restores the message line, map and music. The text functions fill Game.messageText,
 * which Say then displays, so FormatNews must come before Say.
 */
#include "rules/event_news.h"

#include <cstdio>
#include <cstring>

#include "data/game_records.h"
#include "data/naming_tables.h"
#include "media/sound_cues.h"
#include "rules/game_view.h"
#include "rules/season_announcement.h"

EventNews::EventNews(int number, int cue_) : cue(cue_), picture(View().OpenEventPicture(number)) {}

// Without a hit nothing was disturbed, so nothing is restored unless asked for. The picture member
// is destroyed after this body, so its window outlasts the map and music changes.
EventNews::~EventNews() {
    if (begun || restoreAlways) {
        View().ClearMessage();
        if (endProvince < kKuniCount)
            HighlightProvince(endProvince, ProvinceNeutral);
        else
            View().ColourProvincesByMode(SysDat.playerHouse, 3);
        View().PlayMusicTrack(MusicSeasonUpdate);
    }
}

void EventNews::Begin() {
    if (begun) return;
    begun = true;
    View().PlayMusicTrack(cue);
    picture->Show();
}

void EventNews::Hit(uint8_t province, int displayState) {
    Begin();
    HighlightProvince(province, displayState);
}

void EventNews::Say() {
    View().ShowMessage(Game.messageText);
}

// The format must contain exactly one %s here, and two in the overload below.
void FormatNews(const char* format, const std::string& name) {
    std::snprintf(Game.messageText, sizeof Game.messageText, format, name.c_str());
}

void FormatNews(const char* format, const std::string& first, const std::string& second) {
    std::snprintf(Game.messageText, sizeof Game.messageText, format, first.c_str(), second.c_str());
}

std::string RegionText(uint8_t region) {
    if (region >= 10) return {};
    return std::string(RegionNames[region], strnlen(RegionNames[region], 6));
}

// The province isn't range-checked, so callers must pass a valid one.
std::string ProvinceText(uint8_t province) {
    return std::string(Kuni[province].name,
                       strnlen(Kuni[province].name, sizeof Kuni[province].name));
}

std::string HouseShortText(uint8_t house) {
    if (house >= kDaimCount || Daim[house].head >= kBusyoCount) return {};
    return std::string(Busyo[Daim[house].head].name, 6);
}
