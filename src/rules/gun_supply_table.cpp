/*
 * Plain data indexed directly by gun level, so rows must stay in level order, 0 first and 12 last.
 */
#include "rules/gun_supply_table.h"

const GunSupplyRow GunSupplyTable[kGunLevelMax + 1] = {
    {0xFFFF, 0xFFFF, 0, 0}, {1545, 0xFFFF, 0, 0}, {1550, 8, 1, 10},  {1555, 7, 2, 20},
    {1560, 6, 3, 30},       {1565, 5, 4, 40},     {1570, 4, 5, 50},  {1575, 3, 10, 60},
    {1580, 3, 15, 70},      {1585, 3, 20, 80},    {1590, 3, 25, 90}, {1595, 3, 30, 100},
    {0xFFFF, 3, 40, 120},
};
