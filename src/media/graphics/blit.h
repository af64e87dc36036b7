#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The block loops. Each works on `rows` rows of `width` pixels; a stride is the signed distance in
// bytes from one row to the next. Source and destination must not overlap. All but BlitCopy8 leave
// the destination as it is under a source pixel of 0 (8 bits) or black (24 bits).
namespace media {

// Entry [i * 256 + j] is the index of the palette colour closest to the mix of colours i and j.
using TMixTable = std::array<uint8_t, 256 * 256>;

// `width` counts bytes, so this one serves every depth.
void BlitCopy8(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
               ptrdiff_t destStride);
void BlitTransparent8(const uint8_t* source, uint8_t* dest, int width, int rows,
                      ptrdiff_t sourceStride, ptrdiff_t destStride);

// dest := table[dest], from 256 bytes. Does nothing without a table.
void BlitShade8(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                ptrdiff_t destStride, const uint8_t* table);

// dest := table[dest * 256 + source]. Does nothing without a table.
void BlitGlass8(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                ptrdiff_t destStride, const uint8_t* table);

void BlitTransparent24(const uint8_t* source, uint8_t* dest, int width, int rows,
                       ptrdiff_t sourceStride, ptrdiff_t destStride);
void BlitShade24(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                 ptrdiff_t destStride);
void BlitGlass24(const uint8_t* source, uint8_t* dest, int width, int rows, ptrdiff_t sourceStride,
                 ptrdiff_t destStride);

// Reverses the order of rows that lie back to back.
void BlitFlipRows(uint8_t* pixels, int rowBytes, int rows);

}  // namespace media
