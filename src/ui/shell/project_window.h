#pragma once

#include "model/engine/panorama_status.h"
#include "model/engine/preview_callback.h"
#include "render/live_preview/preview_request.h"
#include "ui/services/project_view.h"

#include <QMdiSubWindow>
#include <QUrl>

#include <array>
#include <memory>
#include <vector>

class ImageManageWidget;
class PanoScrollCanvas;
class QHelpEvent;
class QMainWindow;
class Ui_MDIChildWin;

/// The window of one open project. It owns the project and all that shows and edits it, and deletes itself when
/// closed. View state, renderer and mouse handler exist from the first show on and are replaced as the project
/// moves on, so do not keep pointers to them.
class MDIChildWin : public QMdiSubWindow, public ProjectView {
    Q_OBJECT

public:
    MDIChildWin(QWidget* parent, const std::wstring& name, vlx::tPanoramaType type);
    ~MDIChildWin() override;

    /// Creates view state, renderer and mouse handler, once.
    void firstInit();

    vlx::PanoramaProject* project() const override { return project_.get(); }
    vlx::PanoramaBase* panorama() const override;
    /// Null for single-row and document projects.
    vlx::PanoramaMultiRow* multiRow() const override;
    vlx::PanoramaEditorHelper* edit() const override;
    vlx::ProcessingStep processingStep() const override;
    vlx::DisplayProps* displayProps() const override { return displayProps_.get(); }
    vlx::PreviewRenderer* renderer() const override { return renderer_.get(); }
    /// Null unless the project is multi-row and not rendered.
    vlx::Renderer3D* renderer3D() const override;
    vlx::BaseMouseHandler* mouseHandler() const override { return mouseHandler_.get(); }
    PanoScrollCanvas* canvas() const { return canvas_; }
    QWidget* canvasViewport() const override;
    void drawOverlay(const QLine& first, const QLine& second = noLine) override;
    QWidget* widget() override { return this; }
    /// Null while the dock is not shown.
    ImageManageWidget* imageManager() const { return imageManager_; }

    /// Puts an empty project of the same name and number in the place of this one, with views to suit it.
    void replaceProject(vlx::tPanoramaType type);

    /// Turns a single-row project into a multi-row one with the same images and lens settings.
    void switchPanoToMultirow() override;

    // Showing

    void UpdateTitle() override;
    void UpdateScrollBars() override;
    /// The project file's path once the project has been saved or opened, and while it is read. Until then the name
    /// that the window was opened with, even where a saved image has already proposed a file for the project.
    std::wstring shownName() const;
    /// Names the project file that is being read into the window; an empty path ends that.
    void setLoadingPath(const std::wstring& path);

    /// Repaints at once. The lower the level, the more of a multi-row preview is redone.
    void repaintPano(UpdateLevel level = UpdateLevel::nothing) override;
    void setRendererUpdateLevel(UpdateLevel level);
    void previewBufferUpdate();

    /// Fits renderer and handler to a multi-row project that has been rendered, or no longer is.
    void changeRenderer() override;

    bool infoPanelShown() const override;
    void showInfoPanel(bool shown) override;
    void invalidateInfoPanel();

    void setPreviewType(vlx::tPreviewType type) override;
    vlx::tPreviewType previewType() const { return activePreviewType_; }
    vlx::tPreviewType& previewTypeRef() { return activePreviewType_; }
    void backupPreviewType() { previewTypeBackup_ = activePreviewType_; }
    void restorePreviewType();

    /// May be called from any thread.
    vlx::PreviewFinishedCallback getPreviewReadyCallback();

    // Edit modes and display modes

    /// Lets the edit state enter `mode` and then follows it. False, and nothing changed, if the project has not come
    /// far enough.
    bool enterEditMode(vlx::tPanoEditMode mode, int index) override;

    /// Brings mouse handler, tool dialog and tabs in line with the mode that the edit state has entered.
    void setEditMode(vlx::tPanoEditMode mode);
    vlx::tPanoEditMode editMode() const { return activeEditMode_; }
    vlx::tPanoEditMode& editModeRef() { return activeEditMode_; }

