/*
 * Builds text lines for the palettes from formatted values and from the name of a house's head.
 */
#include "screen/palette_text.h"

#include <cstdarg>
#include <cstdio>

#include "data/game_records.h"
#include "data/name_text.h"

std::string FormatFieldLine(size_t fieldBytes, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // One byte is left for the terminator: a field of 160 keeps at most 159.
    return std::string(CutToBytes(text, fieldBytes - 1));
}

std::string HouseHeadName(unsigned house) {
    // The house is checked before it indexes Daim.
    if (house >= unsigned(kDaimCount) || Daim[house].head >= kBusyoCount) return {};
    std::string name(Busyo[Daim[house].head].name, 6);
    FormatBusyoName(name);
    return name;
}
