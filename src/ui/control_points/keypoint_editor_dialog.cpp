/*
 * Builds the editor window and keeps its two image panels, tables and buttons in step with model_,
 * an editable copy of the panorama's links. Input from a panel changes the model first and then
 * refreshes the window: showKeypoints suffices while the set of points stays the same, showModel
 * is needed once links or points come or go. ChangeImages leads through loadImages to showModel,
 * which looks up currentEdge_ for the new pair. On closing, finish writes the model back if the
 * user accepted.
 */
#include "ui/control_points/keypoint_editor_dialog.h"

#include "core/interface/pano_interface.h"
#include "model/multi_row/panorama_multi_row.h"
#include "ui/control_points/editor_renderer.h"
#include "ui/control_points/link_tools.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui_keypoint_editor_dialog.h"

#include <QShortcut>

using namespace vlx;

// The order matters: createView attaches the panels to widgets made by setupUi, and chooseTool
// reaches both panels. The start images are merely stored here and take effect in begin.
KeypointEditorDialog::KeypointEditorDialog(QWidget* parent, PanoramaMultiRow& panorama, int startLeft, int startRight)
    : ImageEditorDialog(parent), ui_(std::make_unique<Ui_KeypointEditorDialog>()), panorama_(panorama),
      startLeft_(startLeft), startRight_(startRight), model_(panorama)
{
    ui_->setupUi(this);
    left_ = createView(*ui_->leftImgPanel, /*isLeft=*/true);
    right_ = createView(*ui_->rightImgPanel, /*isLeft=*/false);
    connectImageChoice();
    connectTools();
    connectCommands();
    chooseTool(areaButtonChecked);
    completeForm(ui_->infoLabel);
}

KeypointEditorDialog::~KeypointEditorDialog() = default;

int KeypointEditorDialog::leftImage() const
{
    return left_->imageIndex();
}

int KeypointEditorDialog::rightImage() const
{
    return right_->imageIndex();
}

std::unique_ptr<EditorRenderer> KeypointEditorDialog::createView(ScrollCanvasWidget& canvas, bool isLeft)
{
    auto owned = std::make_unique<EditorRenderer>(panorama_, canvas, model_, isLeft);
    // The handlers keep this plain pointer, which stays valid when ownership moves to left_ or
    // right_.
    EditorRenderer* view = owned.get();
    ui_->zoomBar->attach(*view);
    connect(ui_->zoomBar, &ZoomBar::stepped, view, &EditorRenderer::centerFocused);
    connect(view, &EditorRenderer::pressed, this, [this] { ui_->tabWidget->setCurrentWidget(ui_->keypointSheet); });
    // The opposite panel is looked up when the signal arrives, since right_ is still empty while
    // the left panel is being built.
    connect(view, &EditorRenderer::keypointPicked, this,
            [this, isLeft](int key) { pickKeypoint(key, isLeft ? *right_ : *left_); });
    connect(view, &EditorRenderer::keypointMoved, this, [this, view](int key, _tpointd position) {
        model_.setKeypointPosition(currentEdge_, key, view->side(), position);
        showKeypoints();
    });
    connect(view, &EditorRenderer::markerPlaced, this, &KeypointEditorDialog::AddMarker);
    connect(view, &EditorRenderer::areaDragged, this, [this, view] { SelectKeypointsInArea(*view); });
    connect(view, &EditorRenderer::areaFinished, this, &KeypointEditorDialog::AddKeypointsInArea);
    return owned;
}

void KeypointEditorDialog::connectImageChoice()
{
    // A strip changes its own side and passes the other side's present image along.
    connect(ui_->leftImgRow, &ImageStrip::imageChosen, this, [this](int index) { ChangeImages(index, rightImage()); });
    connect(ui_->rightImgRow, &ImageStrip::imageChosen, this, [this](int index) { ChangeImages(leftImage(), index); });
    connect(ui_->linkView, &LinkTable::linkOpened, this, &KeypointEditorDialog::ChangeImages);
    // Moving a point resets its link's error without refreshing the link table, so the table is
    // brought up to date when the sheet changes.
    connect(ui_->tabWidget, &QTabWidget::currentChanged, this, &KeypointEditorDialog::updateLinkTable);
    connect(ui_->kpView, &KeypointTable::selectionEdited, this, &KeypointEditorDialog::takeSelectionFromTable);
}

