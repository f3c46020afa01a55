#pragma once

#include <vector>

/// Turns the fractions of an entry's phases into one fraction of the entry. A fraction that falls back begins the next
/// phase.
class ProgressTracker {
public:
    /// The phases are loading, rendering and one per output.
    explicit ProgressTracker(int outputCount = 0);

    double updateProgress(double phaseFraction);

    /// The renderer adds to this when it finds that a project has more phases.
    int phaseCount;

private:
    void initProgress();

    int outputCount_;
    int plannedPhaseCount_;
    std::vector<double> weights_;
    int phase_ = 0;
    double lastFraction_ = 0;
};
