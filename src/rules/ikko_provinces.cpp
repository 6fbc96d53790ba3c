/*
 * Turns a province and a year into a league strength by way of two province lists, each with its
 * own row of the table.
 */
#include "rules/ikko_provinces.h"

#include <algorithm>
#include <iterator>

const uint8_t IkkoProvincesA[5] = {15, 27, 28, 35, 39};
const uint8_t IkkoProvincesB[8] = {16, 18, 25, 26, 30, 31, 36, 37};
const uint8_t IkkoStrength[2][9] = {{0, 1, 2, 3, 4, 3, 2, 1, 0}, {0, 0, 1, 2, 3, 2, 1, 0, 0}};

int IkkoStrengthIn(uint8_t province, uint16_t year) {
    if (year < kIkkoFirstYear || year > kIkkoLastYear) return 0;
    // 1550 gives column 0 and 1585 gives 39 / 5 = 7; 1568 gives column 4, where row A peaks at 4
    // and row B at 3.
    const int column = (year - 1546) / 5;
    if (std::find(std::begin(IkkoProvincesA), std::end(IkkoProvincesA), province) !=
        std::end(IkkoProvincesA))
        return IkkoStrength[0][column];
    if (std::find(std::begin(IkkoProvincesB), std::end(IkkoProvincesB), province) !=
        std::end(IkkoProvincesB))
        return IkkoStrength[1][column];
    return 0;
}
