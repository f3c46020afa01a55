#pragma once

#include "files/batch/batch_list.h"

#include <QAbstractTableModel>

/// The batch list as a table of status icon, project and outputs. Rows can be dragged while no batch runs.
class ItemTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { statusColumn, projectColumn, outputColumn, columns };

    /// Borrows the window's flag.
    ItemTableModel(QObject* parent, const bool& batchRunning);

    /// Entries may be changed through this; rows come and go only through the model.
    vlx::BatchList& list() { return batchList_; }

    /// Null outside the list. Valid until rows are added, removed or moved.
    vlx::BatchRenderEntry* entry(int row) const;

    bool loadFromFile(const std::wstring& path);
    vlx::tRenderError addProject(const std::wstring& path);

    /// Refuses a row that is being rendered.
    bool removeProject(int row);
    bool projectSuccessfullySaved(int row) const { return entry(row) && entry(row)->succeeded(); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : batchList_.size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }

    /// The decoration of the output column is a QList<QIcon>.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return batchRunning_ ? Qt::IgnoreAction : Qt::MoveAction; }

    /// Moves the rows, with their selection. Always false, so that the view does not remove them afterwards.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    QList<QPersistentModelIndex> draggedRows(const QMimeData& data) const;

    /// Showing an entry re-reads a project that has changed.
    mutable vlx::BatchList batchList_;
    const bool& batchRunning_;
};
