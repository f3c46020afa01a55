/*
 * Runs the floating tool window: it builds tool pages on demand, swaps them as the edit mode
 * changes, and fits its buttons, size and position to the page shown. SetMode() asks modePage()
 * what to show and hands the page to setCurrentTool(). A page gets onInit() whenever it becomes
 * current, whereas onShow() and onHide() frame a visit, which starts in beginVisit() and ends with
 * a page change or when the window is hidden. After a change to the project, FormUpdate()
 * refreshes the page and then the size.
 */
#include "ui/toolboxes/dialog/tool_dialog.h"

#include "ui_tool_dialog.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/alignment/toolbox_align.h"
#include "ui/toolboxes/alignment/toolbox_align_mr.h"
#include "ui/toolboxes/blend/toolbox_blend.h"
#include "ui/toolboxes/details/toolbox_details.h"
#include "ui/toolboxes/dialog/mode_pages.h"
#include "ui/toolboxes/exposure/toolbox_exposure.h"
#include "ui/toolboxes/focal/toolbox_focal.h"
#include "ui/toolboxes/focal/toolbox_grid_align.h"
#include "ui/toolboxes/graphics/toolbox_graphics.h"
#include "ui/toolboxes/hdr/toolbox_hdr.h"
#include "ui/toolboxes/horizon/toolbox_horizon.h"
#include "ui/toolboxes/hotspots/toolbox_hotspots.h"
#include "ui/toolboxes/post_processing/toolbox_post_processing.h"
#include "ui/toolboxes/render/toolbox_render.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/appearance/theme.h"
#include "ui/widgets/icons/icon_list.h"

#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <array>

using vlx::tPanoEditMode;

// The constructor does not set this pointer, so the code that creates the dialog has to. It does
// not own the dialog.
ToolboxDialog* Toolbox = nullptr;

namespace {

// Both widths are lower limits: the first holds for every page, the second for pages whose frame
// asks for a wide dialog. fitWidth() goes beyond them when the contents need more.
constexpr int narrowWidth = dpiScaled(306);
constexpr int wideWidth = dpiScaled(384);
constexpr int leastHelpTextHeight = dpiScaled(65);

/// On a screen no higher than this, the HDR page needs the room of the banner.
constexpr int lowScreenHeight = 800;

/// The window frame and a gap, which the dialog keeps above the main window's lower edge.
constexpr int bottomClearance = 31;

// Gives all page constructors the same signature, so that createPage() can keep them in one table
// of function pointers.
template <class Tool>
std::unique_ptr<ToolboxBase> makePage(ToolboxDialog* dialog)
{
    return std::make_unique<Tool>(dialog);
}

} // namespace

ToolboxDialog::ToolboxDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui_ToolboxDialog>())
{
    // The slots named on_..._clicked are connected here by their names, so renaming a button or
    // its slot breaks the connection without a compiler error.
    ui_->setupUi(this);
    // fitToContents() sets the size itself, and a minimum imposed by the layout would interfere
    // with it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    addDropShadow(ui_->Desc);

    QFont bold = ui_->OkButton->font();
    bold.setBold(true);
    ui_->OkButton->setFont(bold);
    ui_->ReadyButton->setFont(bold);
    ui_->LoadButton->setIcon(IconList::get(tIcons::open));
    ui_->SaveButton->setIcon(IconList::get(tIcons::save));

    connect(ui_->prevButton, &QPushButton::clicked, this, [this] { stepThroughItems(-1); });
    connect(ui_->nextButton, &QPushButton::clicked, this, [this] { stepThroughItems(+1); });
    // Neither this handler nor the next tests for a page, so Load and Save must stay hidden while
    // current_ is null.
    connect(ui_->LoadButton, &QPushButton::clicked, this, [this] { current_->loadButtonClicked(); });
    connect(ui_->SaveButton, &QPushButton::clicked, this, [this] { current_->saveButtonClicked(); });

    setCurrentTool(nullptr);
}

// The test leaves the global pointer alone if it already refers to another dialog. The destructor
// has to be defined in this file, where Ui_ToolboxDialog is a complete type.
ToolboxDialog::~ToolboxDialog()
{
    if (Toolbox == this)
        Toolbox = nullptr;
}

