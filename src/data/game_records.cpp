/*
 * Gives the shared record arrays and state blocks their one definition, alive for the whole run.
 */
#include "data/game_records.h"

BusyoData Busyo[kBusyoCount];
GunData Gun[kGunCount];
DaimData Daim[kDaimCount];
KuniData Kuni[kKuniCount];
SiroData Siro[kSiroCount];
BusyoRename BusyoRenames[kRenameCount];
SiroRename SiroRenames[kRenameCount];
SysDatBlock SysDat;
GameState Game;
DisplayState Display;
