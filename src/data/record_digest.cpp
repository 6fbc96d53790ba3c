/*
 * Runs one CRC-32 over the record arrays and the given SysDatBlock as if they were a single
 * stream, using a table built once.
 */
#include "data/record_digest.h"

#include <array>
#include <cstddef>

#include "data/game_records.h"

namespace {

const std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

// Neither inverts nor resets crc, so the blocks chain; RecordDigest inverts once before and once
// after.
uint32_t Update(uint32_t crc, const void* data, size_t bytes) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < bytes; ++i) crc = kCrcTable[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

}  // namespace

uint32_t RecordDigest(const SysDatBlock& sys) {
    uint32_t crc = 0xFFFFFFFFu;
    // The order of the arrays is part of the result, and so are work fields such as marchScratch.
    crc = Update(crc, Busyo, sizeof Busyo);
    crc = Update(crc, Gun, sizeof Gun);
    crc = Update(crc, Daim, sizeof Daim);
    crc = Update(crc, Kuni, sizeof Kuni);
    crc = Update(crc, Siro, sizeof Siro);
    crc = Update(crc, BusyoRenames, sizeof BusyoRenames);
    crc = Update(crc, SiroRenames, sizeof SiroRenames);
    crc = Update(crc, &sys, sizeof sys);
    return crc ^ 0xFFFFFFFFu;
}
