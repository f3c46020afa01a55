#pragma once

#include "io/adapter/load_job.h"

namespace vlx::io {

/// What the record asks to be done to one RAW or DNG file. The defaults apply where the user has switched the
/// adjustments off.
struct RawAdjustments {
    static RawAdjustments forRaw(const _FormatRecord& record);
    /// A native file holds sensor data; the others are finished pictures.
    static RawAdjustments forDng(const _FormatRecord& record, bool native);

    float exposure = 0; ///< EV
    bool cameraWhiteBalance = true;
    bool autoWhiteBalance = false;
    int highlightLevel = 0; ///< 0 clips, 9 rebuilds most
};

/// Turns linear rows into the target's pixels: floating-point ones in the internal space, integers in the colour
/// space that the record asks for, whose profile it hands to the job.
class Development {
public:
    /// Hands the job the profile that an integer target will get, for a job that only identifies the file and so
    /// never begins a development. Floating-point targets get none: their pixels are linear in the internal space.
    static void describeIntegerTarget(LoadJob& job);

    /// For a job that has begun. The rows will be in the primaries of `source`.
    Development(LoadJob& job, const IccProfile& source, float exposure);

    /// Changes `pixels`, of which there are as many as the image is wide.
    void putRow(int y, std::span<PixelFloat> pixels);

private:
    template <class P>
    void encode(std::span<const PixelFloat> pixels, P* target) const;

    LoadJob& job_;
    Matrix3 toTarget_;
    std::vector<uint16_t> encoding_; ///< codes by the square root of the linear value, which spreads the shadows
};

} // namespace vlx::io
