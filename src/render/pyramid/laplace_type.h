#pragma once

namespace vlx::VxRenderer {

/// Whether half and float colours are taken as they are or companded. Signed 16-bit levels are always linear.
enum class FilterDomain { linear, companded };

/// What the expansion of a coarser level does to the pixels of the finer one. Half and float levels hold their Laplace
/// differences in the companded domain (see GammaConversions) unless the operation is a plain one.
enum class laplaceType {
    Sub = 0,        ///< turns a Gauss level into its Laplace difference
    Add = 1,        ///< turns a Laplace difference back into a Gauss level
    Set = 2,        ///< replaces the colour by the expansion
    SubMerge = 3,   ///< Sub; the stripe blenders merge the difference into their result at once
    AddInpaint = 4, ///< Add; empty pixels take the expansion and become barely covered
    AddPlain = 5,   ///< Add without companding and without the lower limit
    SubPlain = 6,   ///< Sub without companding
};

} // namespace vlx::VxRenderer