void KeypointEditorDialog::connectTools()
{
    // clicked carries the state after the click. Clicking the button that is already checked
    // therefore switches to the other tool.
    connect(ui_->pointButton, &QPushButton::clicked, this, [this](bool checked) { chooseTool(!checked); });
    connect(ui_->areaButton, &QPushButton::clicked, this, &KeypointEditorDialog::chooseTool);
}

void KeypointEditorDialog::connectCommands()
{
    const std::pair<QPushButton*, void (KeypointEditorDialog::*)()> commands[] = {
        {ui_->delCPButton, &KeypointEditorDialog::deleteSelectedKeypoints},
        {ui_->delLinkButton, &KeypointEditorDialog::deleteLink},
        {ui_->alignButton, &KeypointEditorDialog::realign},
        {ui_->removeBadButton, &KeypointEditorDialog::removeBadPoints},
        {ui_->newControlPointsButton, &KeypointEditorDialog::redistributePoints},
        {ui_->addImgLinksButton, &KeypointEditorDialog::searchLinks},
    };
    for (const auto& [button, command] : commands)
        connect(button, &QPushButton::clicked, this, command);
    // With Qt's default window context, Delete works wherever the focus is in this window, as long
    // as the table is visible.
    new QShortcut(QKeySequence::Delete, ui_->kpView, this, &KeypointEditorDialog::deleteSelectedKeypoints);
    for (QPushButton* button : {ui_->delCPButton, ui_->delLinkButton})
        button->setIcon(IconList::get(tIcons::trash));
}

void KeypointEditorDialog::begin()
{
    for (ImageStrip* strip : {ui_->leftImgRow, ui_->rightImgRow})
        strip->fill(panorama_, EditorColors::view_background);
    // The table has to be filled before firstLink can be asked below.
    updateLinkTable();

    // An index beyond the last image, perhaps left from a larger panorama, becomes -1 and so
    // stands for any image.
    const auto existing = [this](int index) { return index < panorama_.images.size() ? index : -1; };
    const LinkTable::ImagePair wanted(existing(startLeft_), existing(startRight_));
    // With just a right image given, such as -1 and 5, the pair is opened as it is. Otherwise the
    // link table proposes a pair, and the wanted one serves if it has none.
    const bool rightOnly = wanted.first < 0 && wanted.second >= 0;
    const auto [left, right] =
        rightOnly ? wanted : ui_->linkView->firstLink(wanted.first, wanted.second).value_or(wanted);
    ChangeImages(left, right);
    ui_->zoomBar->setFitMode(true);
}

// The panels are detached before their full-size pixels are swapped out, so that they do not draw
// from memory that is gone.
void KeypointEditorDialog::finish(bool accepted)
{
    for (EditorRenderer* view : views()) {
        view->setDetached(true);
        panorama_.swapOutFullsize(view->imageIndex());
    }
    if (accepted)
        model_.writeBack();
    // Read after writeBack, which may itself set modified by dropping links without points.
    editsApplied = accepted && model_.modified;
}

void KeypointEditorDialog::ChangeImages(int left, int right)
{
    // Clears the selection of the old link while currentEdge_ still refers to it.
    model_.pickKeypoint(currentEdge_, -1);
    // An area is bound to the images it was drawn on, so it survives only if the same pair is
    // opened again. The comparison has to come before loadImages replaces the indexes.
    if (left != leftImage() || right != rightImage())
        RemoveArea();
    // runOnEngine reloads the pair still on show, which is why the new pair is loaded after it.
    // The progress dialog is spared when both images have their features.
    if (lacksFeatures(panorama_, left) || lacksFeatures(panorama_, right))
        runOnEngine([&] { ensureFeatures(panorama_, left, right); });
    loadImages(left, right);
    ui_->leftImgRow->showCurrent(left);
    ui_->rightImgRow->showCurrent(right);
    ui_->tabWidget->setCurrentWidget(ui_->linkSheet);
    // Comes after loadImages, because the link is looked up by the indexes that the panels hold by
    // then.
    showModel();
}