std::unique_ptr<ToolboxBase> ToolboxDialog::createPage(Page id)
{
    // In the order of `Page`, after `none`.
    static constexpr std::array makers = {
        &makePage<ToolboxFocal>,         &makePage<ToolboxGridAlign>, &makePage<ToolboxAlign>,
        &makePage<ToolboxAlignMr>,       &makePage<ToolboxExposure>,  &makePage<ToolboxRender>,
        &makePage<ToolboxHotspots>,      &makePage<ToolboxHorizon>,   &makePage<ToolboxGraphics>,
        &makePage<ToolboxDetails>,       &makePage<ToolboxBlend>,     &makePage<ToolboxHDR>,
        &makePage<ToolboxPostProcessing>};
    // Catches a page that was added to only one of the two lists, but not two entries in the wrong
    // order.
    static_assert(makers.size() == size_t(Page::postProcessing));
    // Page::exposure has the value 5 and so takes makers[4]. For none the subtraction wraps around
    // to the largest size_t, which the next line rules out.
    const size_t index = size_t(id) - 1;
    return id != Page::none && index < makers.size() ? makers[index](this) : nullptr;
}

// Const callers can build a page too, since pages_ is mutable. The dialog owns the result, and as
// pages are not removed from the map, the pointer stays valid as long as the dialog lives.
ToolboxBase* ToolboxDialog::page(Page id) const
{
    if (ToolboxBase* made = builtPage(id))
        return made;
    // Building all pages took a sixth of the program's start, and a job from the command line needs none of them.
    std::unique_ptr<ToolboxBase> created = const_cast<ToolboxDialog*>(this)->createPage(id);
    if (!created)
        return nullptr;
    // Has to be read before the move below, which leaves created empty.
    ToolboxBase* tool = created.get();
    // The map is sorted by Page, so the distance from its beginning is the number of built pages
    // that come earlier. If focal and render exist and align is added, it goes to position 1,
    // between them. This requires the pages to be the first items of mainLayout.
    const auto entry = pages_.emplace(id, std::move(created)).first;
    // Hidden until it is the current page, but in its place among the others.
    ui_->mainLayout->insertWidget(int(std::distance(pages_.begin(), entry)), tool->getWidget());
    return tool;
}

ToolboxBase* ToolboxDialog::builtPage(Page id) const
{
    const auto made = pages_.find(id);
    return made != pages_.end() ? made->second.get() : nullptr;
}

bool ToolboxDialog::isCurrent(Page id) const
{
    // Testing current_ first matters: with no page shown and the requested one not yet built, both
    // pointers would be null and compare equal.
    return id == Page::none ? !current_ : current_ && current_ == builtPage(id);
}

// The cast here, as in the accessors below, is valid only because createPage() makes exactly this
// type for this id. Swapping entries in its table would break it without any error.
ToolboxFocal* ToolboxDialog::focal() const
{
    return static_cast<ToolboxFocal*>(page(Page::focal));
}

ToolboxGridAlign* ToolboxDialog::gridAlign() const
{
    return static_cast<ToolboxGridAlign*>(page(Page::gridAlign));
}

ToolboxDetails* ToolboxDialog::details() const
{
    return static_cast<ToolboxDetails*>(page(Page::details));
}

ToolboxPostProcessing* ToolboxDialog::postProcessing() const
{
    return static_cast<ToolboxPostProcessing*>(page(Page::postProcessing));
}

ToolboxHotspots* ToolboxDialog::hotspots() const
{
    return static_cast<ToolboxHotspots*>(page(Page::hotspots));
}

// The outgoing page gets its onHide() while it is still current and not yet hidden. The OK button
// is shared, so whatever a page has changed on it is undone before the next one takes over.
void ToolboxDialog::setCurrentTool(ToolboxBase* tool)
{
    endVisit();
    restoreOkButton();

    // Or hiding the page would pass the focus from control to control.
    setFocus(Qt::OtherFocusReason);
    if (current_)
        current_->getWidget()->hide();
    current_ = tool;
    // Reads the frame of the new page, so current_ must already be set.
    showButtons();
    if (current_) {
        current_->getWidget()->show();
        current_->onInit();
    }
}

