/*
 * Approximates a Jacobian by forward differences and forms the matrix and vector products of it.
 * The constructor fixes the layout once: which rows each column stores, where two columns share
 * rows, and, for a sparse task, which parts go to the threads. computeJacobi() then only refills
 * the values, and must run before the norms and products mean anything. The values of a column lie
 * packed in the order of its runs, so the products walk runs and values side by side and never
 * search for a row.
 */
#include "geometry/solver/jacobi.h"

#include "core/threads/thread_pool.h"

#include <algorithm>
#include <utility>

namespace vlx::VxRegistration {

namespace {

/// Below this size waking the pool takes longer than the work.
constexpr size_t entriesWorthParallelProducts = 50000;
/// The differences of a task of a few thousand entries take a fraction of a millisecond, about as long as a worker
/// needs to wake, and a worker that the other programs on the machine keep waiting holds up the whole Jacobian; so
/// a worker is asked to help for each so many entries, and a small task stays on the calling thread.
constexpr size_t entriesPerHelper = 4000;
/// A column that takes all rows of a large task, such as a lens or a camera response shared by all images, would
/// otherwise keep one thread busy long after the others have done the columns of single images.
constexpr int rowsPerPart = 1024;

// With `parallel` set the body may run for several columns at once, so two columns must never
// write to the same place.
template <class Body>
void forEachColumn(size_t count, bool parallel, const Body& body)
{
    if (parallel) {
        ThreadPool::pool.loop(0, static_cast<int>(count), body, tLoopStrategy::perItem);
        return;
    }
    for (int column = 0; column < static_cast<int>(count); ++column)
        body(column);
}

} // namespace

Jacobi::Jacobi(const MinimizeTask& task) : columns(task.parameters.size()), numRows(task.numResiduals)
{
    for (size_t index = 0; index < columns.size(); ++index) {
        Column& column = columns[index];
        column.runs = task.isSparse() ? task.validEntries[index] : RowRuns{{0, task.numResiduals}};
        // The sweep in meetingColumns() would take an empty run inside another column's rows for a
        // meeting, and related() would then name a pair that shares nothing.
        std::erase_if(column.runs, [](const samplesRange& run) { return run.count <= 0; });
        size_t entries = 0;
        for (const samplesRange& run : column.runs)
            entries += run.count;
        column.values.resize(entries);
        nonZeroEntries += entries;
    }
    relatedColumns.resize(columns.size());
    // The pairs come sorted, so the common runs of a column are appended grouped by rising other
    // column. squareRow() depends on that grouping.
    for (const auto& [index, other] : meetingColumns()) {
        findCommonRuns(index, other);
        if (index != other) {
            relatedColumns[index].push_back(other);
            relatedColumns[other].push_back(index);
        }
    }
    for (std::vector<int>& related : relatedColumns)
        std::ranges::sort(related);
    // A dense task keeps `parts` empty. computeJacobi() takes that as the sign to stay on the
    // calling thread, which evaluate() requires.
    if (task.isSparse())
        splitIntoParts();
}

// Cuts each column into parts of at most rowsPerPart rows; a part may span several runs. Runs {0,
// 1500} and {3000, 600} give {0, 1024} at offset 0, then {1024, 476} with {3000, 548} at offset
// 1024, then {3548, 52} at offset 2048.
void Jacobi::splitIntoParts()
{
    for (int index = 0; index < std::ssize(columns); ++index) {
        size_t offset = 0;
        Part part{index, {}, 0};
        int rows = 0;
        for (samplesRange run : columns[index].runs) {
            while (run.count > 0) {
                const int taken = std::min(run.count, rowsPerPart - rows);
                part.runs.push_back({run.first, taken});
                rows += taken;
                offset += size_t(taken);
                run = {run.first + taken, run.count - taken};
                if (rows == rowsPerPart) {
                    // `offset` already counts the rows just taken, so the next part starts where
                    // this one ends in the column's values.
                    parts.push_back(std::exchange(part, Part{index, {}, offset}));
                    rows = 0;
                }
            }
        }
        // Nothing is left over when the length is a multiple of rowsPerPart, and evaluateColumn()
        // gets no call without rows from here.
        if (rows > 0)
            parts.push_back(std::move(part));
    }
}

std::vector<std::pair<int, int>> Jacobi::meetingColumns() const
{
    struct Run {
        int first, end, column;
    };
    std::vector<Run> runs;
    for (int index = 0; index < std::ssize(columns); ++index)
        for (const samplesRange& run : columns[index].runs)
            runs.push_back({run.first, run.first + run.count, index});
    // The sweep needs rising first rows: whatever is still open when a run starts then overlaps
    // it.
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.first, run.column); });

    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(columns.size());
    // Each column is paired with itself, from which squareRow() gets the diagonal.
    for (int index = 0; index < std::ssize(columns); ++index)
        pairs.emplace_back(index, index);
    std::vector<Run> open;
    for (const Run& run : runs) {
        // Ends are exclusive: a run of rows 0 to 9 has end 10 and does not meet one that starts at
        // row 10.
        std::erase_if(open, [&](const Run& other) { return other.end <= run.first; });
        for (const Run& other : open)
            pairs.emplace_back(std::minmax(run.column, other.column));
        open.push_back(run);
    }
    // Two columns can meet in many runs. A pair left in twice would have its common runs recorded
    // twice, and square() would count those rows double.
    std::ranges::sort(pairs);
    pairs.erase(std::ranges::unique(pairs).begin(), pairs.end());
    return pairs;
}

