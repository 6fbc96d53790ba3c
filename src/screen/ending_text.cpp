/*
 * Composes the ending's text from the player's house, its head and the date in SysDat. HeadName is
 * the common source: up to 12 bytes, the first 6 for the family name and the rest for the given
 * name, which the helpers cut, expand or strip of blanks. The two prose builders return arrays of
 * display lines, so a sentence runs on over several entries.
 */
#include "screen/ending_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"

namespace {

std::string HeadName() {
    const uint8_t player = SysDat.playerHouse;
    // Twelve blanks stand in for a missing head, so that cutting at byte 6 still works.
    if (player >= kDaimCount || Daim[player].head >= kBusyoCount) return std::string(12, ' ');
    const char* name = Busyo[Daim[player].head].name;
    // The length is bounded because a name may fill all 12 bytes without a terminator.
    return std::string(name, strnlen(name, 12));
}

std::string Format(const char* format, const std::string& value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value.c_str());
    return buf;
}

// The prose's "%6s" fields take the name halves as stored, the family name expanded.
std::string FamilyHalf() {
    return ExpandHouseNameGlyphs(HeadName().substr(0, 6));
}

std::string GivenHalf() {
    const std::string name = HeadName();
    return name.size() > 6 ? name.substr(6) : std::string();
}

std::string DateLine() {
    const std::string year = ToFullWidthDigits(std::to_string(SysDat.year));
    // An era number of 16 or more gives an empty text instead of an index into EraNames.
    const char* era = SysDat.era < 16 ? EraNames[SysDat.era] : "";
    char buf[96];
    std::snprintf(buf, sizeof buf, "%4s%4s年（%8s）%2s、%12s公、", era,
                  ToKanjiNumeral(SysDat.eraYear).c_str(), year.c_str(),
                  SeasonNames[SysDat.season & 3], ExpandHouseNameGlyphs(HeadName()).c_str());
    return buf;
}

}  // namespace

void TrimSpaces(std::string& text) {
    text.erase(text.find_last_not_of(' ') + 1);  // npos + 1 is 0: all blanks
    text.erase(0, text.find_first_not_of(' '));
}

void RemoveSpaces(std::string& text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

std::string ExpandHouseNameGlyphs(const std::string& name) {
    // Only the leading 6-byte code is replaced and the bytes after it are kept, so a bare family
    // name and a full name can both be passed.
    for (int i = 0; i < 2; ++i)
        if (name.size() >= 6 && name.compare(0, 6, kLongFamilyCode[i], 6) == 0)
            return kLongFamilyName[i] + name.substr(6);
    return name;
}

std::string HeadFamilyName() {
    const std::string family = HeadName().substr(0, 6);
    // A long name comes back expanded with its blanks untouched; other names lose their padding.
    if (IsLongFamilyName(family)) return ExpandHouseNameGlyphs(family);
    std::string out = family;
    RemoveSpaces(out);
    return out;
}

std::string HeadGivenName() {
    std::string given = HeadName().substr(6);
    RemoveSpaces(given);
    return given;
}

std::string EndingYearLine(uint16_t year) {
    // The thousands digit is fixed in the text, so the year is held to 1000-1999: 1582 leaves 582
    // and gives the digits 5, 8 and 2.
    const int rest = std::clamp(int(year) - 1000, 0, 999);
    return "一" + ToKanjiDigits(uint32_t(rest / 100), 1) +
           ToKanjiDigits(uint32_t(rest / 10 % 10), 1) + ToKanjiDigits(uint32_t(rest % 10), 1) +
           "年";
}

std::string EndingHouseLine() {
    const std::string family = HeadFamilyName();
    return family + "家の" + family + HeadGivenName() + "が";
}

const char* EndingEventLine(int type) {
    return type == 0 ? "関白に任命されました" : "全国を統一しました";
}

EndingProse BuildKampakuEndingText() {
    return {{DateLine(), "都に御旗立てられ、畿内の謀叛人ども討ち滅ぼし",
             "たる功により、関白に御成りあそばされ候。",
             "  御一門の衆、御譜代家老の衆、公卿と成られ、",
             Format("%6s家の御威勢、飛ぶ鳥落とさんばかりの有り", FamilyHalf()), "様にて候。",
             Format("  されど、%6s公武略優れたる大将なれば、御", GivenHalf()),
             "鎗休められることなく御出陣の由。明年は詔に従",
             "わざる諸国の大名ども撫で斬りいたされる御存念",
             "にて、遠からず天下を一統なされるは必定に候。"}};
}

EndingProse BuildUnificationEndingText() {
    return {{DateLine(), "六十余州ことごとく攻め平らげ、応仁以来の争乱",
             "治められしこと、まことにもって祝着至極に候。",
             Format("  %6s公、武家の棟梁たる候征夷大将軍の御位", GivenHalf()),
             "賜わり、新たに幕府開かれ、家中の者供、皆々狂",
             "喜致し候。御一門の衆、御譜代家老の衆、幕閣と", "なされ、幕府の礎もまた盤石に候。",
             "  かくの如く、一場の夢とも思われし天下取り見",
             Format("事果たされ候事、初代%6s公の武略優れたる由", GivenHalf()),
             "にて、末長く語り伝えられ候。"}};
}
