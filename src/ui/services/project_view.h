#pragma once

#include "model/engine/panorama_status.h"
#include "render/live_preview/preview_request.h"

#include <QLine>

class QWidget;

namespace vlx {
class BaseMouseHandler;
class DisplayProps;
class PanoramaBase;
class PanoramaEditorHelper;
class PanoramaMultiRow;
class PanoramaProject;
class PreviewRenderer;
class Renderer3D;
} // namespace vlx

/// What the mouse handlers, the toolboxes and the image manager may ask of the window of one open project, without
/// knowing the main window's classes. The project window is the one implementation; it lives from its creation to
/// its close, and the pointers it hands out are replaced as the project moves on, so do not keep them. GUI thread only.
class ProjectView {
public:
    using UpdateLevel = vlx::VxRenderer::previewUpdateLevel;

    /// The window as a widget: the receiver of the project's events and the parent of its popups.
    virtual QWidget* widget() = 0;

    virtual vlx::PanoramaProject* project() const = 0;
    virtual vlx::PanoramaBase* panorama() const = 0;
    /// Null for single-row and document projects.
    virtual vlx::PanoramaMultiRow* multiRow() const = 0;
    virtual vlx::PanoramaEditorHelper* edit() const = 0;
    virtual vlx::ProcessingStep processingStep() const = 0;
    /// These four are null before the window is first shown.
    virtual vlx::DisplayProps* displayProps() const = 0;
    virtual vlx::PreviewRenderer* renderer() const = 0;
    /// Null unless the project is multi-row and not rendered.
    virtual vlx::Renderer3D* renderer3D() const = 0;
    virtual vlx::BaseMouseHandler* mouseHandler() const = 0;

    // Showing

    /// The part of the canvas that shows the panorama, in whose coordinates the views paint.
    virtual QWidget* canvasViewport() const = 0;
    /// Inverts two lines of the canvas at once, without rendering; a second call removes them again.
    virtual void drawOverlay(const QLine& first, const QLine& second = noLine) = 0;
    static constexpr QLine noLine{-1, -1, -1, -1};

    /// The renderer's info panel. Showing it also has its content drawn again.
    virtual bool infoPanelShown() const = 0;
    virtual void showInfoPanel(bool shown) = 0;

    virtual void UpdateTitle() = 0;
    virtual void UpdateScrollBars() = 0;
    /// Repaints at once. The lower the level, the more of a multi-row preview is redone.
    virtual void repaintPano(UpdateLevel level = UpdateLevel::nothing) = 0;
    /// Fits renderer and handler to a multi-row project that has been rendered, or no longer is.
    virtual void changeRenderer() = 0;
    virtual void setPreviewType(vlx::tPreviewType type) = 0;

    /// Lets the edit state enter `mode` and then follows it. False, and nothing changed, if the project has not come
    /// far enough.
    virtual bool enterEditMode(vlx::tPanoEditMode mode, int index) = 0;
    virtual void gridAlignChanged(bool on) = 0;
    /// Turns a single-row project into a multi-row one with the same images and lens settings.
    virtual void switchPanoToMultirow() = 0;

    virtual void ZoomFullView() = 0;
    virtual void ZoomFullHeight() = 0;
    virtual void ScrollToOverlap(int index) = 0;
    virtual void ScrollToImage(int index) = 0;

    // The image manager, and operations that keep it in step with the edit state

    virtual void hideImageManager() = 0;
    virtual void updateImgManagerSelection() = 0;
    virtual void updateImgManagerImage(int index) = 0;
    virtual void rearrangeImageManagerItems() = 0;
    virtual void deselectAll() = 0;
    virtual void setCurrentIndex(int index) = 0;

    bool tempSpaceChecked = false; ///< the stitch commands check once per project
    bool operationRunning = false; ///< from the main window's DisableAll() to EnableAll()
    bool imageTooltipsEnabled = false;
    bool imageContextMenuEnabled = false;

protected:
    ~ProjectView() = default;
};

/// Brings scroll bars, title, picture and overviews up to date.
void refreshViews(ProjectView* window, ProjectView::UpdateLevel level = ProjectView::UpdateLevel::nothing);
