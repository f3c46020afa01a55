#pragma once

#include <cstdint>
#include <vector>

namespace vlx::VxRegistration {

/// How the points of frames in rows through one lens fit once each row has a length of its own, as where a zoom was
/// turned between the rows under one tag and nothing told its settings apart.
struct RowsAtOneLength {
    double oneLength = 0;   ///< the root mean square miss of the points, in pixels, through the one lens
    double lengthByRow = 0; ///< the same with a length for each row, the lens's bend shared by them
    /// The same through the one lens with its centre free to lie off the middle of the frames.
    double oneLengthCentreFree = 0;
    /// The same with a length for each row and the centre free, one centre shared by the rows as their bend is; 0
    /// where not tried, as where the rows' own lengths told them apart with the centre at the middle of the frames.
    double lengthByRowCentreFree = 0;
    std::vector<int>
        images; ///< of the rows that had a length of their own, by their numbers; empty where none was tried
    /// Each row of at least three frames, by the numbers of its images, lowest first, and the length fitted for it
    /// with a length for each row (and the centre free, where that told the rows apart): pixels of the one lens, at
    /// the centre of the frames.
    std::vector<std::vector<int>> rows;
    std::vector<double> rowLengths;
    /// The lens that each row's images were filed under, where the files name several lengths; all 0 under one.
    std::vector<int32_t> rowLenses;
    /// Where the images were aligned again with a lens for each row and that stood: the images of each lens after the
    /// first, by their numbers; the first lens holds all others. Empty where they stay through one lens.
    std::vector<std::vector<int>> apart;
    /// The lengths that the alignment through a lens for each row fitted, lens by lens as in `apart`, as shares of
    /// the first lens's. The lenses of `apart` follow those that the files gave; rows left under those keep them.
    std::vector<double> apartRatios;
    /// Whether the lenses of `apart` and the first share one centre, free to lie off the middle of the frames.
    bool apartCentreFree = false;

    /// Whether the rows fit so much better each at a length of its own than at one length, and clearly better than
    /// at one length with the lens's centre free, that one length has laid them down at odds, each row's objects at
    /// another scale than its neighbour's where they meet.
    bool doubled() const;
    /// Whether the rows were found doubled only with the centre free: a zoom whose centre lies off the middle of its
    /// frames, whose rows are aligned apart with that centre free and shared.
    bool doubledOffCentre() const;
    /// Whether the rows were found doubled and stay so: aligned with a lens for each row, they did not fit better.
    bool leftDoubled() const { return doubled() && apart.empty(); }
};

} // namespace vlx::VxRegistration
