#pragma once

#include <cstdint>
#include <string>

// Texts of the ending window (CP932 bytes).

// Trailing, then leading blanks removed.
void TrimSpaces(std::string& text);
void RemoveSpaces(std::string& text);
// A name starting with one of the two long-name codes gets that code's four-kanji family name.
std::string ExpandHouseNameGlyphs(const std::string& name);

// The player's head: family name (expanded, else without blanks) and given name without blanks.
std::string HeadFamilyName();
std::string HeadGivenName();

// "一五八二年" for 1582.
std::string EndingYearLine(uint16_t year);
// "<family>家の<family><given>が".
std::string EndingHouseLine();
// 0 Kampaku appointment, 1 unification.
const char* EndingEventLine(int type);

inline constexpr int kProseLines = 10;
struct EndingProse {
    std::string line[kProseLines];
};
// The ten lines of the scrolling prose, dated now.
EndingProse BuildKampakuEndingText();
EndingProse BuildUnificationEndingText();
