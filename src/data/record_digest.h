#pragma once

#include <cstdint>

#include "data/sys_dat.h"

// CRC-32 of the record arrays (generals, corps, houses, provinces, castles, renames) and of
// `sys`, so that two runs of one game can be compared season by season.
uint32_t RecordDigest(const SysDatBlock& sys);
