/*
 * Exercises the least squares solver from whole problems down to its linear algebra. Small tasks
 * supply start values and residuals, TrustRegionLM::solve moves their parameters in place, and the
 * tests compare these with minima known by hand or with a second way of solving. The sparse tasks
 * also name the rows that each parameter touches, and must come to the results of the dense path.
 * The lower tests feed the Jacobian, the factorisation, the conjugate gradients and the line
 * search directly, with inputs that they must refuse among them.
 */
#include "geometry/solver/cholesky_solver.h"
#include "geometry/solver/conjugate_gradients.h"
#include "geometry/solver/jacobi.h"
#include "geometry/solver/line_search.h"
#include "geometry/solver/old_distortion_fit.h"
#include "geometry/solver/trust_region_lm.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>

namespace vlx::VxRegistration {
namespace {

using Point = std::span<const double>;

/// A dense problem with bounds on its first parameter.
class Problem : public MinimizeTask {
public:
    using Function = std::function<std::vector<double>(Point)>;

    // Runs the function once at the start point to learn the number of residuals, so it must
    // return equally many at every other point.
    Problem(std::vector<double> start, Function function, std::optional<Bound> bound = {})
        : function(std::move(function)), bound(bound)
    {
        parameters = std::move(start);
        // The member is meant here: the argument of the same name has already been moved from.
        numResiduals = static_cast<int>(this->function(parameters).size());
    }

