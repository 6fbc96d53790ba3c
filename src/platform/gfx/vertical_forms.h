#pragma once

// How a full-width character stands in a vertical line: upright as in
// horizontal text, turned a quarter clockwise (brackets, dashes, the long
// vowel mark, ellipses: marks that follow the line's direction), or moved to
// the upper right of its cell (the comma, the full stop, small kana).
enum class VerticalForm { Upright, Turned, UpperRight };

VerticalForm VerticalFormOf(char32_t c);
