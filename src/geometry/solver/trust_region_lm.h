#pragma once

#include "core/threads/progress.h"
#include "geometry/solver/minimize_task.h"
#include "geometry/solver/solver_options.h"

namespace vlx::VxRegistration {

/// Levenberg-Marquardt in trust-region form, with bounds and an optional Huber loss.
class TrustRegionLM {
public:
    /// Minimises the task from its parameters and leaves the best accepted point there, whatever the result says.
    /// Options that fail their check() are refused with termInvalidOptions before the task is touched.
    /// `callback` is called once per iteration: with a fraction that creeps towards the target of `progress`, or with
    /// -1 when there is no such record.
    static solverTerminationType solve(MinimizeTask& task, const SolverOptions& options = {},
                                       const _tprogress_info* progress = nullptr,
                                       const ProgressCallback& callback = {});
};

} // namespace vlx::VxRegistration