    void evaluate(Point point, std::span<double> residuals) override
    {
        std::ranges::copy(function(point), residuals.begin());
    }
    bool isConstrained() const override { return bound.has_value(); }
    // Writes nothing without a bound, so the entries keep what the caller put there; a bound needs
    // at least one parameter.
    void getBounds(ParameterBounds& bounds) const override
    {
        if (bound)
            bounds[0] = *bound;
    }

private:
    Function function;
    std::optional<Bound> bound;
};

// Both residuals vanish only at (1, 1). With p[0] held at 0.5 or below, the best is p[0] = 0.5 and
// p[1] = 0.5 * 0.5 = 0.25.
std::vector<double> rosenbrock(Point p)
{
    return {10 * (p[1] - p[0] * p[0]), 1 - p[0]};
}

TEST(TrustRegionLM, FollowsRosenbrocksValleyToItsEndOrToABound)
{
    Problem free({-1.2, 1}, rosenbrock);
    TrustRegionLM::solve(free, {.maxIterations = 200});
    EXPECT_NEAR(free.parameters[0], 1, 1e-6);
    EXPECT_NEAR(free.parameters[1], 1, 1e-6);

    Problem bounded({-1.2, 1}, rosenbrock, Bound{.upper = 0.5});
    TrustRegionLM::solve(bounded, {.maxIterations = 200});
    EXPECT_NEAR(bounded.parameters[0], 0.5, 1e-6);
    EXPECT_NEAR(bounded.parameters[1], 0.25, 1e-3);
    // True tells that the solution was held by a bound.
    EXPECT_TRUE(bounded.checkAndResetBoundConstraints());
}

TEST(TrustRegionLM, LeavesABoundThatItStartsOn)
{
    // The start 0 is itself the lower bound and the minimum 0.5 lies inside, so a solver that
    // froze parameters on their bound would never move.
    Problem problem(
        {0}, [](Point p) { return std::vector{p[0] - 0.5}; }, Bound{0, 1});
    TrustRegionLM::solve(problem);
    EXPECT_NEAR(problem.parameters[0], 0.5, 1e-7);
    EXPECT_FALSE(problem.checkAndResetBoundConstraints());
}

TEST(TrustRegionLM, TheRobustLossLimitsThePullOfAnOutlier)
{
    // Four residuals pull towards 0 and one towards 100. Plain squares give the mean, 100 / 5 =
    // 20. The Huber loss caps the outlier's pull at its threshold, 1 by default, so 4 * p = 1 and
    // p = 0.25.
    const auto distances = [](Point p) { return std::vector{p[0], p[0], p[0], p[0], 100 - p[0]}; };
    Problem plain({5}, distances), robust({5}, distances);
    TrustRegionLM::solve(plain);
    TrustRegionLM::solve(robust, {.useRobustLoss = true});
    EXPECT_NEAR(plain.parameters[0], 20, 1e-5);
    EXPECT_NEAR(robust.parameters[0], 0.25, 1e-5);
}

TEST(TrustRegionLM, RefusesOptionsItCannotWorkWithAndLeavesTheParameters)
{
    // Each case breaks one rule in otherwise default options, so that a refusal can be put down to
    // that rule.
    struct Case {
        const char* what;
        std::function<void(SolverOptions&)> spoil;
    };
    const Case cases[] = {
        {"negative iteration limit", [](SolverOptions& o) { o.maxIterations = -1; }},
        {"negative line search limit", [](SolverOptions& o) { o.maxLineSearchIterations = -3; }},
        {"zero Huber threshold", [](SolverOptions& o) { o.useRobustLoss = true, o.huberThreshold = 0; }},
        {"undefined tolerance", [](SolverOptions& o) { o.functionTolerance = NAN; }},
        {"negative tolerance", [](SolverOptions& o) { o.gradientTolerance = -1e-9; }},
        {"infinite radius", [](SolverOptions& o) { o.minTrustRegionRadius = INFINITY; }},
        {"decrease of a whole", [](SolverOptions& o) { o.minRelativeDecrease = 1; }},
        {"Armijo constant of 0", [](SolverOptions& o) { o.sufficientDecrease = 0; }},
        {"step factors out of order", [](SolverOptions& o) { o.minStepFactor = 0.95; }},
        {"zero step factor", [](SolverOptions& o) { o.minStepFactor = 0; }},
    };
    for (const auto& [what, spoil] : cases) {
        SolverOptions options;
        spoil(options);
        EXPECT_FALSE(options.check().empty()) << what;
        Problem problem({-1.2, 1}, rosenbrock);
        EXPECT_EQ(TrustRegionLM::solve(problem, options), termInvalidOptions) << what;
        // Compared exactly, since the refusal has to come before the first step.
        EXPECT_EQ(problem.parameters, (std::vector{-1.2, 1.0})) << what;
    }

    // The engine's own choices, and a Huber threshold that is unused without the robust loss.
    for (const SolverOptions& fine :
         {SolverOptions{}, SolverOptions{.useRobustLoss = true}, SolverOptions{.maxIterations = 0, .huberThreshold = 0},
          SolverOptions{.maxIterations = 100, .useRobustLoss = true, .huberThreshold = 2}})
        EXPECT_EQ(fine.check(), "");
}

TEST(TrustRegionLM, CopesWithEmptyAndUndefinedProblems)
{
    // Without parameters or residuals there is no slope to follow, which counts as converged and
    // not as a failure. A NaN at the start point leaves no cost to improve on, so the solver
    // reports failure and the parameter stays at 3.
    Problem noParameters({}, [](Point) { return std::vector{1.0}; });
    Problem noResiduals({3}, [](Point) { return std::vector<double>(); });
    Problem undefined({3}, [](Point) { return std::vector<double>{NAN}; });
    EXPECT_EQ(TrustRegionLM::solve(noParameters), termGradientTolerance);
    EXPECT_EQ(TrustRegionLM::solve(noResiduals), termGradientTolerance);
    EXPECT_EQ(TrustRegionLM::solve(undefined), termEvaluationFailed);
    EXPECT_EQ(undefined.parameters[0], 3);
}

/// A task whose every residual follows from the point by itself, so that it can evaluate any rows alone.
class RowByRow : public MinimizeTask {
public:
    void evaluate(Point point, std::span<double> residuals) override { fill({0, numResiduals}, point, residuals); }
    // Writes only the rows of the given runs, at their own index in the full residual vector; the
    // other entries keep their old contents. The column number is not needed, as the point already
    // holds the changed value.
    void evaluateColumn(Point point, std::span<double> residuals, int,
                        std::span<const samplesRange> rows) const override
    {
        for (const samplesRange& run : rows)
            fill(run, point, residuals);
    }

protected:
    /// For the constructor of a subclass, which alone can tell the rows of each parameter.
    void start(int parameterCount, double value, int residualCount, bool sparse)
    {
        // The sizes have to stand before computeValidEntries, which needs the subclass's
        // encodeJacobiColumn. That override is reached only once construction has come to the
        // subclass, so a call from this class's own constructor would miss it.
        parameters.assign(parameterCount, value);
        numResiduals = residualCount;
        if (sparse)
            computeValidEntries();
    }

private:
    // An override writes residuals[row] for the rows of the run alone and must not depend on what
    // other rows hold, or evaluating a column in pieces would differ from evaluating it whole.
    virtual void fill(samplesRange run, Point point, std::span<double> residuals) const = 0;
};

/// Noisy measurements of the differences of neighbours in a ring, and of the first value itself.
class Ring : public RowByRow {
public:
    explicit Ring(bool sparse) { start(size, 0.5, size * perLink, sparse); }

private:
    static constexpr int size = 12, perLink = 200;

