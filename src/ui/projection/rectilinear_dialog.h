#pragma once

#include "ui/projection/overview_strip.h"
#include "ui/projection/view_motion.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>

class AccordionButton;
class QDoubleSpinBox;
class QScrollBar;
class QToolButton;
class ResultView;
class SliderPopupLabel;
class Ui_RectilinearDialog;
namespace vlx {
class PanoramaProject;
}

/// Re-projects a finished panorama: an overview of the projections, a live preview, and the result to save or print.
/// In its picking mode it only lets the user choose a perspective view.
///
/// Every control and gesture writes `settings_` and calls refresh(), which limits them and shows them everywhere.
class RectilinearDialog : public QDialog {
    Q_OBJECT

public:
    explicit RectilinearDialog(QWidget* parent);
    ~RectilinearDialog() override;

    /// Call once, before the dialog is shown. `project` may be null and is borrowed; its panorama supplies the settings
    /// to start from and keeps the last ones. Without it nothing can be saved.
    void setPanorama(const ProjectionSource& source, vlx::PanoramaProject* project);
    const vlx::ProjectionSettings& settings() const { return settings_; }

    // The picking mode. Angles are degrees: pan from the panorama's left edge, tilt growing downwards.
    /// Comes before setPanorama(), the others after it.
    void enterFOVPreview();
    /// The shape of the view.
    void setToFOVPreview(int width, int height);
    void setMinMaxHFov(double minimum, double maximum);
    void setView(double pan, double tilt, double fov);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// A spin box with its caption and the field that it edits.
    struct Parameter {
        SliderPopupLabel* label;
        QDoubleSpinBox* edit;
        std::function<double&()> field;
        double defaultValue;
        double shownPerUnit = 1;
    };

    struct Drag {
        QPoint start;
        QPoint pointer;
        QPointF startCentre; ///< of a map's section
    };

    // Construction and appearance
    void setUpSections();
    void addResetButton(AccordionButton* header, void (RectilinearDialog::*action)());
    void addCloseButton();
    void addFloatingButtons();
    QToolButton* addFloatingButton(const QString& icon, int iconSize, const QString& toolTip);
    void placeFloatingButtons();
    void updateStyle();

    // Choosing a projection
    void populateProjectionsBox();
    void populateLastUsedBox();
    void populatePresetsBox();
    bool overviewMode() const { return settings_.type == vlx::tTransformType::none; }
    vlx::tTransformType getTransformTypeFromProjectionBox() const;
    void followProjectionBox();
    void stepProjection(int step);
    void choosePreset(int index);
    void chooseLastUsed(int index);
    void adoptSettings(const vlx::ProjectionSettings& settings);
    void showProjectionPage();
    void setOverviewMode(bool on);
    void updateDialogTitle();

    // Parameters
    void setUpParameters();
    void connectSwitches();
    void refresh();
    /// The engine for the present settings, within the limits of the picking mode.
    vlx::PanoramaTransform previewTransform() const;
    void testConstraints();
    void UpdatePreviewControls();
    void SetVertLabel();
    void resetView();
    void resetViewButtonClicked();
    void resetTransformButtonClicked();
    void resetOutputButtonClicked();

    // Output size
    void setUpOutputControls();
    void setUpLocks();
    void takeTypedSize();
    void updateOutputSizeByPercentage(double percent);
    void resetOutputSize();
    void updateOutputSizeByFOV();
    void showOutputSize();
    void showValidArea();
    void showWholeMap();

    // Preview
    void connectNavigation();
    void renderPreview();
    void drawProjection();
    QSize getPreviewDstSize() const;
    void updatePreviewScrollBars();
    void updateMapScrollBars(QSize view);
    void followScrollBar(const QScrollBar& bar);
    void handlePreviewEvent(QEvent& event);
    void previewMouseDown(QPoint position);
    void previewMouseMove(const QMouseEvent& event);
    void previewMouseWheel(const QWheelEvent& event);
    void previewPanAction();
    void endDrag();

    // Overview
    void renderOverview();
    bool handleOverviewEvent(QEvent& event);
    int overviewGetHoveredThumb() const;
    void hoverOverview(std::optional<QPoint> pointer);

    // Result
    void setUpResultSheet();
    void render();
    std::unique_ptr<ProjectionSource::StreamImage> renderOutput();
    void showResult(std::unique_ptr<ProjectionSource::StreamImage> image);
    void save(ProjectionSource::StreamImage& image);

    std::unique_ptr<Ui_RectilinearDialog> ui_;
    ProjectionSource source_;
    vlx::PanoramaProject* project_ = nullptr;
    vlx::ProjectionSettings settings_;
    bool fovPreviewMode_ = false;
    double minHfov_ = 1;
    double maxHfov_ = 160;
    bool rendering_ = false; ///< keeps the preview still while the progress dialog processes events

    std::vector<Parameter> parameters_;
    std::vector<QWidget*> resetButtons_;
    QToolButton* backButton_ = nullptr;
    QToolButton* previousButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QTimer editTimer_; ///< runs while a typed width or height waits to be taken

    ProjectionPainter painter_;
    QRect previewArea_; ///< where the projection lies on the canvas
    std::optional<Drag> drag_;
    QTimer refreshTimer_; ///< runs while a held pointer turns the view
    QElapsedTimer sinceLastTurn_;
    WheelNotches wheel_;

    std::vector<ProjectionThumbnail> thumbnails_;
    OverviewGrid grid_;
    std::optional<QPoint> overviewPointer_;
    int pressedThumb_ = -1;

    std::unique_ptr<ResultView> result_;
};
