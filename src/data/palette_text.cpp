/*
 * Builds ready-to-show texts for the palettes from the house and general records, without changing
 * them.
 */
#include "data/palette_text.h"

#include <cstdarg>
#include <cstdio>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/name_text.h"
#include "data/naming_tables.h"

std::string FormatFieldLine(size_t fieldBytes, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // fieldBytes must be at least 1, as 0 would wrap to a huge limit; 80 leaves 79 bytes of text.
    return std::string(CutToBytes(text, fieldBytes - 1));
}

std::string HouseHeadName(unsigned house) {
    if (house >= unsigned(kDaimCount) || Daim[house].head >= kBusyoCount) return {};
    std::string name(Busyo[Daim[house].head].name, 6);
    FormatBusyoName(name);
    return name;
}

std::string HouseOfficeText(const DaimData& d) {
    constexpr uint8_t kNoTitle = 0xFF;
    constexpr int kFormerOfficeRank = 16;
    if (d.courtTitle == kNoTitle) return "なし";
    const int rank = GetTitleRank(d.courtTitle);
    // Rank 16 at prestige 15 counts as former, at 16 as held; ranks below 16 never do.
    const bool former = rank >= kFormerOfficeRank && d.prestige < rank;
    return FormatFieldLine(80, former ? "前%-10s" : "  %-10s", NameOrBlank(CourtTitleNames, d.courtTitle));
}
