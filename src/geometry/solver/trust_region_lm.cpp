/*
 * Minimises a least-squares task by damped Gauss-Newton steps. The solve loop alternates between
 * asking whether to stop and trying one step, and the object behind it keeps the current point,
 * its cost and the linearisation there in line with each other. A step is solved in scaled
 * columns, scaled back, fitted to the bounds and then judged by how much of the predicted decrease
 * it achieved. That share decides whether the point moves and how strong the next damping is.
 */
#include "geometry/solver/trust_region_lm.h"

#include "core/interface/debug_message.h"
#include "geometry/solver/cholesky_solver.h"
#include "geometry/solver/conjugate_gradients.h"
#include "geometry/solver/jacobi.h"
#include "geometry/solver/line_search.h"

#include <algorithm>

namespace vlx::VxRegistration {

namespace {

using namespace SolverMath;

/// How far the linear model is trusted; the damping is its reciprocal.
class TrustRegion {
public:
    double radius() const { return currentRadius; }

    /// `quality` is the achieved share of the predicted decrease.
    void stepAccepted(double quality)
    {
        constexpr double maxRadius = 1e16;
        // A quality of 1 gives 1 - 0.25 - 0.42 = 0.33, just under the floor of 1/3, so the radius
        // triples. A quality of 0.5 gives 0.875 and mild growth; one near 0 gives about 1.42, so
        // even an accepted step can shrink the radius. The floor also catches the negative
        // divisors of qualities well above 1.
        const double divisor = 1 - 0.25 * quality - std::pow(1.5 * quality - 0.75, 3);
        currentRadius = std::min(maxRadius, currentRadius / std::max(1.0 / 3, divisor));
        decreaseFactor = 2;
    }

    void stepRejected()
    {
        // Rejections in a row shrink ever faster: 10000, 5000, 1250, 156.25. An accepted step sets
        // the factor back to 2.
        currentRadius /= decreaseFactor;
        decreaseFactor *= 2;
    }

private:
    double currentRadius = 10000;
    double decreaseFactor = 2;
};

/// The state of one solve. The task's parameters are the current point throughout.
class Minimisation {
public:
    Minimisation(MinimizeTask& task, const SolverOptions& options);

    /// Why the solve is over before another iteration, or termNone.
    solverTerminationType reasonToStop() const;
    /// Tries one step. Why the solve is over, or termNone.
    solverTerminationType iterate();

private:
    void evaluateGradientAndJacobian(bool computeColumnScale);
    /// Solves the damped normal equations for `step`.
    bool solveDamped();
    /// The iterations of conjugate gradients that cost no more than half of the last factorisation, or 0 where
    /// they would rarely suffice.
    int affordableIterations() const;
    bool computeLMStep();
    void runLineSearch();
    solverTerminationType tryStep();

    MinimizeTask& task;
    const SolverOptions& options;
    // A reference, so accepting a step writes straight into the task. The members below are
    // initialised from those above them, so their order must stay.
    std::vector<double>& x = task.parameters;
    const size_t n = x.size();
    const ParameterBounds bounds = task.bounds();

    Evaluator evaluator{task, options};
    LineSearch lineSearch{evaluator, options};
    Jacobi jacobi{task};
    CholeskySolver cholesky;
    ConjugateGradients conjugateGradients;
    int iterativeLimit = 0; ///< 0 while every step is factorised
    TrustRegion region;

