#pragma once

#include <string>
#include <string_view>

// Game text is CP932 bytes; these convert at the edges (drawing, printing, scripts).
// Undecodable bytes become U+FFFD rather than being dropped.
std::u32string Cp932ToUtf32(std::string_view cp932);
std::string Cp932ToUtf8(std::string_view cp932);
// Characters without a CP932 form become '?'.
std::string Utf8ToCp932(std::string_view utf8);

// True when byte b starts a two-byte CP932 character.
inline bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