// Walks both lists at once; the offsets count the values that lie before the current runs. Runs
// {0, 10} against {4, 3} and {8, 5} give offsets 4 and 0 with count 3, then offsets 8 and 3 with
// count 2.
void Jacobi::findCommonRuns(int index, int otherIndex)
{
    const RowRuns& runs = columns[index].runs;
    const RowRuns& otherRuns = columns[otherIndex].runs;
    int offset = 0, otherOffset = 0;
    for (auto a = runs.begin(), b = otherRuns.begin(); a != runs.end() && b != otherRuns.end();) {
        const int aEnd = a->first + a->count, bEnd = b->first + b->count;
        const int first = std::max(a->first, b->first);
        const int count = std::min(aEnd, bEnd) - first;
        if (count > 0)
            columns[index].commonRuns.push_back(
                {otherIndex, offset + first - a->first, otherOffset + first - b->first, count});
        // The run that ends first cannot reach anything later in the other list, so it is the one
        // to leave.
        if (aEnd <= bEnd)
            offset += (a++)->count;
        else
            otherOffset += (b++)->count;
    }
}

void Jacobi::differenceRows(MinimizeTask& task, std::span<const double> point, std::span<const double> residuals,
                            std::span<const double> rowWeights, int index, std::span<const samplesRange> runs,
                            double* value) const
{
    // Each thread keeps its own buffers, which spares an allocation per part. Old residuals remain
    // in them, so only the rows in `runs` may be read after a sparse evaluation.
    thread_local std::vector<double> nudgedPoint, nudgedResiduals;
    nudgedPoint.assign(point.begin(), point.end());
    nudgedResiduals.resize(numRows);

    const double step = task.differenceStep(point[index]);
    nudgedPoint[index] += step;
    if (task.isSparse())
        task.evaluateColumn(nudgedPoint, nudgedResiduals, index, runs);
    else
        task.evaluate(nudgedPoint, nudgedResiduals);

    const double inverseStep = 1 / step;
    const double* nudged = nudgedResiduals.data();
    for (const samplesRange& run : runs)
        for (int row = run.first; row < run.first + run.count; ++row)
            *value++ = (nudged[row] - residuals[row]) * rowWeights[row] * inverseStep;
}

void Jacobi::computeJacobi(MinimizeTask& task, std::span<const double> point, std::span<const double> residuals,
                           std::span<const double> rowWeights)
{
    if (parts.empty()) {
        for (int index = 0; index < std::ssize(columns); ++index)
            differenceRows(task, point, residuals, rowWeights, index, columns[index].runs,
                           columns[index].values.data());
        return;
    }
    // Parts cover separate stretches of the values, so threads write without a lock. The helper
    // count rounds down: 3999 entries ask for none, 12000 for three.
    ThreadPool::pool.share(
        0, static_cast<int>(parts.size()),
        [&](int index) {
            const Part& part = parts[index];
            differenceRows(task, point, residuals, rowWeights, part.column, part.runs,
                           columns[part.column].values.data() + part.offset);
        },
        static_cast<int>(nonZeroEntries / entriesPerHelper));
}

void Jacobi::scaleColumns(std::span<const double> factors)
{
    // This changes the stored values, so norms and products see the scaled matrix until the next
    // computeJacobi().
    for (size_t index = 0; index < columns.size(); ++index)
        for (double& value : columns[index].values)
            value *= factors[index];
}

// Fills the entries from the diagonal rightwards and mirrors them below it. An entry and its
// mirror belong to the lower of the two column numbers alone, so square() can run the rows in
// parallel.
void Jacobi::squareRow(size_t index, std::span<double> out) const
{
    const size_t size = columns.size();
    const Column& column = columns[index];
    for (auto run = column.commonRuns.begin(); run != column.commonRuns.end();) {
        const int other = run->otherColumn;
        double sum = 0;
        for (; run != column.commonRuns.end() && run->otherColumn == other; ++run)
            sum += SolverMath::dot(std::span(column.values).subspan(run->offset, run->count),
                                   std::span(columns[other].values).subspan(run->otherOffset, run->count));
        out[index * size + other] = out[other * size + index] = sum;
    }
}

void Jacobi::square(std::span<double> out) const
{
    forEachColumn(columns.size(), nonZeroEntries >= entriesWorthParallelProducts,
                  [&](int index) { squareRow(index, out); });
}

void Jacobi::leftMultiply(std::span<double> out, std::span<const double> v) const
{
    for (size_t index = 0; index < columns.size(); ++index) {
        std::span<const double> values = columns[index].values;
        out[index] = 0;
        for (const samplesRange& run : columns[index].runs) {
            // dot() goes by the length of its first argument. `values` still holds the rest of the
            // column, so the piece of `v` must come first.
            out[index] += SolverMath::dot(v.subspan(run.first, run.count), values);
            values = values.subspan(run.count);
        }
    }
}

void Jacobi::rightMultiply(std::span<double> out, std::span<const double> v) const
{
    // Columns add into shared rows, so the output must start at zero, and the loop cannot be split
    // by column without separate sums.
    std::ranges::fill(out, 0.0);
    for (size_t index = 0; index < columns.size(); ++index) {
        std::span<const double> values = columns[index].values;
        for (const samplesRange& run : columns[index].runs) {
            SolverMath::axpy(v[index], values.first(run.count), out.subspan(run.first));
            values = values.subspan(run.count);
        }
    }
}

} // namespace vlx::VxRegistration
