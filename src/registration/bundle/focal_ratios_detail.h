#pragma once

#include "registration/bundle/pair_neighbours.h"
#include "registration/matching/matching_img_pair.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

/// What the measuring of control points' spreads, the steps of focal lengths from image to image and the telling
/// apart of settings share, inside the focal-length code alone.
namespace vlx::VxRegistration::focal_ratios_detail {

/// The pairs of each image with enough control points, as it sees them; `named` as imagesWithSamePixels() takes it.
std::vector<std::vector<Neighbour>> neighboursBySpread(const VxMatching::ImagePairsList& pairs, size_t imageCount,
                                                       const std::vector<double>& named = {});

/// The pairs of each image with enough control points, as it sees them, their ratios those of the rays through the
/// lengths that the ratios show.
std::vector<std::vector<Neighbour>> neighboursThroughRays(const VxMatching::ImagePairsList& pairs, size_t imageCount);

/// The root mean square of spreadRatioError() over the pairs that neighboursBySpread() keeps, weighted as it weights
/// them.
double spreadRatioErrorOfPairs(const VxMatching::ImagePairsList& pairs);

/// Of the logarithms of the lengths `relative`: the middle difference between images that `neighbours` join, and the
/// middle miss of each image's length from the mean of its neighbours', weighted by points.
std::pair<double, double> neighbourSteps(const std::vector<std::vector<Neighbour>>& neighbours,
                                         const std::vector<double>& relative);

/// How the lengths of the images change from each to the next along a line of them: in the order they were given,
/// as shot, or one after another along their neighbours.
struct StepsAlongOrder {
    /// Fewer steps say too little: 4 of 4 the same way come about by chance one time in eight.
    static constexpr int fewestSteps = 7;

    int count = 0;
    double mean = 0;          ///< of the logarithm
    double standardError = 0; ///< of the mean, from the scatter of the steps
    int sameWay = 0;          ///< steps whose sign is that of the mean

    /// Whether they show a zoom turned steadily while shooting. The lengths found for each image scatter by up to
    /// half a step of such a zoom, so that the neighbours' steps stand out from that scatter by no more than one
    /// setting's do; along the order, the steps add up, nearly all of them the same way. One setting, whose lengths
    /// only scatter, steps either way, and round a ring the pair that closes it brings the last image back to the
    /// first. Settings shared by several frames step by nothing between most of them, and alternating ones back and
    /// forth.
    bool steady() const
    {
        constexpr double sameWayShare = 0.8;
        // In standard errors. Sets shot at one setting came to 0 - 1.9; stepped zooms, whose steps also add up, only
        // half to two thirds of them the same way.
        constexpr double clearTrend = 3;
        return count >= fewestSteps && sameWay >= sameWayShare * count && std::abs(mean) >= clearTrend * standardError;
    }
};

/// The steps of the logarithms of the lengths `relative` between images one after another, of those that
/// `neighbours` join to others.
StepsAlongOrder stepsAlongOrder(const std::vector<std::vector<Neighbour>>& neighbours,
                                const std::vector<double>& relative);

/// The same along the moments at which the images were taken, `moments` one by image (empty where unknown), of those
/// that `neighbours` join to others: from each moment to the next, each at the mean of its images, whose order
/// within a moment nothing tells.
StepsAlongOrder stepsAsShot(const std::vector<std::vector<Neighbour>>& neighbours, const std::vector<double>& relative,
                            const std::vector<int>& moments);

/// How many of the chains of neighbours are long enough to tell a drift, and how many of those step steadily.
struct StepsAlongNeighbours {
    int told = 0;
    int steady = 0;

    bool drifting() const { return told > 0 && steady == told; }
};

/// The steps of the logarithms of the lengths `relative` along each chain of `neighbours`. Round a ring the pair
/// that closes a drift spans all of it, also where its chain did not close and that pair lies within it; the largest
/// step is taken for that pair and left out.
StepsAlongNeighbours stepsAlongNeighbours(const std::vector<std::vector<Neighbour>>& neighbours,
                                          const std::vector<double>& relative);

/// How the focal lengths of rows of frames differ, where each row was shot at a setting of its own.
struct StepBetweenRows {
    /// The pairs within rows, as stepsAlongNeighbours() chains them, miss one length by this root mean square of
    /// the logarithm.
    double missWithinRows = 0;
    /// Of the logarithm, from the shorter rows to the longer, with its standard error, as the pairs between them show
    /// it: those whose points lie further from the centre in the longer frame, and those where they lie further out in
    /// the shorter one, each alone. 0 where either has too few pairs.
    std::array<double, 2> stepWhereFurtherOut{};
    std::array<double, 2> errorWhereFurtherOut{};
    /// The set of each image: 0 in the shorter rows, 1 in the longer, -1 in no row; empty where there are fewer than
    /// two rows.
    std::vector<int> setOf;
    /// Of the logarithm of the rows' mean lengths: how far apart those of one set lie at most, and the gap between the
    /// two sets.
    double widestWithinSets = 0;
    double gapBetweenSets = 0;
    /// The bend of the lens, of the logarithm per unit of lever, that the pairs within rows show, where a row's frames
    /// share one setting and their overlaps lie a little further out in one frame or the other as the camera was
    /// held; with its standard error, infinite where those pairs tell none.
    double bendWithinRows = 0;
    double bendError = std::numeric_limits<double>::infinity();
    /// Of the logarithm, from the shorter rows to the longer, with its standard error (which holds that of the bend):
    /// the step that all pairs between them show once that bend is taken out of their ratios. 0 where too few pairs
    /// tell it.
    double stepThroughBend = 0;
    double errorThroughBend = 0;
    /// What the pairs within rows miss one length by through that bend, as missWithinRows.
    double missWithinRowsThroughBend = 0;

    /// Whether the rows fall into two sets that differ in length by a step that each kind of pair shows clearly and
    /// alike, beyond what the pairs within a row miss one length by.
    bool clear() const;
    /// Whether, with the bend that the rows show taken out, the pairs between them show a step clearly, beyond what
    /// the pairs within a row miss one length by and as far as settings that a user chooses lie apart, where those
    /// pairs may all lie further out in one kind of frame.
    bool clearThroughBend() const;
    /// Whether the rows of each set lie at one length, as where each set is one setting, not two settings close
    /// together.
    bool setsOfOneSetting() const;
};

/// The rows of the images as `neighbours` chain them, the rows split in two at the widest gap between the mean
/// logarithms of their lengths `relative`, and the step between those two sets.
StepBetweenRows stepBetweenRows(const std::vector<std::vector<Neighbour>>& neighbours,
                                const std::vector<double>& relative);

} // namespace vlx::VxRegistration::focal_ratios_detail
