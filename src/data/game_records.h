#pragma once

#include "data/game_state.h"
#include "data/records.h"
#include "data/sys_dat.h"

// The one fixed memory block of the game: every subsystem reads and writes it directly.
extern BusyoData Busyo[kBusyoCount];
extern GunData Gun[kGunCount];
extern DaimData Daim[kDaimCount];
extern KuniData Kuni[kKuniCount];
extern SiroData Siro[kSiroCount];
extern BusyoRename BusyoRenames[kRenameCount];
extern SiroRename SiroRenames[kRenameCount];
extern SysDatBlock SysDat;
extern GameState Game;
extern DisplayState Display;