    std::vector<double> gradient, columnScale, damping, step, trialPoint, jtr, jtj; // jtr, jtj: of the scaled columns
    std::vector<double> residuals, modelResidualChange;
    double cost = 0;
    double modelCostChange = 0;
    double gradientMaxNorm = 0;
    int iteration = 0;
    int invalidSteps = 0;
};

Minimisation::Minimisation(MinimizeTask& task, const SolverOptions& options) : task(task), options(options)
{
    for (auto* perParameter : {&gradient, &columnScale, &damping, &step, &trialPoint, &jtr})
        perParameter->resize(n);
    jtj.resize(n * n);
    residuals.resize(task.numResiduals);
    modelResidualChange.resize(task.numResiduals);

    cost = evaluator.cost(x);
    evaluateGradientAndJacobian(/*computeColumnScale=*/true);
}

// Must run whenever x moves, since the next step relies on the residuals, gradient and normal
// equations of the current point. The column scale is computed only at the start and then kept.
// Its norms have to be read before scaleColumns() changes the Jacobian, while `gradient` itself
// stays unscaled for the line search and the convergence test.
void Minimisation::evaluateGradientAndJacobian(bool computeColumnScale)
{
    evaluator.linearise(x, residuals, jacobi);
    jacobi.leftMultiply(gradient, residuals);
    for (size_t j = 0; j < n; ++j) {
        if (computeColumnScale)
            columnScale[j] = 1 / (1 + jacobi.columnNorm(j));
        jtr[j] = gradient[j] * columnScale[j];
    }
    jacobi.scaleColumns(columnScale);
    jacobi.square(jtj);

    // Only the part of the descent that the bounds allow counts towards convergence.
    std::ranges::transform(gradient, step.begin(), std::negate());
    // `step` and `trialPoint` serve as scratch space here; the next iteration overwrites both.
    a_add_boxed(trialPoint, x, step, bounds);
    a_sub(step, trialPoint, x);
    gradientMaxNorm = infinityNorm(step);
}

int Minimisation::affordableIterations() const
{
    // Fewer iterations than this seldom reach the precision of a factorisation.
    constexpr double fewestIterations = 50;
    // Weighs a factorisation against iterations that cost one pass over the related entries plus
    // four over the parameters. With a factorisation cost of 6,000,000 and a divisor of 50,000 the
    // answer is 60; at 4,000,000 it would be 40, which is below the minimum and gives 0.
    double entries = double(n);
    for (const std::vector<int>& related : jacobi.related())
        entries += double(related.size());
    const double affordable = 0.5 * cholesky.factorisationCost() / (entries + 4 * double(n));
    return affordable >= fewestIterations ? static_cast<int>(affordable) : 0;
}

bool Minimisation::solveDamped()
{
    if (iterativeLimit > 0) {
        if (conjugateGradients.solve(jtj, damping, jtr, step, jacobi.related(), iterativeLimit))
            return true;
        // Once they fall short, they would go on wasting their half.
        iterativeLimit = 0;
        return cholesky.solve(jtj, damping, jtr, step, jacobi.related());
    }
    // A cost of 0 is read as "nothing factorised yet", so the choice of conjugate gradients is
    // made once, after the first success. When they fail later, the limit drops to 0 and
    // factorisation stays in use.
    const bool firstFactorisation = cholesky.factorisationCost() == 0;
    if (!cholesky.solve(jtj, damping, jtr, step, jacobi.related()))
        return false;
    if (firstFactorisation && !jacobi.related().empty())
        iterativeLimit = affordableIterations();
    return true;
}

bool Minimisation::computeLMStep()
{
    constexpr double minDiagonal = 1e-8, maxDiagonal = 1e32;
    // The clamp keeps the damping above zero even for a parameter that hardly affects the
    // residuals: a diagonal of 1e-12 at radius 10000 counts as 1e-8 and gives 1e-12.
    for (size_t j = 0; j < n; ++j)
        damping[j] = std::clamp(jtj[j * n + j], minDiagonal, maxDiagonal) / region.radius();
    if (!solveDamped())
        return false;

    // The system was solved for the positive right-hand side, so the descent step is the negated
    // solution. The Jacobian holds scaled columns, hence the prediction must be made before the
    // step is scaled back.
    std::ranges::transform(step, step.begin(), std::negate());
    jacobi.rightMultiply(modelResidualChange, step);
    // With one residual of 2 and a predicted change of -1 this is -(0.5 - 2) = 1.5, the drop from
    // 0.5 * 2² to 0.5 * 1².
    modelCostChange = -(0.5 * squaredNorm(modelResidualChange) + dot(residuals, modelResidualChange));
    std::ranges::transform(step, columnScale, step.begin(), std::multiplies());
    return true;
}

void Minimisation::runLineSearch()
{
    a_add_boxed(trialPoint, x, step, bounds);
    a_sub(step, trialPoint, x);
    // When the search finds no length, the step stays as the bounds left it and tryStep() judges
    // it.
    if (const auto length = lineSearch.search(x, step, cost, dot(gradient, step)))
        for (double& component : step)
            component *= *length;
}

solverTerminationType Minimisation::tryStep()
{
    a_add_boxed(trialPoint, x, step, bounds);
    a_sub(step, trialPoint, x);
    const double trialCost = evaluator.cost(trialPoint);
    const double costChange = cost - trialCost;
    // Both convergence tests return before the point is moved, so the last tiny step is dropped
    // even if it was an improvement.
    if (std::abs(costChange) <= cost * options.functionTolerance)
        return termFunctionTolerance;
    if (norm(step) <= (norm(x) + options.parameterTolerance) * options.parameterTolerance)
        return termParameterTolerance;

    const double relativeDecrease = costChange / modelCostChange;
    // A NaN trial cost fails this comparison as well, so it leads to a rejection and a smaller
    // radius.
    if (relativeDecrease > options.minRelativeDecrease) {
        x = trialPoint;
        cost = trialCost;
        evaluateGradientAndJacobian(/*computeColumnScale=*/false);
        region.stepAccepted(relativeDecrease);
    } else {
        region.stepRejected();
    }
    return termNone;
}

solverTerminationType Minimisation::reasonToStop() const
{
    if (!std::isfinite(cost))
        return termEvaluationFailed;
    if (iteration >= options.maxIterations)
        return termIterationLimit;
    if (region.radius() <= options.minTrustRegionRadius)
        return termMinRadius;
    return gradientMaxNorm <= options.gradientTolerance ? termGradientTolerance : termNone;
}

solverTerminationType Minimisation::iterate()
{
    ++iteration;
    if (!computeLMStep())
        return termLinearSolveFailed;
    // Written as a negation so that a NaN prediction counts as invalid too. Only invalid steps in
    // a row add up; one usable step clears the count. Past this test the division in tryStep() has
    // a positive divisor.
    if (!(modelCostChange > 0))
        return ++invalidSteps >= options.maxInvalidSteps ? termInvalidSteps : termNone;
    invalidSteps = 0;

    if (task.isConstrained())
        runLineSearch();
    return tryStep();
}

void reportIteration(_tprogress_info* progress, const ProgressCallback& callback)
{
    if (!callback)
        return;
    if (!progress) {
        callback(-1);
        return;
    }
    // The number of iterations is unknown, so each covers a tenth of what is left.
    progress->current += (progress->target - progress->current) * 0.1;
    if (progress->total > 0)
        callback(progress->current / progress->total);
}

} // namespace

solverTerminationType TrustRegionLM::solve(MinimizeTask& task, const SolverOptions& options,
                                           const _tprogress_info* progress, const ProgressCallback& callback)
{
    if (const std::string reason = options.check(); !reason.empty()) {
        debug_message2("Solver refused: %s", reason.c_str());
        return termInvalidOptions;
    }
    // The caller's record is const, so the creeping value lives in a copy.
    _tprogress_info ownProgress = progress ? *progress : _tprogress_info();
    Minimisation minimisation(task, options);
    while (true) {
        // Runs before the stop test, so each accepted point is reported, including the one that
        // ends the solve.
        task.iterationCallback(task.parameters);
        if (const solverTerminationType reason = minimisation.reasonToStop(); reason != termNone)
            return reason;
        reportIteration(progress ? &ownProgress : nullptr, callback);
        if (const solverTerminationType reason = minimisation.iterate(); reason != termNone)
            return reason;
    }
}

} // namespace vlx::VxRegistration
