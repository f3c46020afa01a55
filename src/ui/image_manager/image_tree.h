#pragma once

#include "ui/image_manager/image_tree_model.h"

#include <QTreeView>

class IMPropsDelegate;

/// The view of the image manager. It speaks of images by their index in the panorama, and signals only what the user
/// does, never what is set through the members below.
class IMTreeWidget : public QTreeView {
    Q_OBJECT

public:
    explicit IMTreeWidget(QWidget* parent = nullptr);

    IMTreeModel& rows() const { return *model_; }
    /// Other image indices than before leave nothing selected and all groups open.
    void setRows(std::vector<IMTreeModel::GroupRow> groups);
    void fitColumns();
    /// Takes up the editor's present colours.
    void applyEditorColors();

    /// In ascending order.
    std::vector<int> selectedImages() const;
    /// -1 for none.
    int currentImage() const { return model_->imageAt(currentIndex()); }
    /// These two tell whether anything changed.
    bool selectImages(const std::vector<int>& images);
    bool setCurrentImage(int image);

    /// The target of the link at a point of the viewport; empty for none.
    QString linkAt(QPoint position) const;

signals:
    void imagesSelected();
    void currentImageChanged(int image);
    /// `link` is empty when the mouse has left the one in `cell`.
    void linkHovered(const QModelIndex& cell, const QString& link);
    void itemLinkActivated(const QModelIndex& cell, const QString& link);

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void hover(const QModelIndex& cell, const QString& link);

    IMTreeModel* model_;
    IMPropsDelegate* delegate_;
    QString pressedLink_;
    bool updating_ = false;
};
