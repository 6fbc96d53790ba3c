#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Breaks CP932 lines so that each fits `width` as `measure` gives widths: between any two
// characters (never inside a two-byte one), but before a half-width word rather than inside it
// unless the word fills the line alone; spaces at a break stay on the line that ends. An empty
// line stays; a character wider than `width` gets a line of its own.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int width,
                                   const std::function<int(std::string_view)>& measure);
