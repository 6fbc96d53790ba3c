#pragma once

#include <vector>

#include "data/game_records.h"

// The bytes of every record array, in the order of the record files.
inline std::vector<char> RecordImages() {
    std::vector<char> v;
    auto add = [&](const void* p, size_t n) {
        v.insert(v.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n);
    };
    add(Busyo, sizeof Busyo);
    add(Gun, sizeof Gun);
    add(Daim, sizeof Daim);
    add(Kuni, sizeof Kuni);
    add(Siro, sizeof Siro);
    add(BusyoRenames, sizeof BusyoRenames);
    add(SiroRenames, sizeof SiroRenames);
    return v;
}
