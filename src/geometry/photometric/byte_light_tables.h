#pragma once

#include "core/pixel/float4.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vlx {
class InternalCMS;
}

namespace vlx::VxRegistration {

class ExposureCorrection;

/// The usual correction of an 8-bit sample into light, by table: exposure, white balance, vignetting and the camera's
/// response as the computed correction applies them, and the curve of an LDR space, but not its matrix into the
/// working space. A table knows neither clipped white nor a fusion gain.
///
/// Without vignetting there is one row, which gives the computed correction's bits. With vignetting there is a row
/// for every step of the radius; a row gives the computed bits at its radius, and radii between interpolate the two
/// rows around them.
class ByteLightTables {
public:
    /// Rows from the centre to the half diagonal; farther radii take the last.
    static constexpr int radiusSteps = 256;

    /// Borrows neither object.
    ByteLightTables(const ExposureCorrection& model, const InternalCMS& cms);

    /// Blue, green and red of `sample` at `radius`, in half diagonals; the fourth lane is 0.
    Float4 lightOf(const Pixel8& sample, float radius) const
    {
        if (rows_.size() == 1)
            return valuesIn(rows_[0], sample);
        const float position = (radius > 0 ? (radius < 1 ? radius : 1.0f) : 0.0f) * float(radiusSteps);
        const int row = std::min(static_cast<int>(position), radiusSteps - 1);
        const Float4 low = valuesIn(rows_[row], sample), high = valuesIn(rows_[row + 1], sample);
        return low + (high - low) * (position - static_cast<float>(row));
    }

    /// All rows in one array: row r holds blue, green and red, 256 values each, from entry 3 * 256 * r on. There is
    /// one row, or radiusSteps + 1 with vignetting.
    const float* entries() const { return rows_.front().front().data(); }
    int rowCount() const { return int(rows_.size()); }

    /// What the tables take in memory.
    int64_t bytes() const { return int64_t(rows_.size() * sizeof(Row)); }

private:
    using Row = std::array<std::array<float, 256>, 3>;

    static Float4 valuesIn(const Row& row, const Pixel8& sample)
    {
        return Float4{row[0][sample[0]], row[1][sample[1]], row[2][sample[2]], 0};
    }

    std::vector<Row> rows_;
};

} // namespace vlx::VxRegistration
