#pragma once

#include "color/tone/hdr_mode.h"
#include "geometry/projection_types.h"
#include "model/project/save_panorama_settings.h"
#include "ui/toolboxes/toolbox_base.h"

#include <QColor>

#include <memory>

class Ui_renderWidget;

namespace vlx {
class PanoramaBase;
}

/// Finishes a stitched project. OK renders it into the project, renders it straight to disk when it is too large for
/// that, or hands it to the batch renderer.
///
/// Size and section go into the project at once and outlast Cancel. The rendering options are written
/// at OK. Cancel takes back the planned outputs and the tone mapping.
class ToolboxRender : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxRender(ToolPageHost* dialog);
    ~ToolboxRender() override;

    void onShow() override;
    bool okClicked(ProjectView* window) override;
    void resetClicked(ProjectView* window) override;
    void cancelClicked(ProjectView* window) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formUpdate(vlx::PanoramaProject* project) override;

    // Rendering options
    void setUpOptions();
    void buildEditModesMenu();
    void showOptions(vlx::PanoramaBase& engine);
    void storeOptions(vlx::PanoramaBase& engine) const;
    void chooseCompletionColour(ProjectView* window);
    void setHdrMode(ProjectView* window, vlx::hdr::tHdrMode mode);

    // Size and section
    void setUpSize();
    /// With `recompute`, the settings of the last render are not taken up again.
    void initCropSize(vlx::PanoramaBase& engine, bool recompute, bool proposeScale);
    void resetFOV(vlx::PanoramaBase& engine);
    /// Keeps the section that the user set during this visit, for the next opening to compare with.
    void keepChosenSection(vlx::PanoramaBase& engine) const;
    void showSize(vlx::PanoramaProject& project);
    void showSection(vlx::PanoramaBase& engine);
    void setPixels(ProjectView* window, int vlx::tSize::*side, int pixels);
    void setAspectRatio(ProjectView* window, int index);
    static vlx::tSize outputSize(vlx::PanoramaBase& engine);
    static vlx::tSize fullSize(vlx::PanoramaBase& engine);

    // Output files
    void setUpOutputs();
    void lineUpOutputNames();
    void showOutputs(vlx::PanoramaProject& project);
    bool showSaveImgDialog(ProjectView* window, vlx::tSaveDialogInitState state);
    void renderToDisk(ProjectView* window);
    bool prepareForBatchRenderer(ProjectView* window);
    static vlx::tPixelType outputPixelType(const vlx::PanoramaBase& engine);

    std::unique_ptr<Ui_renderWidget> ui_;
    QColor completionColour_;
    vlx::hdr::tHdrMode savedHdrMode_ = vlx::hdr::hdrOff;
    vlx::SavePanoramaSettings settingsBackup_;
    const QWidget* typedField_ = nullptr; ///< keeps what the user has typed through the next refresh
    bool sectionRenewed_ = false;         ///< the page set a section afresh where a render or the user had another
    vlx::tFOVSection openedSection_{};    ///< the section at the start of the visit, or after a reset to the images
};
