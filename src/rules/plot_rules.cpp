/*
 * Holds the rules of the three plots: price, reasons for refusal and effect. The refusal functions
 * are asked while the player picks and return an empty string for a valid choice. ResolvePlot does
 * not ask them again; it pays, runs one plot on the castle or its garrison, and sets the flags
 * which the refusals read next time.
 */
#include "rules/plot_rules.h"

#include <algorithm>
#include <cstdio>

#include "data/castle_relations.h"
#include "data/command_numbers.h"
#include "data/random.h"
#include "rules/house_corps.h"
#include "rules/mission_rules.h"
#include "rules/player_command_effects.h"
#include "rules/season_announcement.h"

namespace {

constexpr int kFatigueCap = 99;

template <class... Args>
std::string Line(const char* format, Args... args) {
    // Longer text is cut to fit the buffer.
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string ResultLine(const char* format, uint16_t castle, bool success) {
    return Line(format, CastleText(castle).c_str(), success ? "成功" : "失敗");
}

// Both draws are made whatever their values; the amount never takes the value below 1.
PlotOutcome Sabotage(uint16_t castle, int intellect) {
    SiroData& s = Siro[castle];
    // At level 5, intellect 60 and a draw of 12, 72 / 6 = 12 is cut to 4 and the level falls to 1.
    // A castle already at level 1 gives an amount of 0, which counts as failure.
    const int amount = std::min((intellect + RandomUpTo(20)) / 6, int(s.level) - 1);
    const bool success = RandomUpTo(50) < intellect + 20 && amount > 0 && s.level > 0;
    PlotOutcome out{success, {ResultLine("%6s城の破壊に %4s しました", castle, success)}};
    if (!success) return out;
    s.level = uint8_t(s.level - amount);
    out.lines.push_back(
        Line("%6s城のレベルは、%2d になりました", CastleText(castle).c_str(), int(s.level)));
    return out;
}

PlotOutcome ProvisionBurning(uint16_t castle, int intellect) {
    SiroData& s = Siro[castle];
    // The success draw comes before the amount draw here, the reverse of Sabotage; swapping them
    // would hand each test a different random number.
    const bool draw = RandomUpTo(50) < intellect + 20;
    // Provisions 40, intellect 60 and a draw of 10 take 70 / 2 = 35 and leave 5.
    const int amount = std::min((intellect + RandomUpTo(20)) / 2, int(s.provisions) - 1);
    const bool success = draw && amount > 0 && s.provisions > 0;
    PlotOutcome out{success, {ResultLine("%6s城の兵糧減少に %4s しました", castle, success)}};
    if (!success) return out;
    s.provisions = uint8_t(s.provisions - amount);
    out.lines.push_back(
        Line("%6s城の兵糧は、%3d になりました", CastleText(castle).c_str(), int(s.provisions)));
    return out;
}

PlotOutcome EnemyConfusion(uint16_t castle, int intellect) {
    // Intellect 15 succeeds on draws below 35.
    const bool success = RandomUpTo(50) < intellect + 20;
    PlotOutcome out{success, {ResultLine("%6s城の兵の混乱に %4s しました", castle, success)}};
    if (!success) return out;
    for (int i = 0; i < 3; ++i) {
        const uint16_t corps = Siro[castle].garrison[i];
        // Empty garrison places are passed over, so success adds one line for each corps present.
        if (corps >= kGunCount) continue;
        GunData& g = Gun[corps];
        // Each corps has its own draw: fatigue 20, intellect 50 and a draw of 10 give 80, while
        // higher sums stop at 99.
        g.fatigue = uint8_t(std::min(kFatigueCap, g.fatigue + intellect + RandomUpTo(20)));
        out.lines.push_back(Line("%12s軍団の疲労度が、%3d になりました",
                                 BusyoNameText(g.members[0]).c_str(), int(g.fatigue)));
    }
    return out;
}

}  // namespace

int PlotGoldCost(uint8_t house) {
    const int level = house < kDaimCount ? Daim[house].level : 0;
    // A house of level 3 pays 80; an index outside the table is priced as level 0, at 20.
    return level * 20 + 20;
}

std::string PlotCorpsRefusal(uint16_t corps, int rowType) {
    if (Gun[corps].flags & kCorpsActed) return "行動済みです";
    if (rowType == 2) return "謀略可能な敵城に隣接していません";
    return {};
}

std::string PlotCastleRefusal(int command, uint16_t castle, int rowType) {
    const SiroData& s = Siro[castle];
    if (s.actionFlag) return "謀略済みです";
    if (s.allegiance == kAllegianceAllied) return "この城は同盟大名の城です";
    // Reached by castles that are neither allied nor of another house, which leaves the player's
    // own side.
    if (s.allegiance != kAllegianceOther) return "この城は従属大名の城です";
    if (command == CommandEnemyConfusion && rowType == 1) return "敵軍団がいません";
    return {};
}

PlotOutcome ResolvePlot(int command, uint16_t corps, uint16_t castle, uint8_t house, int gold) {
    // Paid before the outcome is known, so a failed plot costs the same.
    PayHouse(house, kPlotCp, gold);
    // Taken before the abilities grow below, so this plot's growth can only help later ones.
    const int intellect = GetCorpsIntellect(corps);
    PlotOutcome out = command == CommandSabotage           ? Sabotage(castle, intellect)
                      : command == CommandProvisionBurning ? ProvisionBurning(castle, intellect)
                                                           : EnemyConfusion(castle, intellect);
    // Growth, the loyalty loss and both flags follow failure as well as success.
    GrowCorpsAbilities(corps, MissionIntellect, 50);
    LowerLoyaltyAfterMission(corps, MissionLoyalty);
    Gun[corps].flags |= kCorpsActed;
    Siro[castle].actionFlag = 1;
    return out;
}