void KeypointEditorDialog::loadImages(int left, int right)
{
    const WaitCursor waiting;
    // Frees memory before new pixels are loaded. Going from images 3 and 4 to 4 and 5 swaps out 3,
    // while 4 just changes sides.
    for (const int shown : {leftImage(), rightImage()})
        if (shown != left && shown != right)
            panorama_.swapOutFullsize(shown);
    for (const auto& [view, index] : {std::pair(left_.get(), left), std::pair(right_.get(), right)}) {
        // A marker is a position in one image and would be meaningless in another.
        if (index != view->imageIndex())
            view->removeMarker();
        // If the pixels cannot be loaded, the panel gets the index but no image, and its input
        // handlers then do nothing. This also runs for unchanged indexes, so that panels get fresh
        // pointers after engine work.
        view->setImage(panorama_.swapInFullsize(index) ? panorama_.images.fullsize(index) : nullptr, index);
    }
    ui_->zoomBar->UpdateZoom();
}

void KeypointEditorDialog::showModel()
{
    constexpr int advisableKeypointCount = 3;
    // Users count images from 1: index 0 reads as 1, and a missing image as a dash.
    const auto number = [](int image) { return image < 0 ? QString("-") : QString::number(image + 1); };

    // Looked up afresh each time, because removing a link shifts the ones behind it: after link 2
    // goes, the former 3 is 2.
    currentEdge_ = model_.findEdge(leftImage(), rightImage());
    for (EditorRenderer* view : views())
        view->setEdge(currentEdge_);
    updateLinkTable();
    ui_->delLinkButton->setEnabled(currentEdge_ >= 0);
    ui_->cpInfoLabel->setText(
        formatted(tr("Kontrollpunkte Bild %ls und %ls"), number(leftImage()), number(rightImage())));
    // The hint also appears without a link, since edge -1 counts as having no points.
    ui_->keypointNumberLabel->setVisible(model_.numKeypoints(currentEdge_) < advisableKeypointCount);
    ui_->kpView->showKeypoints(model_.keypoints(currentEdge_), left_->side());
    updateKeypointControls();
}

// Relies on currentEdge_ still being right, so it does not suit changes that add or remove links.
void KeypointEditorDialog::showKeypoints()
{
    ui_->kpView->updateKeypoints(model_.keypoints(currentEdge_));
    updateKeypointControls();
}

// Takes the selection from the table and not from the model, so the table must be up to date
// before this is called.
void KeypointEditorDialog::updateKeypointControls()
{
    const bool anySelected = std::ranges::any_of(ui_->kpView->keypoints(), &_kp_key_info::selected);
    ui_->delCPButton->setEnabled(anySelected);
    for (EditorRenderer* view : views()) {
        // The user works either on existing points or on a new one.
        if (anySelected)
            view->removeMarker();
        view->update();
    }
}

void KeypointEditorDialog::updateLinkTable()
{
    ui_->linkView->showLinks(model_, panorama_.images.size(), {leftImage(), rightImage()});
}

// Also remembers the tool for the next editor. setChecked does not emit clicked, so setting the
// buttons here does not call this method again.
void KeypointEditorDialog::chooseTool(bool areaTool)
{
    areaButtonChecked = areaTool;
    ui_->areaButton->setChecked(areaTool);
    ui_->pointButton->setChecked(!areaTool);
    for (EditorRenderer* view : views())
        view->setMode(areaTool ? EditorRenderer::Tool::area : EditorRenderer::Tool::point);
}