    void fill(samplesRange run, Point point, std::span<double> residuals) const override
    {
        for (int row = run.first; row < run.first + run.count; ++row) {
            // Link 11 closes the ring from value 11 back to value 0. Differences alone would leave
            // a common shift of all values open, so row 0 gives up its measurement to fix value 0.
            const int link = row / perLink;
            residuals[row] =
                row == 0 ? point[0]
                         : std::sinh(point[(link + 1) % size] - point[link]) - std::sin(link) - 0.1 * std::sin(row);
        }
    }

    RowRuns encodeJacobiColumn(int column) const override
    {
        // A value takes part in the link that starts at it and in the one that ends at it: column
        // 0 has links 0 and 11, which are rows 0 to 199 and 2200 to 2399. The loop adds them in
        // rising order.
        RowRuns runs;
        for (int link = 0; link < size; ++link)
            if (link == column || (link + 1) % size == column)
                appendRun(runs, {link * perLink, perLink});
        return runs;
    }
};

TEST(TrustRegionLM, ASparseTaskGivesTheDenseSolution)
{
    Ring dense(/*sparse=*/false), sparse(/*sparse=*/true);
    TrustRegionLM::solve(dense);
    TrustRegionLM::solve(sparse);
    // Only row 0 sees a common shift, so the solution can bring it to zero at no cost to the noisy
    // differences.
    EXPECT_NEAR(dense.parameters[0], 0, 1e-5);
    for (size_t i = 0; i < dense.parameters.size(); ++i)
        EXPECT_NEAR(sparse.parameters[i], dense.parameters[i], 1e-5);
}

/// Values of which the first and the differences to a few others from all round are known exactly, so that the
/// values themselves follow. The factor of such a problem is nearly dense.
class Web : public RowByRow {
public:
    // The members are set before start runs, because start asks encodeJacobiColumn for its rows,
    // and that reads both through ends. The extra residual is the last row, which fixes value 0.
    Web(int size, int links) : size(size), links(links) { start(size, 0, size * links + 1, /*sparse=*/true); }

    static double truth(int value) { return std::sin(value); }

private:
    int size, links;

    std::pair<int, int> ends(int row) const
    {
        // Each value starts a block of consecutive rows. The remainder is at most size - 2, so the
        // offset runs from 1 to size - 1 and never joins a value to itself. With 400 values and 20
        // links, row 1 gives 7919 % 399 = 338 and joins values 0 and 339.
        const int from = row / links;
        return {from, (from + 1 + 7919 * row % (size - 1)) % size};
    }

    void fill(samplesRange run, Point point, std::span<double> residuals) const override
    {
        for (int row = run.first; row < run.first + run.count; ++row) {
            // The last row must not reach ends, which would name a value one past the end.
            if (row == numResiduals - 1) {
                residuals[row] = point[0] - truth(0);
                continue;
            }
            const auto [a, b] = ends(row);
            // Zero exactly at the true values, so nothing but rounding keeps the solution from
            // them and the test can ask for 1e-9.
            residuals[row] = std::sinh(point[b] - point[a]) - std::sinh(truth(b) - truth(a));
        }
    }

