/*
 * Weights the phases of an entry so that each output takes 0.12 of the whole and the phases before
 * them share the rest.
 */
#include "ui/batch/progress_tracker.h"

#include <numeric>

ProgressTracker::ProgressTracker(int outputCount)
    : phaseCount(outputCount + 2), outputCount_(outputCount), plannedPhaseCount_(phaseCount)
{
    initProgress();
}

void ProgressTracker::initProgress()
{
    constexpr double outputWeight = 0.12;
    phase_ = 0;
    lastFraction_ = 0;

    if (phaseCount >= 6) {
        weights_.assign(phaseCount - outputCount_, 0.15);
        weights_.front() = 0.25;
    } else if (phaseCount > plannedPhaseCount_) {
        weights_ = {0.1, 0.3, 0.6};
    } else {
        weights_ = {0.1, 0.9};
    }
    // With one output and no added phase, 0.1 and 0.9 shrink by 0.88 to 0.088 and 0.792, which
    // with 0.12 make 1.
    for (double& weight : weights_)
        weight *= 1 - outputWeight * outputCount_;
    weights_.insert(weights_.end(), outputCount_, outputWeight);
}

double ProgressTracker::updateProgress(double phaseFraction)
{
    if (phaseCount != std::ssize(weights_))
        initProgress();
    // Not every phase reports its start at zero.
    if (phaseFraction < lastFraction_)
        ++phase_;
    if (phase_ >= std::ssize(weights_))
        return phaseFraction;
    lastFraction_ = phaseFraction;
    // With those weights, 0.2 in the second phase gives 0.088 + 0.792 * 0.2 = 0.2464.
    return std::accumulate(weights_.begin(), weights_.begin() + phase_, weights_[phase_] * phaseFraction);
}
