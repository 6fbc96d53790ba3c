#pragma once

#include <cstddef>

// TITLE.BIN of a scenario: the title starts at byte 18 and ends with a NUL; the bytes
// before it are not read. The whole file is read into an 80-byte buffer.
inline constexpr size_t kTitleFileSize = 80;

#pragma pack(push, 1)
struct TitleFile {
    char unused[18];
    char title[kTitleFileSize - 18];  // NUL-terminated; the dialog shows at most 12 bytes
};
#pragma pack(pop)
static_assert(sizeof(TitleFile) == kTitleFileSize);
static_assert(offsetof(TitleFile, title) == 18);
