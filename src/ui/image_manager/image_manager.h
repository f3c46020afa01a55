#pragma once

#include "model/engine/panorama_status.h"
#include "ui/image_manager/image_tree_model.h"

#include <QDockWidget>

#include <memory>
#include <vector>

class ProjectView;
class QMenu;
class Ui_imageManageWidget;
struct CellContext;
namespace vlx {
class PanoramaBase;
}

/// The dock that lists a project's images by lens group, with their properties, orientation and exposure. It shares
/// the selection and the current image with its project window, which tells it of every change to the images.
/// An image index is a position in the panorama's image list.
class ImageManageWidget : public QDockWidget {
    Q_OBJECT

public:
    /// The dock has no parent until `window` adds it to a dock area. It borrows `panorama`.
    ImageManageWidget(ProjectView* window, vlx::PanoramaBase* panorama);
    ~ImageManageWidget() override;

    /// Lists the images of another engine from now on.
    void setPanorama(vlx::PanoramaBase* panorama);
    vlx::PanoramaBase* getPanorama() const { return panorama_; }

    /// Shows the dock, brought up to date, in the modes without a toolbox, and hides it in the others.
    void updateFeatures(vlx::tPanoEditMode mode);
    /// Notes the dock's size in the program's settings, if it is the one in use.
    void storeSize();

    /// Renews the picture and the texts of one image.
    void updateImageItem(int group, int position);
    /// Brings all rows, the columns and the selection in line with the panorama.
    void rearrangeItems();

    // These follow the project window and report nothing back to it. The results tell whether anything changed.
    void selectAll();
    void deselectAll();
    bool selectImages(const std::vector<int>& images);
    /// Makes an image's row the current one; a negative index, none.
    bool setFocus(int image);
    /// -1 while the dock is hidden or no image's row is current.
    int getFocus() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rows
    CellContext cellContext() const;
    IMTreeModel::ImageRow imageRow(int image) const;
    QString groupText(const std::vector<int>& members, const QString& hoveredLink = {}) const;
    void showHoveredLink(const QModelIndex& cell, const QString& link);
    void updateColumns();
    void updateOptimizeButton();

    // The user's choices
    bool isInUse() const;
    void chooseCategories(int entry);
    void chooseThumbSize(int size);
    void reportSelection();
    void reportCurrentImage(int image);

    // Commands
    void buildToolBar();
    QMenu* buildParametersMenu();
    void buildThumbMenu();
    void buildOptimizeMenu();
    void showContextMenu(QPoint position);
    void switchFeature(vlx::PanoramaStatus::AlignFlag feature, bool on);
    void onItemLinkActivated(const QModelIndex& cell, const QString& link);
    void lensParametersTriggered(int group);
    void onCheckStateChanged(int image, int column, bool checked);
    void viewpointNotice();

    std::unique_ptr<Ui_imageManageWidget> ui_;
    ProjectView* window_;
    vlx::PanoramaBase* panorama_ = nullptr;
    int categoriesBeforeAlignment_; ///< sets of tIMCategories
    int categoriesAfterAlignment_;
    int thumbSize_;        ///< 0 to 2
    bool aligned_ = false; ///< as the rows show it
};
