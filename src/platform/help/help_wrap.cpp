/*
 * Fills each row with characters until the next one would pass the width, then moves the break
 * back if it would split a half-width word. Each input line is wrapped by itself, so rows from two
 * lines are never joined.
 */
#include "platform/help/help_wrap.h"

#include "platform/text/cp932.h"

namespace {

// A lead byte at the very end of the string counts as one byte, which keeps callers inside it.
size_t CharLength(std::string_view s, size_t at) {
    return IsCp932LeadByte(static_cast<unsigned char>(s[at])) && at + 1 < s.size() ? 2 : 1;
}

// A letter, digit or sign of a word in half-width text, which is not split.
bool InWord(std::string_view s, size_t at, size_t length) {
    return length == 1 && s[at] > ' ' && s[at] < 0x7F;
}

void WrapLine(std::string_view line, int width, const std::function<int(std::string_view)>& measure,
              std::vector<std::string>& out) {
    size_t pos = 0;
    do {
        size_t end = pos, wordStart = pos;
        bool lastInWord = false;
        while (end < line.size()) {
            const size_t length = CharLength(line, end);
            // The first character is taken unmeasured, so every row advances even when the width
            // is too small.
            if (end > pos && measure(line.substr(pos, end + length - pos)) > width) break;
            const bool inWord = InWord(line, end, length);
            if (inWord && !lastInWord) wordStart = end;
            lastInWord = inWord;
            end += length;
        }
        size_t cut = end;
        if (end < line.size()) {
            // With one unit per byte and width 4, "ab cd" stops before "d"; the word began at 3,
            // so the rows are "ab " and "cd". A word that began the row is split where it stopped.
            if (lastInWord && InWord(line, end, CharLength(line, end)) && wordStart > pos)
                cut = wordStart;  // the word goes whole to the next line
            while (cut < line.size() && line[cut] == ' ') ++cut;  // spaces end this line
        }
        out.emplace_back(line.substr(pos, cut - pos));
        pos = cut;
    } while (pos < line.size());
}

}  // namespace

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int width,
                                   const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> out;
    for (const std::string& line : lines) WrapLine(line, width, measure, out);
    return out;
}
