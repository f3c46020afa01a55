/*
 * Serves a tree of two levels, groups and their images, out of a vector of finished rows. Each
 * index carries its place in its internal id: `groupId` for a group, otherwise the row of the
 * image's group, so lookups need no pointers into the data. New rows reset the model only when the
 * arrangement of images differs; otherwise they are swapped in place and announced as changed
 * data. Ticking a box runs through setData(), which stores the state and then signals it.
 */
#include "ui/image_manager/image_tree_model.h"

#include <QBuffer>

namespace {

QString composeTooltip(const IMTreeModel::ImageRow& row)
{
    if (row.tipPicture.isNull())
        return row.tipText;
    // Added to the picture's width for its table cell: a picture 200 pixels wide gets a cell of
    // 208.
    constexpr int pictureMargin = 8;
    QBuffer png;
    row.tipPicture.save(&png, "PNG");
    return QString(
               R"(<table cellspacing="6"><tr><td width="%1" valign="middle"><img src="data:image/png;base64,%2"/></td>)"
               R"(<td valign="top">%3</td></tr></table>)")
        .arg(QString::number(row.tipPicture.width() + pictureMargin), png.data().toBase64(), row.tipText);
}

} // namespace

bool IMTreeModel::setRows(std::vector<GroupRow> groups)
{
    // Compares image indices and their order group by group; texts and pictures do not count. {0,
    // 1}, {2} against {0}, {1, 2} differs, though the images are the same.
    const auto sameImages = [](const GroupRow& a, const GroupRow& b) {
        return std::ranges::equal(a.images, b.images, {}, &ImageRow::image, &ImageRow::image);
    };
    if (!std::ranges::equal(groups, groups_, sameImages)) {
        beginResetModel();
        groups_ = std::move(groups);
        endResetModel();
        return true;
    }
    // The shape is unchanged, so indexes held by views stay valid and keep selection and
    // expansion.
    groups_ = std::move(groups);
    announceRows({}, 0, rowCount() - 1);
    // One dataChanged covers rows of a single parent, so each group's images need their own.
    for (int group = 0; group < rowCount(); ++group)
        announceRows(index(group, 0), 0, rowCount(index(group, 0)) - 1);
    return false;
}

void IMTreeModel::setImageRow(ImageRow row)
{
    const QModelIndex place = indexOfImage(row.image);
    if (!place.isValid())
        return;
    // `place` was looked up before the move and stays valid, since no row is added or removed.
    groups_[place.internalId()].images[place.row()] = std::move(row);
    announceRows(place.parent(), place.row(), place.row());
}

void IMTreeModel::setGroupText(int group, const QString& html)
{
    if (!hasIndex(group, 0))
        return;
    groups_[group].html = html;
    announceRows({}, group, group);
}

void IMTreeModel::announceRows(const QModelIndex& parent, int first, int last)
{
    // An empty group arrives as 0 to -1 and must not be announced.
    if (first <= last)
        emit dataChanged(index(first, 0, parent), index(last, columns - 1, parent));
}

void IMTreeModel::setSingleRow(bool singleRow)
{
    // Only the heading depends on this; the cells keep the texts they were given.
    singleRow_ = singleRow;
    emit headerDataChanged(Qt::Horizontal, alignmentColumn, alignmentColumn);
}

const IMTreeModel::ImageRow* IMTreeModel::imageRow(const QModelIndex& index) const
{
    // The pointer leads into `groups_` and must not be kept beyond the next setRows().
    return !index.isValid() || isGroup(index) ? nullptr : &groups_[index.internalId()].images[index.row()];
}

int IMTreeModel::imageAt(const QModelIndex& index) const
{
    const ImageRow* row = imageRow(index);
    return row ? row->image : -1;
}

QModelIndex IMTreeModel::indexOfImage(int image) const
{
    for (quintptr group = 0; group < groups_.size(); ++group) {
        const std::vector<ImageRow>& rows = groups_[group].images;
        if (const auto row = std::ranges::find(rows, image, &ImageRow::image); row != rows.end())
            return createIndex(int(row - rows.begin()), 0, group);
    }
    return {};
}

QModelIndex IMTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Also turns down children of an image, because rowCount() is 0 there.
    if (!hasIndex(row, column, parent))
        return {};
    // An image in the third group gets the id 2, from which parent() makes the index of row 2 at
    // the top.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row()) : groupId);
}

QModelIndex IMTreeModel::parent(const QModelIndex& index) const
{
    return !index.isValid() || isGroup(index) ? QModelIndex() : createIndex(int(index.internalId()), 0, groupId);
}

int IMTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(groups_.size());
    // By Qt's convention only the first column has children.
    return isGroup(parent) && parent.column() == 0 ? int(groups_[parent.row()].images.size()) : 0;
}

QVariant IMTreeModel::data(const QModelIndex& index, int role) const
{
    const int column = index.column();
    const ImageRow* row = imageRow(index);
    // Groups have a text in the first column and nothing else; an invalid index also ends here.
    if (!row)
        return isGroup(index) && column == 0 && role == Qt::DisplayRole ? groups_[index.row()].html : QVariant();

    if (role == Qt::DisplayRole && column != pictureColumn)
        return row->html[column];
    if (role == Qt::DecorationRole && column == pictureColumn)
        return row->icon;
    // Composed anew at each request, including the encoding of the picture as PNG.
    if (role == Qt::ToolTipRole && column <= fileColumn)
        return composeTooltip(*row);
    if (role == Qt::CheckStateRole && row->checked[column])
        return *row->checked[column] ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool IMTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // data() gives a check state only for image cells with a box, so this also keeps groups and
    // invalid indexes away from the lookup below.
    if (role != Qt::CheckStateRole || !data(index, role).isValid())
        return false;
    // A partial check state counts as unchecked.
    const bool checked = value.toInt() == Qt::Checked;
    const bool changed =
        std::exchange(groups_[index.internalId()].images[index.row()].checked[index.column()], checked) != checked;
    // Sent even when the state was the same, whereas checkStateChanged() needs a real change. Both
    // come after storing, so listeners read the new state.
    emit dataChanged(index, index);
    if (changed)
        emit checkStateChanged(imageAt(index), index.column(), checked);
    return true;
}

QVariant IMTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The order must match the Column enum, as the section is used as the position.
    const QStringList titles{QObject::tr("Bild/Gruppe"),
                             QObject::tr("Datei"),
                             QObject::tr("Bildeigenschaften"),
                             singleRow_ ? QObject::tr("Ausrichtung (x-Offset|y-Offset)")
                                        : QObject::tr("Ausrichtung (yaw|pitch|roll)"),
                             QObject::tr("Viewpoint-Korrektur"),
                             QObject::tr("Belichtungs-Korrektur")};
    return titles.value(section);
}

Qt::ItemFlags IMTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    // Every image cell is called checkable; whether it shows a box is up to data().
    return isGroup(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}