void ToolboxDialog::SetMode(tPanoEditMode mode, toolboxAction action)
{
    ProjectView* window = projectHost()->activeView();
    if (!window)
        return;

    // Has to be worked out before mode_ is overwritten. Changing between the focal and grid pages
    // calls for a new page but not a new visit, so beginMode() is not run a second time.
    const bool staysInFocalMode = mode_ == tPanoEditMode::focalLength && mode == mode_;
    mode_ = mode;
    action_ = action;

    // Only the focal page turns the grid assistant on, so before it is built the assistant is off.
    const auto* focalPage = static_cast<const ToolboxFocal*>(builtPage(Page::focal));
    const ModePage shown = modePage(mode, action, *window->panorama(), focalPage && focalPage->gridAlignActive());
    setCurrentTool(page(shown.page));
    if (!shown.title.isEmpty()) {
        setWindowTitle(shown.title);
        helpText_ = shown.helpText;
    }
    ui_->bannerWidget->setHidden(mode == tPanoEditMode::hdr &&
                                 QGuiApplication::primaryScreen()->size().height() <= lowScreenHeight);
    restoreHelpText();

    // While the dialog is hidden this is left to showEvent(), which does both steps.
    if (isVisible()) {
        if (!staysInFocalMode)
            beginVisit();
        FormUpdate();
    }
}

void ToolboxDialog::showButtons()
{
    const ToolboxBase::Frame frame =
        current_ ? current_->frame() : ToolboxBase::Frame{.okCancel = true, .reset = false};
    for (QPushButton* button : {ui_->OkButton, ui_->CancelButton})
        button->setVisible(frame.okCancel);
    for (QPushButton* button : {ui_->ReadyButton, ui_->prevButton, ui_->nextButton})
        button->setVisible(!frame.okCancel);
    for (QPushButton* button : {ui_->LoadButton, ui_->SaveButton})
        button->setVisible(frame.presets);
    ui_->ResetButton->setVisible(frame.reset);
    (frame.okCancel ? ui_->OkButton : ui_->ReadyButton)->setDefault(true);

    // Where the left corner is free, Reset stands there, apart from OK and Cancel.
    QBoxLayout* row = ui_->buttonLayout;
    // Reset is taken out first so that the index of Cancel is counted without it. With Reset at 0
    // and Cancel at 3, Cancel moves to 2 and Reset goes in there, directly before it.
    row->removeWidget(ui_->ResetButton);
    row->insertWidget(frame.okCancel && !frame.presets ? 0 : row->indexOf(ui_->CancelButton), ui_->ResetButton);
}

void ToolboxDialog::showHint(const QString& text)
{
    ui_->Desc->setText(text);
    fitToContents();
}

void ToolboxDialog::FormUpdate()
{
    ProjectView* window = projectHost()->activeView();
    if (!window)
        return;
    // The page is refreshed before the size is fitted, since new values can change the room it
    // needs.
    updatePrevNextButtons(window);
    if (current_)
        current_->refresh(window->project());
    fitToContents();
}

void ToolboxDialog::updatePrevNextButtons(ProjectView* window)
{
    const int index = window->edit()->currentIndex();
    if (const vlx::PanoramaMultiRow* engine = window->multiRow()) {
        ui_->prevButton->setEnabled(engine->getPrevConnected(index));
        ui_->nextButton->setEnabled(engine->getNextConnected(index));
        return;
    }
    const int images = window->panorama()->images.size();
    // Exposure steps through images, the other modes through the overlaps between neighbours. With
    // 5 images that makes 5 or 4 items, so Next is disabled from index 4 or 3 on.
    const int items = window->edit()->mode() == tPanoEditMode::exposure ? images : images - 1;
    ui_->prevButton->setEnabled(index > 0);
    // An index of -1 stands for no selection and disables both buttons.
    ui_->nextButton->setEnabled(index >= 0 && index < items - 1);
}

