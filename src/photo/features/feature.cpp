/*
 * Decides which candidates a feature's neighbour slots hold, one slot per image, and how clearly
 * each beats its rivals.
 */
#include "photo/features/feature.h"

namespace vlx::VxDetection {
namespace {

constexpr double smallestDivisor = 1e-5;

bool competeForSlot(Feature& candidate, double distance, _NNInfo& slot)
{
    // The former best becomes the second best: 0.2 after 0.4 gives ratio 0.5. A later 0.3 raises
    // it to 0.67.
    if (distance < slot.distance) {
        if (slot.distance > smallestDivisor)
            slot.ratio = distance / slot.distance;
        slot.feature = &candidate;
        slot.distance = distance;
        return true;
    }
    if (distance > smallestDivisor && slot.ratio < slot.distance / distance)
        slot.ratio = slot.distance / distance;
    return false;
}

} // namespace

bool insertFeature(Feature& candidate, double distance, std::span<_NNInfo> neighbours)
{
    _NNInfo* target = nullptr;
    // Slots fill from the front, so the first empty one ends the search. Otherwise `target`
    // becomes the worst slot that is farther than the candidate.
    for (_NNInfo& slot : neighbours) {
        if (slot.feature == &candidate)
            return false;
        if (!slot.feature) {
            target = &slot;
            break;
        }
        if (slot.imageIndex == candidate.imageIndex)
            return competeForSlot(candidate, distance, slot);
        if (slot.distance > (target ? target->distance : distance))
            target = &slot;
    }
    if (target)
        *target = {&candidate, candidate.imageIndex, distance, 0.0};
    return target != nullptr;
}

} // namespace vlx::VxDetection
