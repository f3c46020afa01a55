// Construction, appearance and life cycle of the projection dialog.

#include "ui/projection/rectilinear_dialog.h"

#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "photo/options/global_config.h"
#include "ui/projection/output_size.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/result_view.h"
#include "ui/services/progress.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/editor_window.h"
#include "ui/widgets/controls/transparent_tool_button.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/icons/svg_icon.h"
#include "ui_rectilinear_dialog.h"

#include <QShowEvent>

using namespace vlx;

namespace {

constexpr char noticeStyle[] = "QLabel { border-radius: 3px; border: 1px solid #96c8fd; margin: 4px; padding: 4px; "
                               "background-color: #c1dfff; color: #244b73; }";

} // namespace

// The grid gets a cell for each entry except the overview, so 9 entries make 8 cells. The order of
// the calls matters: the form must exist and be scaled before setUpSections() measures it, and
// updateStyle() comes last so that it finds the finished labels.
RectilinearDialog::RectilinearDialog(QWidget* parent)
    : QDialog(parent, editorWindowFlags), ui_(std::make_unique<Ui_RectilinearDialog>()),
      grid_(int(projectionEntries().size()) - perspectiveRow)
{
    ui_->setupUi(this);
    dpiScale(this);
    ui_->projectionDescription->setStyleSheet(noticeStyle);
    ui_->infoLabel->setStyleSheet(noticeStyle);
    // The first three return in enterFOVPreview().
    for (QWidget* widget : std::initializer_list<QWidget*>{ui_->infoWidget, ui_->okCancelBox, ui_->vertFOVLabel,
                                                           ui_->projectionDescription})
        widget->hide();

    setUpSections();
    addCloseButton();
    addFloatingButtons();
    populateProjectionsBox();
    populatePresetsBox();
    setUpParameters();
    connectSwitches();
    setUpOutputControls();
    setUpResultSheet();
    connectNavigation();
    updateStyle();
}

RectilinearDialog::~RectilinearDialog() = default;

void RectilinearDialog::setUpSections()
{
    // Hidden layouts still remember the sizes from before the form got its texts.
    for (QWidget* widget : ui_->accordionContainer->findChildren<QWidget*>())
        widget->updateGeometry();

    // Wide enough for every page, so that the preview keeps its size whatever is shown beside it.
    const QMargins margins = ui_->settingsLayout->contentsMargins();
    // The larger of both pages counts: with hints of 300 and 340 and side margins of 10 each, the
    // container becomes 360 wide, unless its minimum is larger still.
    const QSize contents = ui_->viewContentWidget->sizeHint().expandedTo(ui_->outputContentWidget->sizeHint());
    ui_->accordionContainer->setFixedWidth(
        std::max(ui_->accordionContainer->minimumWidth(), contents.grownBy(margins).width()));

    for (QWidget* content : {ui_->viewContentWidget, ui_->transformationContentWidget})
        content->setFixedHeight(content->sizeHint().height());
    ui_->viewAccordion->setContent(ui_->viewContentWidget, /*collapsible=*/true, /*scaleByDpi=*/false);
    ui_->transformationAccordion->setContent(ui_->transformationContentWidget, /*collapsible=*/true,
                                             /*scaleByDpi=*/false);
    ui_->outputAccordion->setContent(ui_->outputContentWidget, /*collapsible=*/false, /*scaleByDpi=*/false);
    ui_->viewAccordion->addRepelling(ui_->transformationAccordion);
    ui_->transformationAccordion->addRepelling(ui_->viewAccordion);
    // Both sections are collapsed before one is opened, so the dialog starts with the view section
    // open and the transformation closed.
    ui_->transformationAccordion->collapseAtOnce();
    ui_->viewAccordion->collapseAtOnce();
    ui_->viewAccordion->showContent(/*immediate=*/true);

    addResetButton(ui_->viewAccordion, &RectilinearDialog::resetViewButtonClicked);
    addResetButton(ui_->transformationAccordion, &RectilinearDialog::resetTransformButtonClicked);
    addResetButton(ui_->outputAccordion, &RectilinearDialog::resetOutputButtonClicked);
}

