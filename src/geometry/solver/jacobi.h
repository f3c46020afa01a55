#pragma once

#include "geometry/solver/minimize_task.h"

namespace vlx::VxRegistration {

/// The finite-difference Jacobian of a task. A column stores only the rows that the task declares for it; those of a
/// dense task are one run each. No result depends on the number of threads: the columns of a large sparse task are
/// differenced on the pool, long ones in parts of consecutive rows, and every entry is computed as on one thread.
class Jacobi {
public:
    explicit Jacobi(const MinimizeTask& task);

    /// Forward differences around `point`, where the task was last evaluated with the result `residuals`. Every row
    /// is multiplied by its weight.
    void computeJacobi(MinimizeTask& task, std::span<const double> point, std::span<const double> residuals,
                       std::span<const double> rowWeights);

    double columnNorm(size_t column) const { return SolverMath::norm(columns[column].values); }
    void scaleColumns(std::span<const double> factors);

    /// Writes JᵀJ into both triangles of a row-major matrix. Entries of unrelated parameters are not touched.
    void square(std::span<double> out) const;
    /// For each parameter the others that share rows with it, rising: where JᵀJ may have entries off the diagonal.
    const std::vector<std::vector<int>>& related() const { return relatedColumns; }
    /// out = Jᵀ v
    void leftMultiply(std::span<double> out, std::span<const double> v) const;
    /// out = J v
    void rightMultiply(std::span<double> out, std::span<const double> v) const;

private:
    /// Rows that a column shares with one at or after it, as offsets into the values of both.
    struct CommonRun {
        int otherColumn, offset, otherOffset, count;
    };

    struct Column {
        RowRuns runs;
        std::vector<double> values;
        std::vector<CommonRun> commonRuns; ///< by rising other column
    };

    /// Rows of one column that a thread differences in one go.
    struct Part {
        int column;
        RowRuns runs;
        size_t offset; ///< of its first row in the column's values
    };

    /// The pairs of columns, first <= second, whose runs meet, rising; found by a sweep over the runs, so that a
    /// sparse task with many parameters does not compare every column with every other.
    std::vector<std::pair<int, int>> meetingColumns() const;
    void findCommonRuns(int index, int otherIndex);
    void squareRow(size_t index, std::span<double> out) const;
    void splitIntoParts();
    void differenceRows(MinimizeTask& task, std::span<const double> point, std::span<const double> residuals,
                        std::span<const double> rowWeights, int index, std::span<const samplesRange> runs,
                        double* values) const;

    std::vector<Column> columns;
    std::vector<Part> parts; ///< in column order
    std::vector<std::vector<int>> relatedColumns;
    size_t numRows;
    size_t nonZeroEntries = 0;
};

} // namespace vlx::VxRegistration
