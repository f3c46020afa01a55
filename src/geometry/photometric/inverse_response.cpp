#include "geometry/photometric/inverse_response.h"

#include "color/internal_cms.h"
#include "color/unit_lut.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vlx::VxRegistration {

namespace {

constexpr int lastEntry = 1023;

/// The basis is the first five sine waves, which are orthonormal and leave black and white in place. The mean curve
/// is chosen so that the default coefficients give sRGB.
struct ResponseModel {
    BasicResponseLut<double> g0;
    std::array<BasicResponseLut<double>, 5> hinv;

    ResponseModel()
    {
        const TransferCurve& srgb = InternalCMS::internalPrimaries[colorSpaceSRGB].curve;
        sampleLut(g0, [&](double brightness) { return srgb.decode(static_cast<float>(brightness)); });
        for (size_t j = 0; j < hinv.size(); ++j) {
            const double frequency = static_cast<double>(j + 1) * std::numbers::pi;
            sampleLut(hinv[j], [&](double x) { return -std::sqrt(2.0 / lastEntry) * std::sin(frequency * x); });
            for (int i = 0; i <= lastEntry; ++i)
                g0[i] -= default_emor[j] * hinv[j][i];
        }
    }
};

/// Built on first use, once for both precisions.
const ResponseModel& responseModel()
{
    static const ResponseModel model;
    return model;
}

/// Keeps the slope between a tenth and ten, once from each end.
template <class T>
void repairSlope(BasicResponseLut<T>& table)
{
    constexpr T minStep = T(1) / 10240, maxStep = T(10) / 1024;
    for (int i = 1; i <= lastEntry; ++i) {
        if (table[i] < table[i - 1] + minStep)
            table[i] = std::min(table[i - 1] + minStep, T(1));
        table[i] = std::min(table[i], table[i - 1] + maxStep);
    }
    for (int i = lastEntry - 1; i >= 0; --i) {
        if (table[i] > table[i + 1] - minStep)
            table[i] = std::max(table[i + 1] - minStep, T(0));
        table[i] = std::max(table[i], table[i + 1] - maxStep);
    }
}

template <class T>
void synthesise(BasicResponseLut<T>& inverse, const EmorParams& params)
{
    const ResponseModel& model = responseModel();
    std::ranges::copy(model.g0, inverse.begin());
    for (size_t j = 0; j < params.size(); ++j) {
        const double weight = std::isfinite(params[j]) ? params[j] : default_emor[j];
        for (int i = 0; i <= lastEntry; ++i)
            inverse[i] += static_cast<T>(weight * model.hinv[j][i]);
    }
}

template <class T>
void invert(BasicResponseLut<T>& response, const BasicResponseLut<T>& inverse)
{
    int upper = 1;
    sampleLut(response, [&](T irradiance) -> T {
        // The slope repair can lift the table's start above 0; what lies below is black.
        if (irradiance < inverse[0])
            return 0;
        while (upper < lastEntry && inverse[upper] <= irradiance)
            ++upper;
        if (upper == lastEntry)
            return 1;
        const T share = (irradiance - inverse[upper - 1]) / (inverse[upper] - inverse[upper - 1]);
        return (static_cast<T>(upper - 1) + share) / lastEntry;
    });
}

} // namespace

template <class T>
InvEMoR<T>::InvEMoR(const EmorParams& params)
{
    synthesise(inverse, params);
    repairSlope(inverse);
    invert(response, inverse);
    repairSlope(response);
}

template struct InvEMoR<float>;
template struct InvEMoR<double>;

} // namespace vlx::VxRegistration
