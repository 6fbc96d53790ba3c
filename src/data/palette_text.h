#pragma once

#include <cstddef>
#include <string>

struct DaimData;

// A printf line of a palette, cut to the field's size (terminator included) on a character
// boundary.
std::string FormatFieldLine(size_t fieldBytes, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The first 6 bytes of the house head's name widened for display; empty when the house or its
// head is none.
std::string HouseHeadName(unsigned house);
// The house's court title: "なし", the title, or "前" and the title when its rank (from 16) is
// above the house's prestige.
std::string HouseOfficeText(const DaimData& d);
