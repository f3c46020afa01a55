#pragma once

#include "io/bytes.h"

namespace vlx::io {

class OutputFile;

/// How a large JPEG is encoded in bands of whole MCU rows side by side.
///
/// Each band is encoded as an image of its own, with the same standard tables and the restart interval of the whole
/// image, and the bands' entropy-coded data are then joined with a restart marker between each two. A restart begins
/// the bit stream and the DC prediction anew, as a new image does, and no step of the encoder looks past the MCU row
/// it works on, so the joined file holds the coefficients that one pass over the whole image would give.
struct JpegBands {
    /// For an image whose MCUs are `mcuSide` pixels square. A small image is a single band without restarts.
    JpegBands(int width, int height, int mcuSide);

    int rowsOf(int band) const;

    int height;
    int rows; ///< of the image in every band but perhaps the last
    int count;
    unsigned restartInterval; ///< the MCUs of every band but perhaps the last; 0 for a single band
};

/// Appends band `index`, encoded as an image of its own, to the joined file. The bands come in order; the first
/// brings the file's header, whose frame then takes the whole image's height.
void appendBand(OutputFile& file, Bytes encoded, int index, const JpegBands& bands);
/// Ends the joined file after its last band.
void endBands(OutputFile& file);

} // namespace vlx::io
