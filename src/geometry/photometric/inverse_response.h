#pragma once

#include <array>

namespace vlx::VxRegistration {

/// The weights of the five basis curves of the inverse camera response.
using EmorParams = std::array<double, 5>;

/// The coefficients that give the sRGB curve.
inline constexpr EmorParams default_emor{3.55, -0.6, 0.17, 0.1, -0.03};

/// Samples of a function at i / 1023.
template <class T>
using BasicResponseLut = std::array<T, 1024>;
using ResponseLut = BasicResponseLut<float>;

/// A camera response in the manner of Grossberg and Nayar's empirical model: a mean curve plus weighted basis curves.
/// Both tables rise strictly, with a bounded slope. T is float or double; any thread may build tables.
template <class T>
struct InvEMoR {
    explicit InvEMoR(const EmorParams& params);

    BasicResponseLut<T> inverse;  ///< brightness to linear irradiance
    BasicResponseLut<T> response; ///< linear irradiance to brightness
};

extern template struct InvEMoR<float>;
extern template struct InvEMoR<double>;

} // namespace vlx::VxRegistration
