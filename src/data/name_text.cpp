/*
 * Turns names and numbers into CP932 text of fixed width and cuts such text without splitting a
 * character. The functions share no changing state; what ties them is that each digit in the
 * tables takes two bytes, which ToKanjiNumeral counts on when it skips a leading digit.
 */
#include "data/name_text.h"

#include <algorithm>
#include <cstring>

#include "platform/text/cp932.h"

namespace {
const char* const kFullWidthDigits[10] = {"０", "１", "２", "３", "４",
                                          "５", "６", "７", "８", "９"};
const char* const kKanjiDigits[10] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
}  // namespace

bool IsLongFamilyName(std::string_view text) {
    return text.size() >= 6 &&
           (text.substr(0, 6) == kLongFamilyCode[0] || text.substr(0, 6) == kLongFamilyCode[1]);
}

bool FormatBusyoName(std::string& text) {
    if (text.size() < 6 || text.size() > 261) return false;
    const std::string family = text.substr(0, 6);
    std::string wide;
    if (family == kLongFamilyCode[0])
        wide = kLongFamilyName[0];
    else if (family == kLongFamilyCode[1])
        wide = kLongFamilyName[1];
    else
        wide = "  " + family;
    text = wide + text.substr(6);
    return true;
}

// Characters other than digits drop out, so "-5" gives "５".
std::string ToFullWidthDigits(std::string_view digits) {
    std::string out;
    for (char c : digits)
        if (c >= '0' && c <= '9') out += kFullWidthDigits[c - '0'];
    return out;
}

std::string ToKanjiNumeral(int n) {
    n = std::clamp(n, 0, 99);  // the digit tables hold one digit
    if (n == 1) return " 元 ";
    std::string out = n < 10 ? std::string(" ") : std::string(kKanjiDigits[n / 10]);
    out += kKanjiDigits[n % 10];
    // Only 10-19 begin with 一 here, as a single digit has a blank in front: 10 is built as 一〇 and
    // becomes 十, 15 as 一五 and becomes 十五.
    if (out.rfind(kKanjiDigits[1], 0) == 0) {
        if (out.substr(2) == kKanjiDigits[0]) return " 十 ";
        out = "十" + out.substr(2);
    }
    return out;
}

std::string ToKanjiDigits(uint32_t value, int width) {
    width = std::clamp(width, 0, 10);
    std::string digits = std::to_string(value);
    // Width 3 turns 12345 into 三四五, and 7 into two blanks and 七; width 0 skips both cut and
    // padding.
    if (width && int(digits.size()) > width) digits = digits.substr(digits.size() - width);
    std::string out;
    for (int i = int(digits.size()); i < width; ++i) out += "　";
    for (char c : digits) out += kKanjiDigits[c - '0'];
    return out;
}

void SwapBytes(void* a, void* b, size_t count) {
    auto* x = static_cast<unsigned char*>(a);
    auto* y = static_cast<unsigned char*>(b);
    for (size_t i = 0; i < count; ++i) std::swap(x[i], y[i]);
}

std::string_view CutToBytes(std::string_view text, size_t maxBytes) {
    size_t i = 0;
    while (i < text.size()) {
        // Walks from the front because a second byte can look like a first one. A lead byte at the
        // very end counts as one.
        const size_t n =
            IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        if (i + n > maxBytes) break;
        i += n;
    }
    return text.substr(0, i);
}
