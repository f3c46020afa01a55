/*
 * Carries out the dialog's edits. Changes to the current link go straight into model_, followed by
 * showKeypoints or showModel. Longer work goes through runOnEngine, which takes the panels off the
 * data, runs the work to its end and then reloads images and model. Commands that align the
 * panorama pass through alignOnEngine first, which gives the caller its single chance to prepare.
 */
#include "ui/control_points/keypoint_editor_dialog.h"

#include "model/multi_row/panorama_multi_row.h"
#include "ui/control_points/editor_renderer.h"
#include "ui/control_points/link_tools.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/widgets/language/formatted.h"
#include "ui_keypoint_editor_dialog.h"

#include <QScopeGuard>

#include <utility>

using namespace vlx;

// A key of -1 clears focus and selection. The other panel is centred only when the focus moves to
// a different point, so that clicking the same point again leaves the view alone; the former focus
// must thus be read before the model changes.
void KeypointEditorDialog::pickKeypoint(int key, EditorRenderer& otherView)
{
    const auto before = model_.getFocusedKeypoint(currentEdge_);
    model_.pickKeypoint(currentEdge_, key);
    showKeypoints();
    if (key >= 0 && (!before || before->key != key))
        otherView.centerFocused();
}

// Here the table leads and the model follows, the reverse of showKeypoints. At most one point ends
// up focused.
void KeypointEditorDialog::takeSelectionFromTable()
{
    const auto before = model_.getFocusedKeypoint(currentEdge_);
    int focusedKey = -1;
    for (const _kp_key_info& point : ui_->kpView->keypoints()) {
        model_.setKeypointSelected(currentEdge_, point.key, point.selected);
        if (point.focused)
            focusedKey = point.key;
    }
    model_.setKeypointFocused(currentEdge_, focusedKey);
    updateKeypointControls();
    if (focusedKey < 0 || (before && before->key == focusedKey))
        return;
    // Focusing another point in the table means working on that point, so the area tool and its
    // areas give way. Both panels are centred, as the choice was made in neither.
    chooseTool(/*areaTool=*/false);
    RemoveArea();
    for (EditorRenderer* view : views())
        view->centerFocused();
}

void KeypointEditorDialog::SelectKeypointsInArea(const EditorRenderer& view)
{
    // Requires an area, which growArea sets before it emits areaDragged; value() would throw
    // without one.
    const trect area = view.getArea().value();
    for (const _kp_key_info& point : model_.keypoints(currentEdge_)) {
        const auto [x, y] = point.position[view.side()];
        // Sets the flag either way, so points drop out again when the area shrinks during the
        // drag. The borders belong to the area: with right at 200, a point at x = 200 is selected.
        model_.setKeypointSelected(currentEdge_, point.key,
                                   x >= area.left && x <= area.right && y >= area.top && y <= area.bottom);
    }
    // Without a focused point, the arrow keys do not move a keypoint after an area selection.
    model_.setKeypointFocused(currentEdge_, -1);
    showKeypoints();
}

void KeypointEditorDialog::AddMarker()
{
    const auto inLeft = left_->getMarker(), inRight = right_->getMarker();
    // The first marker ends here and waits until the other panel has one too.
    if (!inLeft || !inRight)
        return;
    const int key = model_.addKeypoint(leftImage(), *inLeft, rightImage(), *inRight);
    // The point may have created its link, so currentEdge_ can still be -1 and the link is looked
    // up. Selecting the new point also makes showModel remove both markers.
    model_.pickKeypoint(model_.findEdge(leftImage(), rightImage()), key);
    showModel();
}

void KeypointEditorDialog::AddKeypointsInArea()
{
    const auto inLeft = left_->getArea(), inRight = right_->getArea();
    if (!inLeft || !inRight)
        return;
    // With the same image on both sides there is nothing to match, and the areas are just dropped.
    if (leftImage() != rightImage()) {
        model_.pickKeypoint(currentEdge_, -1);
        runOnEngine([&] { addKeypointsInArea(panorama_, model_, {leftImage(), *inLeft}, {rightImage(), *inRight}); });
    }
    RemoveArea();
}

void KeypointEditorDialog::RemoveArea()
{
    for (EditorRenderer* view : views())
        view->clearArea();
}

