#pragma once

#include "ui/control_points/keypoint_editor_mgr.h"
#include "ui/source_view/image_editor_dialog.h"

#include <functional>

class ImageStrip;
class ScrollCanvasWidget;
class Ui_KeypointEditorDialog;
namespace vlx {
class EditorRenderer;
}

/// Lets the user inspect and correct the control points of a multi-row panorama, two images at a time.
///
/// Edits reach the panorama on OK and whenever the user has it re-aligned from here; Cancel drops those made since.
/// Only the two images shown keep their full-size pixels in memory.
class KeypointEditorDialog : public ImageEditorDialog {
    Q_OBJECT

public:
    /// Opens on the link between the two images; -1 stands for any image.
    KeypointEditorDialog(QWidget* parent, vlx::PanoramaMultiRow& panorama, int startLeft, int startRight);
    ~KeypointEditorDialog() override;

    /// The images shown, or -1.
    int leftImage() const;
    int rightImage() const;

    /// After closing: the panorama has received edits by which it is not aligned yet.
    bool editsApplied = false;

    /// Called once, just before the editor first has the engine align the panorama again, so that the caller can
    /// first leave a state that the new alignment would make stale, such as a rendered result.
    std::function<void()> beforeAligning;

signals:
    /// The engine has worked on the panorama, so that other windows should show it afresh.
    void panoramaChanged();

private:
    void begin() override;
    void finish(bool accepted) override;

    // Set-up
    std::unique_ptr<vlx::EditorRenderer> createView(ScrollCanvasWidget& canvas, bool isLeft);
    void connectImageChoice();
    void connectTools();
    void connectCommands();

    // Showing the model
    std::array<vlx::EditorRenderer*, 2> views() const { return {left_.get(), right_.get()}; }
    void ChangeImages(int left, int right);
    void loadImages(int left, int right);
    /// After links or points were added or removed.
    void showModel();
    /// After points were moved, selected or focused.
    void showKeypoints();
    void updateKeypointControls();
    void updateLinkTable();
    void chooseTool(bool areaTool);

    // Editing the current link
    void pickKeypoint(int key, vlx::EditorRenderer& otherView);
    void takeSelectionFromTable();
    void SelectKeypointsInArea(const vlx::EditorRenderer& view);
    void AddMarker();
    void AddKeypointsInArea();
    void RemoveArea();
    void deleteSelectedKeypoints();
    void deleteLink();

    // Work on all links
    /// Runs `work`, which may change the model and the images' pixels, behind the progress dialog.
    void runOnEngine(const std::function<void()>& work);
    /// The same for work that aligns the panorama again.
    void alignOnEngine(const std::function<void()>& work);
    void realign();
    void removeBadPoints();
    void redistributePoints();
    void searchLinks();
    void setRemoveBadCount(int count);

    /// The next editor opens with the same tool.
    static inline bool areaButtonChecked = false;

    std::unique_ptr<Ui_KeypointEditorDialog> ui_;
    vlx::PanoramaMultiRow& panorama_;
    const int startLeft_;
    const int startRight_;
    vlx::KeypointEditorMgr model_;
    std::unique_ptr<vlx::EditorRenderer> left_;
    std::unique_ptr<vlx::EditorRenderer> right_;
    int currentEdge_ = -1; ///< the link between the images shown
    int removeBadCount_ = 0;
};