// The button is a sibling of the header, not its child, so both share one coordinate system and
// the header's callback can place the button from its own geometry. The callback keeps plain
// pointers to both, so neither may be deleted alone.
void RectilinearDialog::addResetButton(AccordionButton* header, void (RectilinearDialog::*action)())
{
    auto* button = new QPushButton(SvgIcon::icon(svgPath("reset")), {}, header->parentWidget());
    // The name follows from the header's: viewAccordion gives viewResetButton.
    button->setObjectName(header->objectName().replace("Accordion", "ResetButton"));
    button->setFlat(true);
    // Push buttons in a QDialog are auto-default, and Enter could otherwise trigger a reset.
    button->setAutoDefault(false);
    button->setIconSize({dpiScaled(16), dpiScaled(16)});
    button->setFixedSize(dpiScaled(20), dpiScaled(20));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tr("<p>Einstellungen auf Vorgaben zurücksetzen. Klicken Sie mit der rechten Maustaste auf die "
                          "individuellen Bezeichnungen, um einzelne Werte zurückzusetzen.</p>"));
    connect(button, &QPushButton::clicked, this, action);
    header->geometryCallback = [header, button] {
        // At normal scale, a header at x 0 that is 300 wide and 30 high puts the 20 pixel button
        // at x 274, 5 below the header's top.
        button->move(header->x() + header->width() - button->width() - dpiScaled(6),
                     header->y() + (header->height() - button->height()) / 2);
    };
    // Places the button once by hand, without waiting for the header to report a change.
    header->geometryCallback();
    resetButtons_.push_back(button);
}

void RectilinearDialog::addCloseButton()
{
    auto* button = new QToolButton(this);
    button->setText(tr("Schließen"));
    button->setToolTip(tr("Fenster schließen"));
    button->setIcon(SvgIcon::icon(svgPath("close")));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // reject() hides the dialog, so closing it here also passes through hideEvent(), which stores
    // the settings.
    connect(button, &QToolButton::clicked, this, &QDialog::reject);
    ui_->tabWidget->setCornerWidget(button);
}

void RectilinearDialog::addFloatingButtons()
{
    backButton_ = addFloatingButton("leftBack", 32, tr("<p>Zurück zur Übersicht</p>"));
    previousButton_ = addFloatingButton("arrow-circle-left", 40, tr("<p>Vorherige Projektion</p>"));
    nextButton_ = addFloatingButton("arrow-circle-right", 40, tr("<p>Nächste Projektion</p>"));
    backButton_->setObjectName("backButton");
    previousButton_->setObjectName("previousButton");
    nextButton_->setObjectName("nextButton");
    connect(backButton_, &QToolButton::clicked, this, [this] { ui_->projectionBox->setCurrentIndex(overviewRow); });
    connect(previousButton_, &QToolButton::clicked, this, [this] { stepProjection(-1); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { stepProjection(1); });
}

QToolButton* RectilinearDialog::addFloatingButton(const QString& icon, int iconSize, const QString& toolTip)
{
    auto* button = new TransparentToolButton(ui_->previewCanvas);
    button->setIcon(SvgIcon::icon(svgPath(icon), /*recolour=*/false));
    button->setIconSize({dpiScaled(iconSize), dpiScaled(iconSize)});
    button->setFixedSize(dpiScaled(44), dpiScaled(44));
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("QToolButton { background-color: #ffffff; border: none; border-radius: 10px; }");
    return button;
}

// Positions are relative to the canvas, the parent of these buttons. The previous button is placed
// from the next one, which therefore has to move first: at normal scale on a canvas 800 wide, next
// lands at x 746 and previous at 692.
void RectilinearDialog::placeFloatingButtons()
{
    constexpr int gap = 10;
    backButton_->move(gap, gap);
    nextButton_->move(ui_->previewCanvas->width() - nextButton_->width() - gap, gap);
    previousButton_->move(nextButton_->x() - previousButton_->width() - gap, gap);
}

// The link colour is part of the caption's rich text, so a change of theme needs new captions.
// They are built from the plain disabledCaption, so repeated calls do not nest one link in
// another.
void RectilinearDialog::updateStyle()
{
    const QString link = R"(<a style="color: %1;" href="#">%2</a>)";
    for (SliderPopupLabel* label : findChildren<SliderPopupLabel*>())
        label->setCaption(link.arg(globalConfig.darkTheme ? "#fff" : "#000", label->disabledCaption),
                          label->disabledCaption);
}

void RectilinearDialog::setPanorama(const ProjectionSource& source, PanoramaProject* project)
{
    source_ = source;
    project_ = project;
    // Settings stored with the project win over the defaults. The interpolation is the exception:
    // it comes from the global configuration in both cases.
    if (project && project->panorama()->options.projectionSettings.isSet) {
        settings_ = project->panorama()->options.projectionSettings;
    } else {
        resetView();
        settings_.validAreaOnly = fovPreviewMode_ || globalConfig.checkConstraints;
    }
    settings_.interpolation = globalConfig.projectionInterpolation;

    // The blockers last to the end of the method, so neither the check box nor the row reaches its
    // handlers while the dialog is half set up. followProjectionBox() then does that work once,
    // after the thumbnails exist.
    const QSignalBlocker keystoningBlocker(ui_->keystoningBox), projectionBlocker(ui_->projectionBox);
    ui_->keystoningBox->setChecked(!fovPreviewMode_ &&
                                   (settings_.type == tTransformType::keystone || globalConfig.convergingVerticals));
    // The middle of the panorama is the default pan, so a span of 360 degrees gives 180.
    for (SliderPopupLabel* label : {ui_->panLabel, ui_->paniniPanLabel, ui_->fisheyePanLabel})
        label->setDefaultValue(source.section.hSpan() / 2);
    // The default is the angle just loaded, which may be a stored one and not a fixed number.
    for (SliderPopupLabel* label : {ui_->hfovLabel, ui_->paniniHfovLabel})
        label->setDefaultValue(settings_.hfov);

    // The picking mode never starts on the overview, so it saves the time for rendering
    // thumbnails.
    if (!fovPreviewMode_) {
        const WaitCursor waiting;
        const ProgressScope progress;
        Progress::setStatusMsg(tr("Projektion erstellen..."));
        thumbnails_ = renderProjectionThumbnails(source_, Progress::setFraction);
    }
    ui_->projectionBox->setCurrentIndex(fovPreviewMode_ ? perspectiveRow : overviewRow);
    followProjectionBox();
}

// setPanorama() reads the flag to choose the starting row, to skip the thumbnails and to leave the
// keystoning box unchecked, which is why this has to come first.
void RectilinearDialog::enterFOVPreview()
{
    fovPreviewMode_ = true;
    for (QWidget* widget : std::initializer_list<QWidget*>{ui_->okCancelBox, ui_->vertFOVLabel, ui_->infoWidget})
        widget->show();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui_->keystoningBox, ui_->projectionContainer, ui_->presetsContainer})
        widget->hide();
    ui_->viewAccordion->setCollapsible(false);
    ui_->okCancelBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