    /// The display modes are chosen by the tabs below the canvas.
    vlx::tDisplayMode currentTab() const;
    /// Makes the tab current if it is there, and switches the display mode to the current tab.
    void showTab(vlx::tDisplayMode tab);
    bool hasTab(vlx::tDisplayMode tab) const;
    void setTabVisible(vlx::tDisplayMode tab, bool visible);
    void showDisplayModeTab(bool shown);
    bool isDisplayModeTabVisible() const;

    /// Switches the display mode to the current tab.
    void mainControlChanged();
    void gridAlignChanged(bool on) override;

    // Zooming and scrolling. The results tell whether the zoom changed.

    bool ZoomIn();
    bool ZoomOut();
    bool ZoomTo(int level);
    void ZoomFullView() override;
    void ZoomFullHeight() override;
    void ScrollToOverlap(int index) override;
    void ScrollToImage(int index) override;
    /// The first overlap in view; for a multi-row project the current index.
    int VisibleOverlap() const;

    // The image manager, and operations that keep it in step with the edit state

    bool isImageManagerVisible() const { return imageManager_; }
    void showImageManager();
    void hideImageManager() override;
    void updateImgManagerSelection() override;
    void updateImgManagerImage(int index) override;
    void rearrangeImageManagerItems() override;

    void selectAll();
    void deselectAll() override;
    /// These two tell whether the selection changed.
    bool selectAllBracketed(int index);
    bool selectImages(const std::vector<int>& indices);
    void setCurrentIndex(int index) override;
    bool rotate(int degrees, bool selectedOnly);
    bool reverseOrder(bool selectedOnly);
    void moveLeft();
    void moveRight();
    void deleteSelected();

    /// Opens a dropped project, or else adds the files as images.
    void DropFiles(const QList<QUrl>& urls);

    /// False when space is short and the user wants to choose another temporary folder.
    bool CheckTempDirSpace();

    QSize sizeHint() const override { return {640, 480}; }

signals:
    void previewReady();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PanoScrollCanvas;

    const std::wstring provisionalName_;
    std::wstring loadingPath_;

    void createProject(const std::wstring& name, int number, vlx::tPanoramaType type);
    void createViews();
    void releaseViews();
    void fitFirstRestore(Qt::WindowStates oldState, Qt::WindowStates newState);
    bool mayClose();
    QString title() const;

    void setFlatEditMode(vlx::tPanoEditMode mode);
    void setSphereEditMode(vlx::tPanoEditMode mode);
    void setUpTabs();
    void showSphereTabs(bool overview, bool sphere, bool flat);
    QWidget* tabPage(vlx::tDisplayMode tab) const;

    bool zoomChanged(bool changed);
    void imagesChanged(UpdateLevel level);

    void paintWinCanvas(QImage* bitmap, const QRect& area);
    template <class Call>
    void callHandler(Call call);
    void canvasMousePressEvent(QMouseEvent* event);
    void canvasMouseReleaseEvent(QMouseEvent* event);
    void canvasMouseMoveEvent(QMouseEvent* event);
    void canvasMouseDoubleClickEvent(QMouseEvent* event);
    void canvasWheelEvent(QWheelEvent* event);
    void canvasFocusOutEvent();
    void canvasLeaveEvent();
    bool canvasKeyPressed(int key);
    void ShowTooltip(QHelpEvent* event);

    std::unique_ptr<Ui_MDIChildWin> ui_;
    QMainWindow* dockHost_;
    PanoScrollCanvas* canvas_ = nullptr;
    ImageManageWidget* imageManager_ = nullptr;

    std::unique_ptr<vlx::PanoramaProject> project_;
    std::unique_ptr<vlx::DisplayProps> displayProps_;
    std::unique_ptr<vlx::PreviewRenderer> renderer_;
    std::unique_ptr<vlx::BaseMouseHandler> mouseHandler_;

    vlx::tPreviewType activePreviewType_;
    vlx::tPreviewType previewTypeBackup_ = vlx::tPreviewType::none;
    vlx::tPanoEditMode activeEditMode_ = vlx::tPanoEditMode::none;
    QPoint lastScroll_;                 ///< as the last paint saw it
    std::array<QPoint, 3> savedScroll_; ///< by display mode
    bool firstRestorePending_ = true;
};

/// The project window behind a view, which every view is. Null for null.
inline MDIChildWin* projectWindow(ProjectView* view)
{
    return static_cast<MDIChildWin*>(view);
}

/// "1:3" for the zoom level 2, "3:1" for -2.
QString zoomText(int level);
