/*
 * Serves the batch list to Qt views and wraps changes to its rows in the begin and end calls that
 * keep views, selections and persistent indexes in step. Tooltips and output icons first update
 * the entry through BatchRenderer, so merely showing a row can change it. A drag runs from
 * mimeData, which writes row numbers, to dropMimeData, which reads them back through draggedRows
 * and moves the entries itself.
 */
#include "ui/batch/item_table_model.h"

#include "files/batch/batch_renderer.h"
#include "ui/batch/entry_texts.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"

#include <QDataStream>
#include <QMimeData>

namespace {

using vlx::BatchRenderer;
using vlx::tRenderError;

const char* const rowMimeType = "application/vxq.batch.move.row";

QIcon statusIcon(const vlx::BatchRenderEntry& entry)
{
    if (entry.isRendering())
        return SvgIcon::icon(svgPath("gears"), /*recolour=*/true, 0xAAAAAA, 0x333333);
    if (entry.succeeded())
        return SvgIcon::icon(svgPath("success"), /*recolour=*/true, 0x06B025);
    if (entry.errorCode == tRenderError::noError || entry.errorCode == tRenderError::userAbort)
        return {};
    return SvgIcon::icon(svgPath("error"), /*recolour=*/true, 0xEC2506);
}

QList<QIcon> outputIcons(vlx::BatchRenderEntry& entry)
{
    QList<QIcon> icons;
    // The update has to come first, as the error code and the planned outputs are read from the
    // entry afterwards. If it fails, there are no icons.
    if (BatchRenderer::updateProjectInfo(entry) && entry.errorCode != tRenderError::notReadyToRender)
        for (const batch::Output& output : batch::plannedOutputs(entry))
            icons << SvgIcon::icon(svgPath(std::array{"SDRIcon", "HDRIcon", "html5"}[int(output.kind)]));
    return icons;
}

} // namespace

// Holds a reference to the flag, not a copy, so that a drag or drop sees its current value; the
// flag must outlive the model.
ItemTableModel::ItemTableModel(QObject* parent, const bool& batchRunning)
    : QAbstractTableModel(parent), batchRunning_(batchRunning)
{
}

vlx::BatchRenderEntry* ItemTableModel::entry(int row) const
{
    return row >= 0 && row < rowCount() ? &batchList_.get(row) : nullptr;
}

bool ItemTableModel::loadFromFile(const std::wstring& path)
{
    beginResetModel();
    const bool loaded = batchList_.loadFromFile(path);
    endResetModel();
    return loaded;
}

tRenderError ItemTableModel::addProject(const std::wstring& path)
{
    // beginInsertRows has to precede the change, yet only the attempt shows whether a row is
    // added, so a copy is extended and then moved in. The size decides, not the error code.
    vlx::BatchList extended = batchList_;
    const tRenderError error = BatchRenderer::addProject(extended, path);
    if (extended.size() > rowCount()) {
        beginInsertRows({}, rowCount(), rowCount());
        batchList_ = std::move(extended);
        endInsertRows();
    }
    return error;
}

bool ItemTableModel::removeProject(int row)
{
    return entry(row) && !entry(row)->isRendering() && removeRows(row, 1);
}

bool ItemTableModel::removeRows(int row, int count, const QModelIndex&)
{
    // Comparing with the rows that remain avoids an overflow in row + count. Of 5 rows, 3 from row
    // 3 on are refused, as 3 > 2.
    if (row < 0 || count < 1 || count > rowCount() - row)
        return false;
    auto& entries = batchList_.projects();
    beginRemoveRows({}, row, row + count - 1);
    entries.erase(entries.begin() + row, entries.begin() + row + count);
    endRemoveRows();
    return true;
}

QVariant ItemTableModel::data(const QModelIndex& index, int role) const
{
    vlx::BatchRenderEntry* shown = entry(index.row());
    if (!shown)
        return {};
    if (role == Qt::DisplayRole)
        return QStringList{"", QString::fromStdWString(shown->fileName), batch::getOutputTypes(*shown)}[index.column()];
    if (role == Qt::ToolTipRole)
        return BatchRenderer::updateProjectInfo(*shown) ? batch::toTooltip(*shown) : QString();
    if (role == Qt::DecorationRole && index.column() == statusColumn)
        return statusIcon(*shown);
    if (role == Qt::DecorationRole && index.column() == outputColumn)
        return QVariant::fromValue(outputIcons(*shown));
    return {};
}

QVariant ItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns)
        return {};
    return QStringList{"", QObject::tr("Projekt"), QObject::tr("Ausgabe")}[section];
}

Qt::ItemFlags ItemTableModel::flags(const QModelIndex& index) const
{
    // A drop between two rows has the invalid root index as its parent, so that index must accept
    // drops too.
    return QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled |
           (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QStringList ItemTableModel::mimeTypes() const
{
    return {rowMimeType};
}

QMimeData* ItemTableModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray rows;
    QDataStream stream(&rows, QIODevice::WriteOnly);
    // A selected row brings an index for each column; taking column 0 alone writes it once.
    for (const QModelIndex& index : indexes)
        if (index.column() == 0)
            stream << qint32(index.row());
    auto* data = new QMimeData;
    data->setData(rowMimeType, rows);
    return data;
}

// The row numbers become persistent indexes because each move shifts other rows. Cut-off data,
// rows outside the list and duplicates are left out.
QList<QPersistentModelIndex> ItemTableModel::draggedRows(const QMimeData& data) const
{
    QList<QPersistentModelIndex> rows;
    for (QDataStream stream(data.data(rowMimeType)); !stream.atEnd();) {
        qint32 row = -1;
        stream >> row;
        if (stream.status() == QDataStream::Ok && entry(row) && !rows.contains(index(row, 0)))
            rows << index(row, 0);
    }
    return rows;
}

bool ItemTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int, const QModelIndex& parent)
{
    // A drop on a row inserts before it; one on the empty area has neither row nor parent, gives
    // -1 and is refused.
    int target = std::min(row >= 0 ? row : parent.row(), rowCount());
    if (batchRunning_ || action != Qt::MoveAction || target < 0)
        return false;

    const auto first = batchList_.projects().begin();
    for (const QPersistentModelIndex& dragged : draggedRows(*data)) {
        const int from = dragged.row();
        // Refuses a move that would change nothing, that is, a target of `from` or `from` + 1; the
        // entries then stay as they are.
        if (beginMoveRows({}, from, from, {}, target)) {
            if (from < target)
                std::rotate(first + from, first + from + 1, first + target);
            else
                std::rotate(first + target, first + from, first + from + 1);
            endMoveRows();
        }
        // The persistent index has followed the move, so the next row lands right behind this one.
        // Dragging A and C of A B C D to the end gives B C D A, then B D A C.
        target = dragged.row() + 1;
    }
    return false;
}
