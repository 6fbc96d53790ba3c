#pragma once

// The highest gun level of a province; the rules' gun supply table has a row for each of 0-12.
inline constexpr int kGunLevelMax = 12;