    RowRuns encodeJacobiColumn(int column) const override
    {
        RowRuns runs;
        // The rows of one column lie scattered, so they go in one at a time. The row of value 0
        // follows last because it has the highest index, which keeps the runs in order.
        for (int row = 0; row < numResiduals - 1; ++row)
            if (const auto [a, b] = ends(row); a == column || b == column)
                appendRun(runs, {row, 1});
        if (column == 0)
            appendRun(runs, {numResiduals - 1, 1});
        return runs;
    }
};

TEST(TrustRegionLM, FindsTheValuesOfAProblemWhoseFactorWouldBeNearlyDense)
{
    // 400 values with 20 links each make 8001 residuals. All values start at 0, far from the sines
    // that they have to reach.
    Web web(400, 20);
    TrustRegionLM::solve(web);
    for (int i = 0; i < std::ssize(web.parameters); ++i)
        EXPECT_NEAR(web.parameters[i], Web::truth(i), 1e-9) << i;
}

TEST(Jacobi, RelatesTheParametersThatShareRows)
{
    const Ring ring(/*sparse=*/true);
    // Which parameters are related follows from the rows they share, so it is known after
    // construction, before any derivative is computed. The lists are sorted and leave out the
    // parameter itself.
    const Jacobi jacobi(ring);
    ASSERT_EQ(jacobi.related().size(), ring.parameters.size());
    const int last = int(ring.parameters.size()) - 1;
    EXPECT_EQ(jacobi.related()[0], (std::vector{1, last}));
    EXPECT_EQ(jacobi.related()[5], (std::vector{4, 6}));
    EXPECT_EQ(jacobi.related()[last], (std::vector{0, last - 1}));
}

/// One value that every residual depends on, like a lens, and one for each block of rows, like an image. The shared
/// column is long enough to be differenced in parts on several threads.
class Blocks : public RowByRow {
public:
    explicit Blocks(bool sparse) { start(1 + blocks, 0.25, blocks * perBlock, sparse); }

private:
    static constexpr int blocks = 6, perBlock = 900;

    void fill(samplesRange run, Point point, std::span<double> residuals) const override
    {
        // Row 950 lies in the second block, so it depends on point[0] and on point[2].
        for (int row = run.first; row < run.first + run.count; ++row)
            residuals[row] = std::sin(row) * std::exp(point[0]) + std::cos(row * point[1 + row / perBlock]);
    }

    RowRuns encodeJacobiColumn(int column) const override
    {
        // Column 0 covers all 5400 rows in one run, while column 3 covers rows 1800 to 2699 only.
        if (column == 0)
            return {{0, numResiduals}};
        return {{(column - 1) * perBlock, perBlock}};
    }
};

TEST(Jacobi, DifferencesLongColumnsInPartsToTheEntriesOfOneThread)
{
    Blocks sparse(/*sparse=*/true), dense(/*sparse=*/false);
    const std::vector<double> point = sparse.parameters;
    std::vector<double> residuals(sparse.numResiduals), weights(sparse.numResiduals);
    // The Jacobian is built from the change against the residuals at this very point, so they must
    // be evaluated first.
    sparse.evaluate(point, residuals);
    // Weights from 1 to 1.75 that differ between neighbouring rows, so that a part written with
    // the wrong offset would show.
    for (size_t row = 0; row < weights.size(); ++row)
        weights[row] = 1 + double(row % 7) / 8;

    Jacobi inParts(sparse), whole(dense);
    // Twice, so that the threads' buffers hold the residuals of other columns the second time.
    for (int pass = 0; pass < 2; ++pass) {
        inParts.computeJacobi(sparse, point, residuals, weights);
        whole.computeJacobi(dense, point, residuals, weights);
        // Multiplying by a unit vector reads one column out of the Jacobian, whichever way it is
        // stored. The results must match to the last bit.
        std::vector<double> unit(point.size()), fromParts(residuals.size()), fromWhole(residuals.size());
        for (size_t column = 0; column < point.size(); ++column) {
            std::ranges::fill(unit, 0.0);
            unit[column] = 1;
            inParts.rightMultiply(fromParts, unit);
            whole.rightMultiply(fromWhole, unit);
            EXPECT_EQ(fromParts, fromWhole) << column;
            // The last row of the column's run, such as 2699 for column 3, must hold an entry;
            // otherwise two columns of zeros would pass as equal.
            EXPECT_NE(fromParts[column == 0 ? residuals.size() - 1 : column * 900 - 1], 0) << column;
        }
    }
}

TEST(CholeskySolver, AgreesWithTheDenseSolversAndRefusesAnIndefiniteMatrix)
{
    constexpr int n = 30;
    std::mt19937 random(1);
    std::vector<double> matrix(n * n), b(n), damping(n);
    for (int i = 0; i < n; ++i) {
        // The offset lies between 1 and n - 1, so no entry falls on the diagonal. Writing both
        // halves keeps the matrix symmetric, even where a later i overwrites an earlier pair.
        const int other = int((i + 1 + random() % (n - 1)) % n);
        matrix[i * n + other] = matrix[other * n + i] = std::cos(i);
        b[i] = std::sin(i);
        damping[i] = 6 + i;
    }
    // The sparse solver adds the damping to the diagonal itself, while the dense ones need a
    // matrix that already contains it.
    std::vector<double> damped = matrix, sparse(n), lu(n), dense(n);
    for (int i = 0; i < n; ++i)
        damped[i * n + i] += damping[i];

    CholeskySolver solver;
    // With a zero diagonal the matrix has eigenvalues of both signs, and 0.1 is too little to lift
    // them all above zero. The dense Cholesky refuses it undamped for the same reason.
    EXPECT_FALSE(solver.solve(matrix, std::vector(n, 0.1), b, sparse));
    EXPECT_FALSE(SolverMath::Axb_Cholesky(matrix, b, dense));
    ASSERT_TRUE(solver.solve(matrix, damping, b, sparse));
    ASSERT_TRUE(SolverMath::Axb_Lu(damped, b, lu));
    ASSERT_TRUE(SolverMath::Axb_Cholesky(damped, b, dense));
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(sparse[i], lu[i], 1e-14);
        EXPECT_NEAR(dense[i], lu[i], 1e-14);
    }

