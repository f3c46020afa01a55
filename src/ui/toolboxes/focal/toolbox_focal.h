#pragma once

#include "model/engine/panorama_status.h"
#include "ui/toolboxes/toolbox_base.h"

#include <memory>
#include <optional>

class Ui_focalWidget;

/// What the aligner must know about camera and lens before stitching. Shares its edit mode with the grid assistant,
/// whose OK and Cancel end up here.
class ToolboxFocal : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxFocal(ToolPageHost* dialog);
    ~ToolboxFocal() override;

    /// When `on`, takes the focal length of the active project from its EXIF data.
    void setExifChoice(bool on);

    /// Goes on to the grid assistant, and comes back from it.
    void gridAlignButtonClicked() { showGridAssistant(true); }
    void showGridAssistant(bool shown);
    bool gridAlignActive() const { return gridAlignActive_; }

    /// The dialog calls these as it appears in the edit mode and when it has disappeared. In between, the page keeps
    /// what Cancel goes back to.
    void beginMode(ProjectView* window);
    void endMode();
    /// The grid can only be previewed on a project that is not aligned. OK and Cancel bring the step back.
    void suspendAlignment(ProjectView* window);

    /// Presets of the active project. A failure changes nothing.
    bool saveSetting(const QString& name);
    bool loadSetting(const QString& name);

    void onShow() override;
    bool okClicked(ProjectView* window) override;
    void cancelClicked(ProjectView* window) override;
    void loadButtonClicked() override;
    void saveButtonClicked() override;

    /// A stitch waits for the presets: OK and Cancel start the one that the dialog's action names.
    bool stitchAfterClose = false;

private:
    void formUpdate(vlx::PanoramaProject* project) override;
    void showCameraType(vlx::PanoramaProject& project);
    void showFocalLength(vlx::PanoramaProject& project);
    void defineCamera(ProjectView* window);
    void updateCamBox(ProjectView* window);
    void updateHFovLabel(vlx::PanoramaProject& project);

    void connectFocalLength();
    void connectLens();
    void connectAlignment();
    void applyExifChoice(ProjectView* window, bool on);
    void lensChanged(ProjectView* window);

    void resumeAlignment(ProjectView* window);
    void leaveMode(ProjectView* window);

    std::unique_ptr<Ui_focalWidget> ui_;
    vlx::_panoconfig snapshot_;
    std::optional<vlx::ProcessingStep> suspendedStep_;
    bool gridAlignActive_ = false;
};
