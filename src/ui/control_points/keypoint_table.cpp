/*
 * Mirrors one link's points in table rows, so that row n shows keyRecords_[n]. New points and
 * header clicks go through refill(), which sorts the records before showRows() writes the cells;
 * new values for the same points skip the sorting. Selection flows both ways: showSelection()
 * turns the records' flags into selected rows, and readSelection() turns the user's changes back
 * into flags and emits selectionEdited().
 */
#include "ui/control_points/keypoint_table.h"

#include "ui/control_points/deviation_color.h"

#include <QScopedValueRollback>

using vlx::_kp_key_info;

namespace {

enum Column { indexColumn, leftColumn, rightColumn, deviationColumn };

QString positionText(vlx::_tpointd position)
{
    return QString("[%1/%2]").arg(qRound(position.x)).arg(qRound(position.y));
}

} // namespace

KeypointTable::KeypointTable(QWidget* parent)
    : RecordTable(parent, {tr("Index"), tr("Position links"), tr("Position rechts"), tr("Abweichung")})
{
    setSelectionMode(ExtendedSelection);
    // The current row can move while the selection stays, as with Ctrl and an arrow key, and that
    // alone can change the focus; hence both signals.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &KeypointTable::readSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &KeypointTable::readSelection);
}

void KeypointTable::showKeypoints(std::vector<_kp_key_info> points, int leftSide)
{
    keyRecords_ = std::move(points);
    leftSide_ = leftSide;
    refill();
}

void KeypointTable::updateKeypoints(const std::vector<_kp_key_info>& points)
{
    // Rows may be in any order, so each record is found by its key: points[k] must be the point
    // with key k.
    for (_kp_key_info& record : keyRecords_)
        record = points.at(record.key);
    showRows();
}

void KeypointTable::refill()
{
    sortByHeader(keyRecords_, [this](const _kp_key_info& point, int column) {
        return std::array{double(point.key), point.position[leftSide_].x, point.position[1 - leftSide_].x,
                          point.deviation}[column];
    });
    showRows();
    fitColumns();
}

void KeypointTable::showRows()
{
    // Changing rows or selection here emits the signals of a user's click; unguarded,
    // readSelection() would overwrite the records' flags.
    const QScopedValueRollback filling(filling_, true);
    rows_.setRowCount(int(keyRecords_.size()));
    for (int row = 0; const _kp_key_info& point : keyRecords_) {
        cell(row, indexColumn).setText(QString::number(point.key + 1));
        cell(row, leftColumn).setText(positionText(point.position[leftSide_]));
        cell(row, rightColumn).setText(positionText(point.position[1 - leftSide_]));
        cell(row, deviationColumn).setText(deviationText(point.deviation, point.deviation > 0));
        cell(row, deviationColumn).setForeground(QColor(vlx::getRMSERColor(point.deviation)));
        ++row;
    }
    showSelection();
}

void KeypointTable::showSelection()
{
    QItemSelection selection;
    QModelIndex current;
    for (int row = 0; const _kp_key_info& point : keyRecords_) {
        const QModelIndex index = rows_.index(row++, indexColumn);
        if (point.selected)
            selection.select(index, index);
        if (point.focused)
            current = index;
    }
    // NoUpdate leaves the selection alone; without a focused point the index is invalid and no row
    // is current.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void KeypointTable::readSelection()
{
    if (filling_)
        return;
    for (int row = 0; _kp_key_info & point : keyRecords_) {
        point.selected = selectionModel()->isRowSelected(row, {});
        // Ctrl and a click can deselect a row yet leave it current; its point then loses the focus
        // too.
        point.focused = point.selected && row == currentIndex().row();
        ++row;
    }
    emit selectionEdited();
}
