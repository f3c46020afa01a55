#pragma once

#include "color/tone/tone_curve.h"

#include <array>
#include <vector>

/// One editable tone curve.
struct CurveChannel {
    static constexpr int entries = 256;
    static constexpr size_t maxPoints = 20;
    using Table = std::array<float, entries>;

    static constexpr Table diagonal()
    {
        Table values{};
        for (int i = 0; i < entries; ++i)
            values[i] = float(i) / entries;
        return values;
    }

    /// Derives `curve` from the points, or in free-hand mode from `table`.
    void render(vlx::tCurveMode mode)
    {
        if (mode == vlx::tCurveMode::freeHand)
            curve = table;
        else
            vlx::ToneCurve::renderCurve(mode, points, curve.data(), entries);
    }

    std::vector<vlx::tpointf> points{{0, 0}, {1, 1}}; ///< in the unit square, by rising x
    Table curve = diagonal();                         ///< as drawn and applied
    Table table = diagonal();                         ///< the stored free-hand curve; the owner keeps it up
};