    // Told where the entries are, it reads only those and comes to the same result to the last bit.
    std::vector<std::vector<int>> related(n);
    // For each row the columns of its entries, rising and without the diagonal, in the form that
    // Jacobi::related gives.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && matrix[i * n + j] != 0)
                related[i].push_back(j);
    std::vector<double> guided(n);
    ASSERT_TRUE(CholeskySolver().solve(matrix, damping, b, guided, related));
    EXPECT_EQ(guided, sparse);
}

TEST(CholeskySolver, SolvesMatricesOfAnotherPatternWithTheOrderOfTheFirst)
{
    // A shared parameter first, as the alignment lists them, then a chain; then a band of three.
    constexpr int n = 40;
    const auto arrow = [](int i, int j) { return i == 0 || j == 0 || std::abs(i - j) == 1 ? 1.0 / (1 + i + j) : 0; };
    const auto band = [](int i, int j) { return std::abs(i - j) <= 3 ? std::cos(i + j) : 0; };
    // One solver serves both matrices: the order it chose for the arrow has to stay correct, if
    // not ideal, for the band.
    CholeskySolver solver;
    for (const auto& entry : {std::function<double(int, int)>(arrow), std::function<double(int, int)>(band)}) {
        std::vector<double> matrix(n * n), damped(n * n), b(n), damping(n), sparse(n), lu(n);
        for (int i = 0; i < n; ++i) {
            b[i] = std::sin(i);
            // At least 6 on the diagonal keeps both matrices positive definite: a row of the band
            // has at most six other entries, each below 1 in size, and the first row of the arrow
            // adds up to about 3.3.
            damping[i] = 6 + i % 7;
            for (int j = 0; j < n; ++j)
                matrix[i * n + j] = damped[i * n + j] = i == j ? 0 : entry(std::min(i, j), std::max(i, j));
            damped[i * n + i] += damping[i];
        }
        ASSERT_TRUE(solver.solve(matrix, damping, b, sparse));
        ASSERT_TRUE(SolverMath::Axb_Lu(damped, b, lu));
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(sparse[i], lu[i], 1e-13) << i;
    }
}

TEST(ConjugateGradients, AgreeWithTheFactorisationOrGiveUp)
{
    constexpr int n = 200;
    std::vector<double> matrix(n * n), b(n), damping(n, 0.5);
    std::vector<std::vector<int>> related(n);
    for (int i = 0; i < n; ++i) {
        b[i] = std::sin(i);
        for (int step = 1; step <= 6; ++step) {
            // The steps reach 7, 28, 63, 112, 175 and 52 places on around the ring, and no two of
            // them join the same pair. Each diagonal entry is therefore the sum of the sizes in
            // its row, and the damping of 0.5 on top makes the matrix positive definite.
            const int j = (i + step * step * 7) % n;
            const double value = std::cos(i * j) - 0.5;
            matrix[i * n + j] = matrix[j * n + i] = value;
            matrix[i * n + i] += std::abs(value);
            matrix[j * n + j] += std::abs(value);
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && matrix[i * n + j] != 0)
                related[i].push_back(j);

    // The 7s mark a result that was never written: giving up after three iterations must leave
    // them as they are.
    std::vector<double> factorised(n), iterated(n, 7);
    ASSERT_TRUE(CholeskySolver().solve(matrix, damping, b, factorised, related));
    ConjugateGradients solver;
    EXPECT_FALSE(solver.solve(matrix, damping, b, iterated, related, /*maxIterations=*/3));
    EXPECT_EQ(iterated, std::vector<double>(n, 7));
    // In exact arithmetic n unknowns take at most n iterations, so this limit is enough for a
    // matrix as well conditioned as this one.
    ASSERT_TRUE(solver.solve(matrix, damping, b, iterated, related, n));
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(iterated[i], factorised[i], 1e-9) << i;

    // A matrix that is not positive definite shows it on the way.
    for (int i = 0; i < n; ++i)
        matrix[i * n + i] = 0;
    EXPECT_FALSE(solver.solve(matrix, damping, b, iterated, related, n));
}

TEST(LineSearch, ShortensAnOvershootingStepToTheMinimum)
{
    Problem problem({0}, [](Point p) { return std::vector{p[0] - 1}; });
    const SolverOptions options;
    Evaluator evaluator(problem, options);
    LineSearch search(evaluator, options);
    // The cost at 0 is 0.5 and its slope along the step is -1 * 5 = -5. The full step would land
    // on 5 with a cost of 8, while a fifth of it reaches the minimum at 1.
    EXPECT_NEAR(search.search(problem.parameters, std::array{5.0}, 0.5, -5).value(), 0.2, 1e-5);
    // The full step lands on 1.5 and lowers the cost from 0.5 to 0.125, which is enough, so it is
    // taken whole though it passes the minimum.
    EXPECT_EQ(search.search(problem.parameters, std::array{1.5}, 0.5, -1.5), 1);
    // A positive slope leads uphill, where no length helps, so there is no result.
    EXPECT_FALSE(search.search(problem.parameters, std::array{-1.0}, 0.5, 1));
}

TEST(SolverMath, BoundsWinOverStepRatiosWhichSpareSmallValues)
{
    std::array<double, 3> result;
    const std::array bounds{Bound{.upper = 3, .stepRatio = 0.5}, Bound{.stepRatio = 0.5}, Bound{.stepRatio = 0.5}};
    // The first sum, 12, is cut to the upper bound 3. The second, -8, stops at 1, half of the old
    // value 2. The third takes its full step to 10, since a share of 0 would hold it at 0 for
    // good.
    EXPECT_TRUE(SolverMath::a_add_boxed(result, std::array{2.0, 2.0, 0.0}, std::array{10.0, -10.0, 10.0}, bounds));
    EXPECT_EQ(result, (std::array{3.0, 1.0, 10.0}));
}

TEST(OldDistortionFit, InvertsAMildLensToAFractionOfAPixel)
{
    MinimizeDistortionOldTask task({0.01, -0.02, 0.03, 0.01}, 1500, 1000, tLens::regular);
    TrustRegionLM::solve(task);
    // Solving leaves only the parameters behind, so the residuals are evaluated afresh at the
    // solution; the largest of them by size must stay below 0.2.
    std::vector<double> residuals(task.numResiduals);
    task.evaluate(task.parameters, residuals);
    EXPECT_LT(SolverMath::infinityNorm(residuals), 0.2);
}

} // namespace
} // namespace vlx::VxRegistration
