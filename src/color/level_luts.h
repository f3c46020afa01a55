#pragma once

// Lookup tables over the codes of one 8-bit or 16-bit channel.

#include <cstdint>

namespace vlx {

/// Fills the entries `first` to `last`, inclusive, with a ramp that starts at `from` and spreads the values up to `to`
/// evenly. Does nothing unless first < last.
void filllut(uint8_t* table, int first, int last, int from, int to);
void filllut_16(uint16_t* table, int first, int last, int from, int to);

/// Fills 256 or 65536 entries. A positive `contrast` clips that many codes at either end and stretches the rest, a
/// negative one compresses by as many; then `brightness` is added and the power 1 / `gamma` taken.
void fill_cbg_lut(uint8_t* table, int contrast, int brightness, double gamma);
void fill_cbg_lut_16(uint16_t* table, int contrast, int brightness, double gamma);

} // namespace vlx
