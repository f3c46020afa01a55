#pragma once

#include <QAbstractItemModel>
#include <QImage>

#include <array>
#include <optional>
#include <vector>

/// The rows of the image manager: lens groups with their images below them. It holds finished texts and pictures and
/// nothing of the engine, so it can be painted whatever the engine is doing.
class IMTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column : int {
        pictureColumn,
        fileColumn,
        propertiesColumn,
        alignmentColumn,
        viewpointColumn,
        exposureColumn,
        columns
    };

    struct ImageRow {
        int image = -1; ///< its index in the panorama
        QImage icon;
        QImage tipPicture; ///< may be null
        QString tipText;
        std::array<QString, columns> html;
        std::array<std::optional<bool>, columns> checked; ///< nothing for a cell without check box
    };

    struct GroupRow {
        QString html;
        std::vector<ImageRow> images;
    };

    using QAbstractItemModel::QAbstractItemModel;

    /// Resets the model only when the groups hold other image indices than before, which the result tells.
    bool setRows(std::vector<GroupRow> groups);
    /// Does nothing for an image that is not listed.
    void setImageRow(ImageRow row);
    void setGroupText(int group, const QString& html);
    /// The alignment column shows offsets instead of angles.
    void setSingleRow(bool singleRow);

    /// -1 for a group and for an invalid index.
    int imageAt(const QModelIndex& index) const;
    /// Invalid for an image that is not listed.
    QModelIndex indexOfImage(int image) const;
    static bool isGroup(const QModelIndex& index) { return index.isValid() && index.internalId() == groupId; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return columns; }
    QVariant data(const QModelIndex& index, int role) const override;
    /// Takes check states only.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void checkStateChanged(int image, int column, bool checked);

private:
    /// The internal id of an image's index is the row of its group.
    static constexpr quintptr groupId = ~quintptr(0);

    const ImageRow* imageRow(const QModelIndex& index) const;
    void announceRows(const QModelIndex& parent, int first, int last);

    std::vector<GroupRow> groups_;
    bool singleRow_ = false;
};
