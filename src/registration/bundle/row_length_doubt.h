#pragma once

namespace vlx::VxRegistration {

/// How well the overlaps of an open row tell the focal length where nothing names it.
struct RowLengthDoubt {
    double spread = 0;  ///< the length's standard error, as a share of it; 0 where it was not judged
    double degrees = 0; ///< how far the row's width may be off by that: the spread times the degrees it spans

    /// Whether the width may be off by so much that the length is taken for not found.
    bool untold() const
    {
        constexpr double untoldDegrees = 1;
        return degrees >= untoldDegrees;
    }
};

} // namespace vlx::VxRegistration
