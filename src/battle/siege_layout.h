#pragma once

#include <cstddef>

// Where the siege shows its corps and how long its message lines run.
inline constexpr int kCorpsBoxWidth = 356;
inline constexpr int kCorpsBoxHeight = 52;
// A message line with its terminator.
inline constexpr size_t kSiegeLineBytes = 160;

// Top-left corner of a corps box: the defender's on the right, the attacker's below.
int CorpsBoxX(int side);
int CorpsBoxY(int side, int k);
