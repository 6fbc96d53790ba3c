#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The plots against a neighbouring castle: 52 城の破壊, 53 兵糧減少, 54 敵の混乱.

inline constexpr int kPlotCp = 3;

// Gold of a plot at the house level.
int PlotGoldCost(uint8_t house);
// Why the corps or castle cannot be chosen (empty: it can); `rowType` is its list row type.
std::string PlotCorpsRefusal(uint16_t corps, int rowType);
std::string PlotCastleRefusal(int command, uint16_t castle, int rowType);

struct PlotOutcome {
    bool success = false;
    // The result line, then on success the lines telling what changed.
    std::vector<std::string> lines;
};
// Pays 3 CP and `gold`, makes the plot with the corps' intellect and records that the corps
// acted and the castle was plotted against.
PlotOutcome ResolvePlot(int command, uint16_t corps, uint16_t castle, uint8_t house, int gold);
