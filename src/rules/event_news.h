#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/game_view.h"

// The news of one event block: its picture window, built hidden, shown with the block's cue
// at the first hit; after any hit the message line is cleared, the map recoloured and the
// season music resumed. The window goes with the block.
class EventNews {
  public:
    EventNews(int picture, int cue);
    ~EventNews();
    EventNews(const EventNews&) = delete;
    EventNews& operator=(const EventNews&) = delete;

    // The cue and the picture, the first time only.
    void Begin();
    // A hit on a province: Begin, then the province in its look.
    void Hit(uint8_t province, int displayState);
    // Shows Game.messageText.
    void Say();
    bool AnyHit() const { return begun; }
    // A visit ends with only its province drawn neutral, the other colours kept.
    void EndInProvince(uint8_t province) { endProvince = province; }
    void RestoreEvenWithoutHit() { restoreAlways = true; }

  private:
    int cue;
    bool begun = false;
    bool restoreAlways = false;
    uint8_t endProvince = 0xFF;  // none: the player's provinces are recoloured
    std::unique_ptr<EventPicture> picture;
};

// The event's message, formatted into Game.messageText.
void FormatNews(const char* format, const std::string& name);
void FormatNews(const char* format, const std::string& first, const std::string& second);
std::string RegionText(uint8_t region);
std::string ProvinceText(uint8_t province);
// The head's family name as stored, 6 bytes.
std::string HouseShortText(uint8_t house);
