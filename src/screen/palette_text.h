#pragma once

#include <cstddef>
#include <string>

// A printf line of a palette, cut to the field's size (terminator included) on a character
// boundary.
std::string FormatFieldLine(size_t fieldBytes, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The first 6 bytes of the house head's name widened for display; empty when the house or its
// head is none.
std::string HouseHeadName(unsigned house);
