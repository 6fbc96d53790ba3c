#pragma once

#include <cstddef>
#include <cstdint>

class TDib;

// The sprite copy: puts `source` with its top-left corner at (x, y) of
// `destination` (top-down coordinates; either may be off the edges). w and h
// of 0 take the source's size; a smaller h copies the source's bottom h rows.
// The copy is clipped to both pictures. When `keyed` is non-zero, source
// pixels equal to the low byte of `key` leave the destination as it is.
void DibCopyRect(TDib& destination, int keyed, int x, int y, const TDib& source, int w, int h,
                 int key);

// Row copiers: `rows` rows of `width` bytes, each side stepping by its own
// (possibly negative) stride from row to row.
void DibCopyRows(uint8_t* dst, ptrdiff_t dstStep, const uint8_t* src, ptrdiff_t srcStep, int width,
                 int rows);
void DibCopyRowsKeyed(uint8_t* dst, ptrdiff_t dstStep, const uint8_t* src, ptrdiff_t srcStep,
                      int width, int rows, uint8_t key);
