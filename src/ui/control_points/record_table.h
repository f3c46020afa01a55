#pragma once

#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

/// A read-only table whose subclass sorts its own records and refills the rows whenever the header is clicked.
class RecordTable : public QTableView {
    Q_OBJECT

protected:
    RecordTable(QWidget* parent, const QStringList& headings);

    virtual void refill() = 0;

    /// Orders `records` as the header says, by `keyOf(record, column)`.
    template <class Records, class KeyOf>
    void sortByHeader(Records&& records, KeyOf keyOf) const
    {
        std::ranges::stable_sort(records, {}, [&, column = sortColumn(), sign = sortSign()](const auto& record) {
            return sign * keyOf(record, column);
        });
    }

    /// Sizes the columns to their contents, the last one at least to the rest of the width.
    void fitColumns();
    /// Creates the cell if need be.
    QStandardItem& cell(int row, int column);
    /// A percentage, or a dash if it is not `known`.
    static QString deviationText(double deviation, bool known);

    QStandardItemModel rows_;

private:
    int sortColumn() const;
    double sortSign() const;
};
