#pragma once

#include "data/records.h"

// A second copy of the five record arrays, for the commands whose picks change the
// records before they are committed.
struct RecordBackup {
    KuniData kuni[kKuniCount];
    SiroData siro[kSiroCount];
    DaimData daim[kDaimCount];
    GunData gun[kGunCount];
    BusyoData busyo[kBusyoCount];
};

extern RecordBackup Backup;

void SnapshotRecords();
void RestoreRecords();