void RectilinearDialog::setToFOVPreview(int width, int height)
{
    // The view has no shape of its own; it takes the ratio of the output size.
    setOutputSize(settings_, width, height);
    refresh();
}

void RectilinearDialog::setMinMaxHFov(double minimum, double maximum)
{
    minHfov_ = minimum;
    maxHfov_ = maximum;
    refresh();
}

// All three angles are written before the single refresh(), so no mixture of the old and new view
// is limited or shown.
void RectilinearDialog::setView(double pan, double tilt, double fov)
{
    settings_.pan = pan;
    settings_.tilt = tilt;
    settings_.hfov = fov;
    refresh();
}

void RectilinearDialog::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. The dialog then keeps its place and contents.
    if (!event->spontaneous()) {
        populateLastUsedBox();
        coverParentWindow(*this);
        renderPreview();
    }
    QDialog::showEvent(event);
}

// Runs however the dialog is closed, so the last settings are kept even after a rejection.
void RectilinearDialog::hideEvent(QHideEvent* event)
{
    endDrag();
    if (project_) {
        ProjectionSettings& stored = project_->panorama()->options.projectionSettings;
        stored = settings_;
        // Without this mark the next setPanorama() would ignore the stored settings and start from
        // the defaults.
        stored.isSet = true;
    }
    globalConfig.projectionInterpolation = settings_.interpolation;
    globalConfig.checkConstraints = settings_.validAreaOnly;
    // In the picking mode the box is hidden and was unchecked by setPanorama(), so storing it
    // would overwrite the user's preference.
    if (!fovPreviewMode_)
        globalConfig.convergingVerticals = ui_->keystoningBox->isChecked();
    QDialog::hideEvent(event);
}

void RectilinearDialog::changeEvent(QEvent* event)
{
    // Such events can arrive while the constructor is still building the form. The empty list
    // holds updateStyle() back until then, and the constructor calls it itself at its end.
    if (!parameters_.empty() && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
        updateStyle();
    QDialog::changeEvent(event);
}