void KeypointEditorDialog::deleteSelectedKeypoints()
{
    RemoveArea();
    const QModelIndexList selectedRows = ui_->kpView->selectionModel()->selectedRows();
    if (selectedRows.isEmpty())
        return;
    // Kept before showModel fills the table anew, to choose the next row below.
    const int lastRow = selectedRows.last().row();

    // From the highest key down, so that the keys still to come stay valid.
    for (int key = model_.numKeypoints(currentEdge_) - 1; key >= 0; --key)
        if (model_.getKeypointInfo(currentEdge_, key)->selected)
            model_.removeKeypoint(currentEdge_, key);
    const int remaining = model_.numKeypoints(currentEdge_);
    // A link that has lost its last point is removed with it.
    if (remaining == 0)
        model_.removeEdgeIdx(currentEdge_);
    showModel();

    // Selecting the next row allows repeated deletion. With rows 3 and 4 of five deleted, min(4,
    // 2) gives row 2. The area tool is left out, because focusing a point through the table
    // switches to the point tool.
    if (remaining > 0 && !areaButtonChecked) {
        const QModelIndex next = ui_->kpView->model()->index(std::min(lastRow, remaining - 1), 0);
        ui_->kpView->selectionModel()->setCurrentIndex(next,
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void KeypointEditorDialog::deleteLink()
{
    model_.removeEdgeIdx(currentEdge_);
    showModel();
}

void KeypointEditorDialog::runOnEngine(const std::function<void()>& work)
{
    {
        // The progress dialog lets the panels repaint, while workers change the very points and pixels they show.
        const auto detach = [this](bool detached) {
            for (EditorRenderer* view : views())
                view->setDetached(detached);
        };
        detach(true);
        // Attaches the panels again even if the work throws. As locals are destroyed in reverse
        // order, the progress dialog is gone by then.
        const auto attach = qScopeGuard([&] { detach(false); });
        const ProgressScope progress(/*cancelAllowed=*/false, this);
        work();
        // The work may have replaced pixels and links, so both are fetched again before the panels
        // are attached.
        loadImages(leftImage(), rightImage());
        showModel();
    }
    emit panoramaChanged();
}

void KeypointEditorDialog::alignOnEngine(const std::function<void()>& work)
{
    // The exchange empties the member before the call, so the callback runs once however often the
    // user aligns.
    if (const auto prepare = std::exchange(beforeAligning, nullptr))
        prepare();
    runOnEngine(work);
}

void KeypointEditorDialog::realign()
{
    alignOnEngine([this] {
        realignPano(panorama_, model_,
                    {.initialAlignment = false,
                     .cleanBadControlPoints = false,
                     .skipRefinement = true,
                     .relaxGridOverlaps = true});
    });
}

void KeypointEditorDialog::removeBadPoints()
{
    setRemoveBadCount(removeBadCount_ + 1);
    alignOnEngine([this] { removeBadControlPoints(panorama_, model_); });
}

void KeypointEditorDialog::redistributePoints()
{
    if (model_.numEdges() == 0)
        return;
    alignOnEngine([this] { redistributeControlPoints(panorama_, model_); });
    // Fresh points earn one more round of removal: a count of 3 becomes 2, which enables the
    // button again. The count does not fall below 0.
    setRemoveBadCount(std::max(removeBadCount_ - 1, 0));
}

void KeypointEditorDialog::setRemoveBadCount(int count)
{
    // Every round takes the worst of what is left, so that good points would go in the end.
    constexpr int allowedRounds = 3;
    removeBadCount_ = count;
    ui_->removeBadButton->setEnabled(count < allowedRounds);
}

void KeypointEditorDialog::searchLinks()
{
    int added = 0;
    // The work has finished when this returns, so the count captured by reference is final.
    alignOnEngine([&] { added = addMissingImageLinks(panorama_, model_); });
    QString report = formatted(tr("Es wurden %d Bildverknüpfungen ergänzt."), added);
    if (added == 0)
        report = tr("Es konnten keine weiteren Bilder verknüpft werden.");
    else if (added == 1)
        report = tr("Es wurde eine Bildverknüpfung ergänzt.");
    Messages::information(this, tr("Information"), report);
}
