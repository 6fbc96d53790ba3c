/*
 * Copies the five record arrays whole into Backup and back. There is one level of undo: a new
 * snapshot overwrites the last, and restoring before the first snapshot would fill the records
 * with zeros.
 */
#include "data/record_backup.h"

#include <cstring>

#include "data/game_records.h"

RecordBackup Backup;

void SnapshotRecords() {
    std::memcpy(Backup.kuni, Kuni, sizeof Kuni);
    std::memcpy(Backup.siro, Siro, sizeof Siro);
    std::memcpy(Backup.daim, Daim, sizeof Daim);
    std::memcpy(Backup.gun, Gun, sizeof Gun);
    std::memcpy(Backup.busyo, Busyo, sizeof Busyo);
}

void RestoreRecords() {
    std::memcpy(Kuni, Backup.kuni, sizeof Kuni);
    std::memcpy(Siro, Backup.siro, sizeof Siro);
    std::memcpy(Daim, Backup.daim, sizeof Daim);
    std::memcpy(Gun, Backup.gun, sizeof Gun);
    std::memcpy(Busyo, Backup.busyo, sizeof Busyo);
}