void ToolboxDialog::fitWidth()
{
    int needed = std::max(narrowWidth, ui_->buttonLayout->minimumSize().width());
    if (current_) {
        QWidget* form = current_->getWidget();
        // Brings the minimum size up to date after controls have been shown, hidden or relabelled.
        form->layout()->activate();
        // A large font or a long translation widens the dialog rather than being cut off.
        needed = std::max({needed, current_->frame().wide ? wideWidth : 0, form->minimumSizeHint().width()});
    }
    // The width has to be fixed before the help text is measured, because its line breaks, and
    // with them its height, depend on it.
    setFixedWidth(needed);

    const QMargins margins = ui_->bannerLayout->contentsMargins();
    QLabel* help = ui_->Desc;
    help->setMinimumHeight(leastHelpTextHeight);
    help->setFixedHeight(
        std::max(leastHelpTextHeight, help->heightForWidth(width() - margins.left() - margins.right())));
    ui_->bannerLayout->activate();
}

void ToolboxDialog::fitToContents()
{
    fitWidth();
    const int heightBefore = height();
    // Drops the cached sizes, which may still belong to the previous page or text.
    layout()->invalidate();
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());

    // Only a visible dialog that has grown is moved. One that shrinks stays where the user has put
    // it.
    if (!isVisible() || height() <= heightBefore)
        return;
    const QWidget& owner = *mainWidget();
    const int mainBottom = owner.mapToGlobal(owner.rect().bottomLeft()).y();
    // If the dialog ends at 900 and the main window at 880, the overhang is 900 + 31 - 880 = 51,
    // and the dialog moves up by 51 pixels, though not past the top of the screen coordinates.
    const int overhang = mapToGlobal(rect().bottomLeft()).y() + bottomClearance - mainBottom;
    if (overhang > 0)
        move(x(), std::max(0, y() - overhang));
}

void ToolboxDialog::placeBesideProject()
{
    if (mode_ == tPanoEditMode::focalLength)
        return centerOnMainWidget(this, /*keepSize=*/true);

    const QWidget& owner = *mainWidget();
    const QRect main(owner.x(), owner.mapToGlobal(QPoint()).y(), owner.width(), owner.height());
    // Centres the dialog at seven ninths of the main window's width. For a window at x = 0 that is
    // 1800 wide and a dialog of 306, the left edge lands at 1400 - 153 = 1247.
    move(main.x() + main.width() * 7 / 9 - width() / 2, std::max(0, main.center().y() - height() / 2));
}

QPushButton* ToolboxDialog::okButton() const
{
    return ui_->OkButton;
}

void ToolboxDialog::restoreOkButton()
{
    ui_->OkButton->setText(tr("Ok"));
    ui_->OkButton->setToolTip({});
    ui_->OkButton->setStatusTip({});
    ui_->OkButton->setEnabled(true);
}

void ToolboxDialog::beginVisit()
{
    vlx::globalConfig.horizonDragHorizontal = false;
    // Remembered separately from current_, so that onHide() goes to the very page that had
    // onShow().
    visited_ = current_;
    if (current_)
        current_->onShow();
    // The focal page is told even when the grid page is the one on display.
    if (mode_ == tPanoEditMode::focalLength)
        focal()->beginMode(projectHost()->activeView());
}

void ToolboxDialog::endVisit()
{
    // Clears visited_ before the call, so a page gets onHide() once per visit, even if the call
    // leads back here.
    if (ToolboxBase* tool = std::exchange(visited_, nullptr))
        tool->onHide();
}

void ToolboxDialog::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for instance when a window is minimised or
    // restored, and neither begin nor end a visit.
    if (event->spontaneous())
        return;
    projectHost()->DisableAll();
    if (!projectHost()->activeView())
        return;
    beginVisit();
    FormUpdate();
    // Comes last because the position is computed from the final size.
    placeBesideProject();
}

void ToolboxDialog::hideEvent(QHideEvent* event)
{
    if (event->spontaneous())
        return;
    // Uses builtPage() because focal() would build the page just to tell it that the mode has
    // ended.
    if (auto* focalPage = static_cast<ToolboxFocal*>(builtPage(Page::focal)))
        focalPage->endMode();
    endVisit();
    if (projectHost())
        projectHost()->EnableAll();
}

void ToolboxDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // Set before updateStyle(), so a page that reads the setting there finds the new value.
        vlx::globalConfig.darkTheme = isDarkTheme();
        if (current_)
            current_->updateStyle();
    }
    QDialog::changeEvent(event);
}

bool ToolboxDialog::event(QEvent* event)
{
    // No button starts out with the focus, but a field that SetOverlap() or the user has chosen keeps it.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QAbstractSpinBox*>(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    return QDialog::event(event);
}
