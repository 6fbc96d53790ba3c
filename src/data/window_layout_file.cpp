/*
 * Decodes the window layout file byte by byte and refuses it when a flag or coordinate is out of
 * range.
 */
#include "data/window_layout_file.h"

int32_t Get32(const uint8_t* at) {
    uint32_t u = 0;
    // Widened to unsigned first, so a top byte of 0x80 or more shifts cleanly; four 0xFF bytes
    // give -1.
    for (int i = 0; i < 4; ++i) u |= uint32_t(at[i]) << (8 * i);
    return int32_t(u);
}

bool WindowLayoutInRange(const uint8_t* file) {
    const auto flag = [](int32_t v) { return v == 0 || v == 1; };
    // Window coordinates are 16-bit: anything past them was not written by a window.
    const auto coordinate = [](int32_t v) { return v >= -32768 && v <= 32767; };
    if (!flag(file[0]) || !flag(file[1]) || !flag(Get32(file + 2)) || !flag(Get32(file + 6)))
        return false;
    // Twelve values, four for each of the three rectangles.
    for (int i = 10; i < kLayoutRecordsAt; i += 4)
        if (!coordinate(Get32(file + i))) return false;
    // The records end at 58 + 15 * 9 = 193, the file's full size.
    for (int k = 0; k < kLayoutRecordCount; ++k) {
        const uint8_t* at = file + kLayoutRecordsAt + kLayoutRecordBytes * k;
        if (!flag(at[0]) || !coordinate(Get32(at + 1)) || !coordinate(Get32(at + 5))) return false;
    }
    return true;
}
