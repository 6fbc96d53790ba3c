#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/long_family_names.h"

// Texts are CP932 bytes; a full-width character takes two.

// Widens a text that begins with a 6-byte family name so the family name
// takes 8 bytes: a stored long-name code becomes its long name, any other
// name gets two leading blanks. Texts shorter than 6 or longer than 261
// bytes stay as they are (result false).
bool FormatBusyoName(std::string& text);
// The first 6 bytes are one of the two long-name codes.
bool IsLongFamilyName(std::string_view text);

// "123" → "１２３"; the input holds ASCII digits only.
std::string ToFullWidthDigits(std::string_view digits);
// Era-year numerals 1-99: " 元 ", " 二", " 十 ", "十五", "二〇"; other values
// are taken as 0 (" 〇") or 99.
std::string ToKanjiNumeral(int n);
// value in kanji digits, right-aligned with full-width blanks to `width`
// characters (clamped to 0-10; 0 = as long as it is), or its last `width` digits.
std::string ToKanjiDigits(uint32_t value, int width);
void SwapBytes(void* a, void* b, size_t count);

// The longest prefix of `text` of at most `maxBytes` bytes that does not
// split a two-byte character.
std::string_view CutToBytes(std::string_view text, size_t maxBytes);
