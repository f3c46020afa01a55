#pragma once

#include "registration/matching/image_match.h"

namespace vlx {

/// Removes control points whose residual after an alignment stands out.
class BadCPCleaner {
public:
    /// Cleans the pairs of `list` (may be null), first against the statistics of the whole list and then against
    /// each pair's own, and returns the number of points removed. `hullPass` also renews the points' `onHull` marks.
    /// Pairs may be deleted, so `match` needs createSets() afterwards.
    static int cleanCPs(VxMatching::ImagePairsList* list, VxMatching::ImageMatch& match, bool hullPass);

    /// Deletes the weak pairs with three points or fewer from `list` and `match`; the other weak pairs become normal.
    static void removeInsufficientWeakLinks(VxMatching::ImagePairsList& list, VxMatching::ImageMatch& match);
};

} // namespace vlx
