/*
 * Runs all 256 sample values through the exposure model and the colour decoding once per radius
 * step, so that a lookup replaces that work; later changes to the model do not reach a finished
 * table.
 */
#include "geometry/photometric/byte_light_tables.h"

#include "color/internal_cms.h"
#include "geometry/photometric/exposure_correction.h"

namespace vlx::VxRegistration {

ByteLightTables::ByteLightTables(const ExposureCorrection& model, const InternalCMS& cms)
    : rows_(model.hasVignetting() ? radiusSteps + 1 : 1)
{
    const Float4 gains = model.channelGains(model.invTotalExposure());
    for (size_t row = 0; row < rows_.size(); ++row) {
        // Row 128 of 256 stands for radius 0.5; the extra last row is radius 1 itself, the upper
        // neighbour when interpolating.
        const float radius = static_cast<float>(row) / radiusSteps;
        const Float4 rowGains = model.hasVignetting() ? gains * model.inverseFalloffs(splat(radius))[0] : gains;
        for (int value = 0; value < 256; ++value) {
            // Light beyond white skips the response, as in the computed correction.
            const Float4 light = model.linearise(static_cast<uint8_t>(value)) * rowGains;
            const Float4 decoded = cms.decodeByTable(light >= 1 ? light : model.respond(light));
            for (int c = 0; c < 3; ++c)
                rows_[row][c][value] = decoded[c];
        }
    }
}

} // namespace vlx::VxRegistration
